-- The examination results: the fixed settings that name the PACS folders,
-- the orders as the radiology system holds them, the radiology findings, the
-- laboratory's cytology and histopathology results, the blood collections
-- with their blood groups and kinds, and the laboratory result map with its
-- age groups, normal values and results.

-- Fixed values of the hospital's own, by id: 1223 the folder the PACS takes
-- its order files from, 1224 the folder of its result files.
CREATE TABLE settingdatafixed_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    namafield text,
    nilaifield text,
    keteranganfungsi text
);

-- An order as the radiology system received it: its order number, the product
-- id as text and the key the radiology system gave it.
CREATE TABLE ris_order (
    order_key text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    order_no text,
    order_code text
);
CREATE INDEX ris_order_order_no ON ris_order (order_no);

-- The written findings of a radiology service line (the column of the
-- registration is spelled "noregristrasifk" in the hospital's schema).
CREATE TABLE hasilradiologi_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    noregristrasifk text,
    pelayananpasienfk text,
    tanggal timestamp,
    pegawaifk integer,
    keterangan text
);
CREATE INDEX hasilradiologi_t_pelayananpasienfk ON hasilradiologi_t (pelayananpasienfk);

-- The result of a cytology or histopathology examination of a laboratory
-- service line; a "~" in a text marks a line break.
CREATE TABLE hasilpemeriksaanlab_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    noregistrasifk text,
    pelayananpasienfk text,
    tanggal timestamp,
    diagnosaklinik text,
    keteranganklinik text,
    makroskopik text,
    mikroskopik text,
    kesimpulan text,
    anjuran text,
    topografi text,
    morfologi text,
    diagnosapb text,
    keteranganpb text,
    pegawaifk integer,
    nomorpa text
);
CREATE INDEX hasilpemeriksaanlab_t_pelayananpasienfk ON hasilpemeriksaanlab_t (pelayananpasienfk);

-- golongandarah_m (the blood groups) comes with the registration sheets.

CREATE TABLE jenisdarah_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    jenisdarah text
);

-- One collection of blood for a patient: a blood product, or a blood group
-- with its kind, and the quantity in bags ("Colf").
CREATE TABLE pengambilandarah_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    norec_pd text,
    pegawaifk integer,
    produkfk integer,
    golongandarahfk integer,
    jenisdarahfk integer,
    jumlah integer,
    tglambil timestamp,
    namapengambildarah text,
    petugaspmi text
);

-- The laboratory result map: the items an examination (product) reports, in
-- their order, with their unit and the memo printed under the result.
CREATE TABLE maphasillab_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    produkfk integer,
    detailpemeriksaan text,
    memohasil text,
    nourutjenispemeriksaan integer,
    nourutdetail integer,
    satuanstandarfk integer
);

-- Age groups, in the unit the caller gives the age in; both ends included.
CREATE TABLE kelompokumur_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    kelompokumur text,
    umurmin integer,
    umurmax integer
);

CREATE TABLE nilainormal_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    nilaitext text,
    nilaimin numeric(18, 4),
    nilaimax numeric(18, 4)
);

-- The normal value of a map item for one sex and age group.
CREATE TABLE maphasillabdetail_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    maphasilfk integer,
    jeniskelaminfk integer,
    kelompokumurfk integer,
    nilainormalfk integer
);

-- The result of one examined item of a visit, as entered (a number or a word).
CREATE TABLE hasillaboratorium_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    noregistrasifk text,
    produkfk integer,
    detailpemeriksaan text,
    hasil text,
    tglhasil timestamp
);
CREATE INDEX hasillaboratorium_t_noregistrasifk ON hasillaboratorium_t (noregistrasifk);
