-- The tables the drug labels and the diet label read besides the
-- prescriptions, sales and orders: the prescription units and mixture kinds,
-- the stock batches, the meal deliveries and the diet masters, the beds.

-- The unit a prescription line is written in.
CREATE TABLE satuanresep_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    satuanresep text
);

-- The kind of a compounded mixture (powder, capsule, ointment...).
CREATE TABLE jenisracikan_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    jenisracikan text
);

-- A stock batch of a product, with its expiry date.
CREATE TABLE stokprodukdetail_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    objectprodukfk integer,
    objectruanganfk integer,
    qtyproduk numeric(18, 2),
    tglkadaluarsa timestamp,
    nobatch text,
    -- the receipt the stock came in with (strukpelayanan_t.norec), its origin
    -- and net unit price
    nostrukterimafk text,
    objectasalprodukfk integer,
    harganetto1 numeric(18, 2)
);
CREATE INDEX stokprodukdetail_t_objectprodukfk ON stokprodukdetail_t (objectprodukfk);

-- A delivery of ordered meals to the ward.
CREATE TABLE strukkirim_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    nokirim text,
    tglkirim timestamp,
    qtyproduk numeric(18, 2),
    -- a goods issue: the order it answers, the kind of request, the sending
    -- and receiving rooms and officers, and its note (the logistics proofs)
    noorderfk text,
    jenispermintaanfk integer,
    objectruanganasalfk integer,
    objectruangantujuanfk integer,
    objectpegawaipengirimfk integer,
    objectpegawaipenerimafk integer,
    keteranganlainnyakirim text
);

-- A meal time ("Pagi", "Siang", "Sore", "Snack Pagi", "Snack Sore").
CREATE TABLE jeniswaktu_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    jeniswaktu text
);

-- A diet kind.
CREATE TABLE jenisdiet_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    jenisdiet text
);

-- A diet category.
CREATE TABLE kategorydiet_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    kategorydiet text
);

