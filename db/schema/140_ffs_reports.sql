-- What the fee-for-service reports read beyond the cashier's and the bills'
-- tables: the time, quantity and prices of each price component of a
-- service, the doctor of a service, the employee's type, positions and civil-
-- servant number, and the positions themselves. Tables are created only when
-- missing and columns added only when missing, so the order of the schema
-- files does not matter.

-- A service: its time and quantity (the fee is the price times the quantity).
ALTER TABLE pelayananpasien_t
    ADD COLUMN IF NOT EXISTS tglpelayanan timestamp,
    ADD COLUMN IF NOT EXISTS jumlah numeric(18, 2);
CREATE INDEX IF NOT EXISTS pelayananpasien_t_tglpelayanan ON pelayananpasien_t (tglpelayanan);

-- A price component of a service (komponenhargafk 35 the medical fee, 21 the
-- anaesthetist's, 22 the specialist assistant's), with its product, time and prices.
ALTER TABLE pelayananpasiendetail_t
    ADD COLUMN IF NOT EXISTS produkfk integer,
    ADD COLUMN IF NOT EXISTS tglpelayanan timestamp,
    ADD COLUMN IF NOT EXISTS hargajual numeric(18, 2),
    ADD COLUMN IF NOT EXISTS hargasatuan numeric(18, 2),
    ADD COLUMN IF NOT EXISTS hargadiscount numeric(18, 2),
    ADD COLUMN IF NOT EXISTS komponenhargafk integer;

-- The staff of a service (objectjenispetugaspefk 4: the doctor in charge).
ALTER TABLE pelayananpasienpetugas_t
    ADD COLUMN IF NOT EXISTS pelayananpasien text,
    ADD COLUMN IF NOT EXISTS objectpegawaifk integer,
    ADD COLUMN IF NOT EXISTS objectjenispetugaspefk integer;

-- An employee's type (1: a doctor who earns fees only out of hours), the
-- structural position held now and an earlier one, and the civil-servant number.
ALTER TABLE pegawai_m
    ADD COLUMN IF NOT EXISTS objecttypepegawaifk integer,
    ADD COLUMN IF NOT EXISTS objectjabatanstrukturalfk integer,
    ADD COLUMN IF NOT EXISTS objectjabatanlamarfk integer,
    ADD COLUMN IF NOT EXISTS nippns text;

-- A position (structural post) and its title.
CREATE TABLE IF NOT EXISTS jabatan_m (id integer PRIMARY KEY);
ALTER TABLE jabatan_m
    ADD COLUMN IF NOT EXISTS statusenabled boolean NOT NULL DEFAULT true,
    ADD COLUMN IF NOT EXISTS namajabatan text;
