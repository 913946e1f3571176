-- The masters the revenue and cash-receipt reports read beyond the cashier's
-- and the bills' tables: payment methods and the payment-method rows of a
-- receipt, product groups, and structural positions (the signatories of the
-- recaps). Columns these reports read on tables created elsewhere are added
-- in the file that creates each table.

-- A payment method: 1 is cash, every higher id another method (card, transfer).
CREATE TABLE IF NOT EXISTS carabayar_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    carabayar text
);

-- How a receipt was paid: one row per payment method used (nosbmfk is the
-- receipt's norec).
CREATE TABLE IF NOT EXISTS strukbuktipenerimaancarabayar_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    nosbmfk text,
    objectcarabayarfk integer,
    totaldibayar numeric(18, 2)
);
CREATE INDEX IF NOT EXISTS strukbuktipenerimaancarabayar_t_nosbmfk ON strukbuktipenerimaancarabayar_t (nosbmfk);

-- A product group: 26 consultation, 1-4, 8-11, 13 and 14 procedures, 25 the
-- registration products (ticket, embossed card).
CREATE TABLE IF NOT EXISTS kelompokproduk_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    kelompokproduk text
);

-- A structural position (pegawai_m.objectjabatanstrukturalfk).
CREATE TABLE IF NOT EXISTS jabatan_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    namajabatan text
);
