-- The tables the procurement letters and the state-asset export read besides
-- the orders, receipts, issues, prescriptions and masters other departments
-- create: the verification record of a procurement order, the procurement
-- positions (PPK) of the employees, and the transaction groups. The hospital
-- information system writes them all; the print service only reads.

-- The verification of a procurement order (strukorder_t.objectsrukverifikasifk):
-- its number, date and the officer who answers for it.
CREATE TABLE strukverifikasi_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    noverifikasi text,
    tglverifikasi timestamp,
    objectpegawaipjawabfk integer
);

-- The procurement positions (commitment officer, ...).
CREATE TABLE jabatanppk_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    namajabatan text
);

-- The procurement position an employee holds.
CREATE TABLE mapjabatanppktopegawai_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    objectpegawaifk integer,
    objectjabatanppkfk integer REFERENCES jabatanppk_m (id)
);
CREATE INDEX mapjabatanppktopegawai_m_pegawai ON mapjabatanppktopegawai_m (objectpegawaifk);

-- The transaction groups of goods movements (35 goods receipt, 2 goods issue, ...).
CREATE TABLE kelompoktransaksi_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    kelompoktransaksi text
);
