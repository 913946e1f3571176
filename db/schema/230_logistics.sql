-- The tables the logistics documents read besides the receipts, orders,
-- stock rows and masters other departments create: the lines of a goods
-- issue, the kinds of request, the budget realisation
-- of a receipt, the opname lines of the stock closings and inventory
-- recap, and the stock card history computed for a history id. The hospital
-- information system writes them all; the print service only reads. The
-- product origins (asalproduk_m) and the closings (strukclosing_t) are
-- created in 190_hr_remuneration.sql.

-- The kind of a goods request (routine requisition, urgent, ...).
CREATE TABLE jenis_permintaan_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    name text
);

-- The lines of a goods issue (strukkirim_t): product, the receipt its stock
-- came from (strukpelayanan_t.norec), issued and ordered quantity, unit price.
CREATE TABLE kirimproduk_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    nokirimfk text REFERENCES strukkirim_t (norec),
    objectprodukfk integer,
    nostrukterimafk text,
    qtyproduk numeric(18, 2),
    qtyorder numeric(18, 2),
    hargasatuan numeric(18, 2)
);
CREATE INDEX kirimproduk_t_nokirimfk ON kirimproduk_t (nokirimfk);

-- The budget realisation a goods receipt was paid from.
CREATE TABLE strukrealisasi_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    tglrealisasi timestamp
);

CREATE TABLE riwayatrealisasi_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    penerimaanfk text,
    objectstrukrealisasifk text REFERENCES strukrealisasi_t (norec)
);

-- The opname lines of a closing: product, room, the receipt the stock came in
-- with, book and counted quantity, net unit price.
CREATE TABLE stokprodukdetailopname_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    noclosingfk text REFERENCES strukclosing_t (norec),
    nostrukterimafk text,
    objectprodukfk integer,
    objectruanganfk integer,
    qtyproduksystem numeric(18, 2),
    qtyprodukreal numeric(18, 2),
    harganetto1 numeric(18, 2)
);

-- The inventory recap a closing stored per product and room: opening,
-- receipts, issues and closing, each as quantity, price and amount.
CREATE TABLE rekappersediaan_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    produkfk integer,
    objectruanganfk integer,
    strukclosingfk text REFERENCES strukclosing_t (norec),
    bawal numeric(18, 2),
    hargaawal numeric(18, 2),
    jumlahawal numeric(18, 2),
    bpenerimaan numeric(18, 2),
    hargapenerimaan numeric(18, 2),
    jumlahpenerimaan numeric(18, 2),
    bpengeluaran numeric(18, 2),
    hargapengeluaran numeric(18, 2),
    jumlahpengeluaran numeric(18, 2),
    bakhir numeric(18, 2),
    hargaakhir numeric(18, 2),
    jumlahakhir numeric(18, 2),
    sumberdana text,
    tglmasuk timestamp,
    tglkeluar timestamp
);

-- A stock card history, computed outside the print service under a history
-- id: per product and transaction date the opening, received, issued and
-- closing quantity and amount.
CREATE TABLE tempriwayatpersediaan_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    idriwayat text,
    objectprodukfk integer,
    namaproduk text,
    kodebmn text,
    satuanstandar text,
    tglstruk timestamp,
    harga numeric(18, 2),
    qtyawal numeric(18, 2),
    ttlawal numeric(18, 2),
    qtymasuk numeric(18, 2),
    ttlmasuk numeric(18, 2),
    qtykeluar numeric(18, 2),
    ttlkeluar numeric(18, 2),
    qtyakhir numeric(18, 2),
    ttlakhir numeric(18, 2)
);
CREATE INDEX tempriwayatpersediaan_t_idriwayat ON tempriwayatpersediaan_t (idriwayat);
