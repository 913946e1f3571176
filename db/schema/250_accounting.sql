-- What the accounting office's journals read: the manual journal mapping of
-- services to ledger accounts, the posted journals with their lines and the
-- chart of accounts, and the kinds of companies.

-- The account a service is booked to, per room (999: every room), product or
-- product type (jpid) and kind of journal ("Pendapatan" the revenue
-- journals, "JurnalBalik" the reversal journal). A room may have several rows
-- of one kind.
CREATE TABLE mapjurnalmanual (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    objectruanganfk integer,
    jpid integer,
    kdperkiraan text,
    namaperkiraan text,
    jenis text
);
CREATE INDEX mapjurnalmanual_jpid ON mapjurnalmanual (jpid, objectruanganfk);

-- The ledger accounts.
CREATE TABLE chartofaccount_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    noaccount text,
    namaaccount text
);

-- One posted entry per source record (norecrelated: the norec of a service
-- line, a sale line, a bill or a payment part); nojurnal_intern is the
-- journal number a request names.
CREATE TABLE postingjurnaltransaksi_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    nojurnal text,
    nojurnal_intern text,
    norecrelated text,
    namaproduktransaksi text,
    deskripsiproduktransaksi text
);
CREATE INDEX postingjurnaltransaksi_t_intern ON postingjurnaltransaksi_t (nojurnal_intern);

-- The entry's lines: the account, its debit (hargasatuand) and credit (hargasatuank).
CREATE TABLE postingjurnaltransaksid_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    norecrelated text REFERENCES postingjurnaltransaksi_t (norec),
    objectaccountfk integer REFERENCES chartofaccount_m (id),
    hargasatuand numeric(18, 2),
    hargasatuank numeric(18, 2)
);
CREATE INDEX postingjurnaltransaksid_t_entry ON postingjurnaltransaksid_t (norecrelated);

-- The kinds of companies (rekanan_m.objectjenisrekananfk).
CREATE TABLE jenisrekanan_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    jenisrekanan text
);
