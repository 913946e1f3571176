-- The tables the pharmacy's documents read besides the prescriptions and
-- sales: chronic-medicine lines, returns, the packaging and unit masters,
-- the pharmacy queue, reservations, and the drug forms with their routes.
-- Keys follow the hospital schema: norec (text) for transactions, id
-- (integer) for masters.

-- The packaging kind of a dispensed line: 2 ready-made, 1 an ingredient of a
-- compounded mixture ("Racikan").
CREATE TABLE jeniskemasan_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    jeniskemasan text
);

-- The unit a product is dispensed in.
CREATE TABLE satuanstandar_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    satuanstandar text
);

-- The chronic-medicine lines of a prescription (the columns of pelayananpasien_t).
CREATE TABLE pelayananpasienobatkronis_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    strukresepfk text,
    noregistrasifk text,
    produkfk integer,
    tglpelayanan timestamp,
    jumlah numeric(18, 2),
    hargasatuan numeric(18, 2),
    hargajual numeric(18, 2),
    hargadiscount numeric(18, 2),
    jasa numeric(18, 2),
    rke text,
    jeniskemasanfk integer,
    satuanviewfk integer,
    qtydetailresep numeric(18, 2)
);
CREATE INDEX pelayananpasienobatkronis_t_strukresepfk ON pelayananpasienobatkronis_t (strukresepfk);

-- A return of drugs to the pharmacy: the prescription they came with, the
-- employee who recorded it and the room that took them back.
CREATE TABLE strukretur_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    noretur text,
    tglretur timestamp,
    strukresepfk text,
    objectpegawaifk integer,
    objectruanganfk integer,
    keteranganlainnya text
);

-- One returned line of a return.
CREATE TABLE pelayananpasienretur_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    strukreturfk text,
    produkfk integer,
    jeniskemasanfk integer,
    rke text,
    jumlah numeric(18, 2),
    hargasatuan numeric(18, 2),
    -- the return recap's columns
    tglpelayanan timestamp,
    satuanviewfk integer,
    hargajual numeric(18, 2),
    hargadiscount numeric(18, 2),
    jasa numeric(18, 2)
);
CREATE INDEX pelayananpasienretur_t_strukreturfk ON pelayananpasienretur_t (strukreturfk);

-- The pharmacy's waiting queue, one row per queued prescription.
CREATE TABLE antrianapotik_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    noantri text,
    jenis text,
    tglresep timestamp,
    noresep text
);
CREATE INDEX antrianapotik_t_noresep ON antrianapotik_t (noresep);

-- Routes of administration.
CREATE TABLE routefarmasi (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    name text
);

-- A drug form of a registration (norec_pd the registration's norec) and its
-- drug lines: who hands the drug over, who gives it, and the times of day
-- it is given (1 = marked).
CREATE TABLE formulirobat_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    norec_pd text,
    alergi text
);
CREATE INDEX formulirobat_t_norec_pd ON formulirobat_t (norec_pd);

CREATE TABLE formulirobatdetail_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    formulirobatfk text,
    produkfk integer,
    dosis text,
    routefk integer,
    tglpelayanan timestamp,
    pegawaifarmasifk integer,
    perawatfk integer,
    ispagi smallint,
    issiang smallint,
    issore smallint,
    ismalam smallint
);
CREATE INDEX formulirobatdetail_t_formulirobatfk ON formulirobatdetail_t (formulirobatfk);
