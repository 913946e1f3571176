-- The hospital's own profile: the enabled row gives the letterhead printed on
-- receipts, tickets and report headers. Only the columns the service reads
-- are kept, with the hospital schema's names.

CREATE TABLE profile_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    namaexternal text,
    namalengkap text,
    namapemerintahan text,
    alamatlengkap text,
    fixedphone text,
    faksimile text,
    website text,
    kodepos text,
    alamatemail text,
    namakota text,
    messagetopasien text,
    nopkp text
);
