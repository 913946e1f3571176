-- The tables the itemised bills read: the visit-queue rows of a registration,
-- its charged services and their price components, its insurance use, and the
-- billing table the hospital's back end fills for a registration
-- (temp_billing_t: the bills only read it). Only the columns the bills read
-- are kept, with the hospital schema's names. Written so that a later file
-- may create the same tables or add columns without clashing: every table
-- is created only when it is missing and every column added only when it is
-- missing, so whichever schema file runs first, the result is the same.

-- A visit-queue row (one per unit the patient visited in a registration).
CREATE TABLE IF NOT EXISTS antrianpasiendiperiksa_t (norec text PRIMARY KEY);
ALTER TABLE antrianpasiendiperiksa_t
    ADD COLUMN IF NOT EXISTS statusenabled boolean NOT NULL DEFAULT true,
    ADD COLUMN IF NOT EXISTS noregistrasifk text;
CREATE INDEX IF NOT EXISTS antrianpasiendiperiksa_t_noregistrasifk ON antrianpasiendiperiksa_t (noregistrasifk);

-- One charged service of a visit-queue row (noregistrasifk is the visit's
-- norec); product 402611 is the deposit; iskronis marks a chronic medicine.
CREATE TABLE IF NOT EXISTS pelayananpasien_t (norec text PRIMARY KEY);
ALTER TABLE pelayananpasien_t
    ADD COLUMN IF NOT EXISTS statusenabled boolean NOT NULL DEFAULT true,
    ADD COLUMN IF NOT EXISTS noregistrasifk text,
    ADD COLUMN IF NOT EXISTS produkfk integer,
    ADD COLUMN IF NOT EXISTS hargajual numeric(18, 2),
    ADD COLUMN IF NOT EXISTS iskronis boolean;
CREATE INDEX IF NOT EXISTS pelayananpasien_t_noregistrasifk ON pelayananpasien_t (noregistrasifk);

-- The price components of a service (component 35 is the medical fee).
CREATE TABLE IF NOT EXISTS pelayananpasiendetail_t (norec text PRIMARY KEY);
ALTER TABLE pelayananpasiendetail_t
    ADD COLUMN IF NOT EXISTS statusenabled boolean NOT NULL DEFAULT true,
    ADD COLUMN IF NOT EXISTS pelayananpasien text,
    ADD COLUMN IF NOT EXISTS komponenhargafk integer,
    ADD COLUMN IF NOT EXISTS hargadiscount numeric(18, 2),
    -- the component's price and quantity, and the bill it was charged on (the revenue reports)
    ADD COLUMN IF NOT EXISTS hargajual numeric(18, 2),
    ADD COLUMN IF NOT EXISTS jumlah numeric(18, 2),
    ADD COLUMN IF NOT EXISTS strukfk text;
CREATE INDEX IF NOT EXISTS pelayananpasiendetail_t_pelayananpasien ON pelayananpasiendetail_t (pelayananpasien);

-- The insurance use of a registration, with its eligibility (SEP) number.
CREATE TABLE IF NOT EXISTS pemakaianasuransi_t (norec text PRIMARY KEY);
ALTER TABLE pemakaianasuransi_t
    ADD COLUMN IF NOT EXISTS statusenabled boolean NOT NULL DEFAULT true,
    ADD COLUMN IF NOT EXISTS noregistrasifk text,
    ADD COLUMN IF NOT EXISTS nosep text;
CREATE INDEX IF NOT EXISTS pemakaianasuransi_t_noregistrasifk ON pemakaianasuransi_t (noregistrasifk);

-- The bill lines of a registration as the back end prepares them: one row per
-- charged item, with the registration's header data repeated on every row.
-- jumlah is a whole count, so the bills compute with it in numeric
-- arithmetic where they divide it.
CREATE TABLE IF NOT EXISTS temp_billing_t (noregistrasi text);
ALTER TABLE temp_billing_t
    ADD COLUMN IF NOT EXISTS nocm text,
    ADD COLUMN IF NOT EXISTS namapasienjk text,
    ADD COLUMN IF NOT EXISTS unit text,
    ADD COLUMN IF NOT EXISTS namakamar text,
    ADD COLUMN IF NOT EXISTS namakelaspd text,
    ADD COLUMN IF NOT EXISTS dokterpj text,
    ADD COLUMN IF NOT EXISTS tglregistrasi timestamp,
    ADD COLUMN IF NOT EXISTS tglpulang timestamp,
    ADD COLUMN IF NOT EXISTS tglmasukranap timestamp,
    ADD COLUMN IF NOT EXISTS namarekanan text,
    ADD COLUMN IF NOT EXISTS tipepasien text,
    ADD COLUMN IF NOT EXISTS jenisprodukmaster text,
    ADD COLUMN IF NOT EXISTS jenisproduk text,
    ADD COLUMN IF NOT EXISTS tglpelayanan timestamp,
    ADD COLUMN IF NOT EXISTS tglstruk timestamp,
    ADD COLUMN IF NOT EXISTS namaproduk text,
    ADD COLUMN IF NOT EXISTS namakelas text,
    ADD COLUMN IF NOT EXISTS dokter text,
    ADD COLUMN IF NOT EXISTS jumlah integer,
    ADD COLUMN IF NOT EXISTS hargajual numeric(18, 2),
    ADD COLUMN IF NOT EXISTS diskon numeric(18, 2),
    ADD COLUMN IF NOT EXISTS total numeric(18, 2),
    ADD COLUMN IF NOT EXISTS ruangantindakan text,
    ADD COLUMN IF NOT EXISTS nobilling text,
    ADD COLUMN IF NOT EXISTS nokwitansi text,
    ADD COLUMN IF NOT EXISTS objectdepartemenfk integer,
    ADD COLUMN IF NOT EXISTS norec_pp text,
    ADD COLUMN IF NOT EXISTS penulisresep text,
    ADD COLUMN IF NOT EXISTS statusklaim text,
    ADD COLUMN IF NOT EXISTS nama_kelasasal text,
    ADD COLUMN IF NOT EXISTS hargajual_kelasasal numeric(18, 2),
    ADD COLUMN IF NOT EXISTS total_kelasasal numeric(18, 2),
    ADD COLUMN IF NOT EXISTS totalprekanan numeric(18, 2),
    ADD COLUMN IF NOT EXISTS totalppenjamin numeric(18, 2),
    ADD COLUMN IF NOT EXISTS totalbiayatambahan numeric(18, 2),
    ADD COLUMN IF NOT EXISTS totalharusdibayar numeric(18, 2),
    ADD COLUMN IF NOT EXISTS totaldibayar numeric(18, 2),
    ADD COLUMN IF NOT EXISTS "user" text;
CREATE INDEX IF NOT EXISTS temp_billing_t_noregistrasi ON temp_billing_t (noregistrasi);
