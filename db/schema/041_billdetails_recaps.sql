-- The table only the inpatient bill, the bill recaps and the patient bill
-- read. The columns they read of the tables of the earlier files (guarantor
-- shares, net prices of price components, the doctor of a visit) are in
-- those tables' own files (db/README.md).

-- The kind of a product (drugs, procedures, accommodation, ...), above its detail kind.
CREATE TABLE jenisproduk_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    jenisproduk text,
    -- the product group (kelompokproduk_m) the revenue reports split amounts by
    objectkelompokprodukfk integer,
    -- the PACS order files: the modality of the kind (null: "DX")
    namaexternal text
);

