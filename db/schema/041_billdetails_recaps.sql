-- What the inpatient bill, the bill recaps and the patient bill read beyond
-- the itemised bills' tables: the guarantor receivables of a registration's
-- bills, the net price of each price component, the kind of each product, and
-- the doctor of each visit. Tables are created only when missing and columns
-- added only when missing, so the order of the schema files does not matter.

-- A bill in force carries no status (statusenabled is null); a cancelled bill
-- is marked. The hospital's table allows the null, so this one does too.
ALTER TABLE strukpelayanan_t ALTER COLUMN statusenabled DROP NOT NULL;

-- A guarantor's share of a bill: nostrukfk is the bill's norec,
-- kdrekananpenjamin the guarantor (rekanan_m.id).
CREATE TABLE IF NOT EXISTS strukpelayananpenjamindetail_t (norec text PRIMARY KEY);
ALTER TABLE strukpelayananpenjamindetail_t
    ADD COLUMN IF NOT EXISTS statusenabled boolean NOT NULL DEFAULT true,
    ADD COLUMN IF NOT EXISTS nostrukfk text,
    ADD COLUMN IF NOT EXISTS kdrekananpenjamin integer,
    ADD COLUMN IF NOT EXISTS totalppenjamin numeric(18, 2);
CREATE INDEX IF NOT EXISTS strukpelayananpenjamindetail_t_nostrukfk ON strukpelayananpenjamindetail_t (nostrukfk);

-- The net price of a price component of a service (92 consumables,
-- 93 facilities, 94 services).
ALTER TABLE pelayananpasiendetail_t
    ADD COLUMN IF NOT EXISTS harganetto numeric(18, 2);

-- The change handed back, as the back end writes it on the bill lines.
ALTER TABLE temp_billing_t
    ADD COLUMN IF NOT EXISTS kembalian numeric(18, 2);

-- The doctor who saw the patient on a visit.
ALTER TABLE antrianpasiendiperiksa_t
    ADD COLUMN IF NOT EXISTS objectpegawaifk integer;

-- The kind of a product (drugs, procedures, accommodation, ...), above its detail kind.
CREATE TABLE IF NOT EXISTS jenisproduk_m (id integer PRIMARY KEY);
ALTER TABLE jenisproduk_m
    ADD COLUMN IF NOT EXISTS statusenabled boolean NOT NULL DEFAULT true,
    ADD COLUMN IF NOT EXISTS jenisproduk text,
    -- the product group (kelompokproduk_m) the revenue reports split amounts by
    ADD COLUMN IF NOT EXISTS objectkelompokprodukfk integer;

CREATE TABLE IF NOT EXISTS detailjenisproduk_m (id integer PRIMARY KEY);
ALTER TABLE detailjenisproduk_m
    ADD COLUMN IF NOT EXISTS objectjenisprodukfk integer;

-- The quantity and discount of a charged service (the patient bill reads them
-- from the service itself).
ALTER TABLE pelayananpasien_t
    ADD COLUMN IF NOT EXISTS tglpelayanan timestamp,
    ADD COLUMN IF NOT EXISTS jumlah numeric(18, 2),
    ADD COLUMN IF NOT EXISTS hargadiscount numeric(18, 2);
