-- The tables and columns the cashier's other documents read: the SBK receipt
-- (payments out to partners), the discharge card, the service receipts, the
-- deposit demand letter, the co-payment proof and the payment order.
-- Masters, visits and service lines are read by other departments too; they
-- add the columns they read here (db/README.md). The columns these documents
-- read of the receipt's tables are in 020_cashier.sql.

-- --- masters --------------------------------------------------------------------------

CREATE TABLE jeniskelamin_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    jeniskelamin text,
    reportdisplay text,
    -- the sex code of the PACS order files
    kodeexternal text
);

CREATE TABLE kelas_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    namakelas text
);

CREATE TABLE kamar_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    namakamar text,
    -- the daily inpatient census: the room's ward, class and number of beds
    objectruanganfk integer,
    objectkelasfk integer,
    qtybed integer
);

CREATE TABLE asalrujukan_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    asalrujukan text
);

-- A partner (supplier, guarantor company).
CREATE TABLE rekanan_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    namarekanan text,
    -- the guarantor's address, on the patient receipt of its share (and the
    -- partner's on the procurement letters)
    alamatlengkap text,
    kdrekanan text,
    -- the kind of company (jenisrekanan_m), looked up by the guarantor journal
    objectjenisrekananfk integer,
    -- the partner's phone, printed on the procurement letters
    telepon text
);

CREATE TABLE detailjenisproduk_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    detailjenisproduk text,
    -- the product kind (jenisproduk_m) above the detail kind
    objectjenisprodukfk integer
);

CREATE TABLE produk_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    namaproduk text,
    objectdetailjenisprodukfk integer,
    -- the product's remark, printed on the dispensing label
    keterangan text,
    -- the strength of one unit, for the quantity of a mixture
    kekuatan numeric(18, 2),
    -- the product's own code, its state-asset code and its unit (satuanstandar_m);
    -- the code and unit are listed by the pharmacy's dispensing reports too
    kdproduk text,
    kodebmn text,
    objectsatuanstandarfk integer,
    -- the department that delivers the product (3 laboratory, 28 rehabilitation)
    objectdepartemenfk integer
);

-- --- money paid out (SBK) -------------------------------------------------------------------

CREATE TABLE strukbuktipengeluaran_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    nosbk text,
    nostrukfk text,
    tglsbk timestamp,
    totaldibayar numeric(18, 2),
    keterangan text,
    objectpegawaipembayarfk integer
);
CREATE INDEX strukbuktipengeluaran_t_nosbk ON strukbuktipengeluaran_t (nosbk);

-- --- visits, service lines and prescriptions ---------------------------------------------

-- One visit of a registration to a room.
CREATE TABLE antrianpasiendiperiksa_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    noregistrasifk text,
    objectruanganfk integer,
    objectasalrujukanfk integer,
    objectkelasfk integer,
    objectkamarfk integer,
    -- the doctor who saw the patient
    objectpegawaifk integer,
    -- when the patient was registered for this visit (the revenue report's period)
    tglregistrasi timestamp,
    -- registration desk: the visit's queue number and its entry number (null
    -- until the patient is taken in)
    noantrian integer,
    nomasuk integer,
    -- the admission sheet: the room the patient came from, the bed
    -- (tempattidur_m.id) and when the patient was taken in
    objectruanganasalfk integer,
    nobed integer,
    tglmasuk timestamp,
    -- a stay in a room: when the patient left it
    tglkeluar timestamp,
    -- the laboratory result: the order of the examination visit
    objectstrukorderfk text,
    -- the visit's status as the clinic revenue report prints it (new, old
    -- patient); the BPJS census reads "BARU" for a first visit
    statuskunjungan text
);
CREATE INDEX antrianpasiendiperiksa_t_noregistrasifk ON antrianpasiendiperiksa_t (noregistrasifk);

-- A prescription: ruanganfk the dispensing room, penulisresepfk the
-- prescriber, pasienfk the visit it was written in; isklaim (claimed),
-- daribillgantung (pending as a bill) and isobatkronis (chronic medicine)
-- may be unset.
CREATE TABLE strukresep_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    noresep text,
    ruanganfk integer,
    tglresep timestamp,
    penulisresepfk integer,
    pasienfk text,
    isklaim boolean,
    daribillgantung boolean,
    isobatkronis boolean
);
CREATE INDEX strukresep_t_noresep ON strukresep_t (noresep);

-- One service line of a visit (noregistrasifk is the visit's norec); strukfk
-- is the bill it was charged on, strukresepfk its prescription.
CREATE TABLE pelayananpasien_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    noregistrasifk text,
    produkfk integer,
    tglpelayanan timestamp,
    jumlah numeric(18, 2),
    hargajual numeric(18, 2),
    hargasatuan numeric(18, 2),
    hargadiscount numeric(18, 2),
    jasa numeric(18, 2),
    isobat boolean,
    strukfk text,
    strukresepfk text,
    -- read by the bill details
    iskronis boolean,
    -- a dispensed item: its recipe number (text; the lines of one mixture
    -- share it), packaging kind (2 ready-made, 1 mixture ingredient), unit
    -- shown, the quantity of the prescription line and the usage texts
    rke text,
    jeniskemasanfk integer,
    satuanviewfk integer,
    qtydetailresep numeric(18, 2),
    aturanpakai text,
    keteranganpakai2 text,
    -- the labels: the usage note, the compounding kind, the dose of a
    -- mixture ingredient and the dosing times of the day
    keteranganpakai text,
    jenisobatfk integer,
    dosis numeric(18, 2),
    ispagi boolean,
    issiang boolean,
    issore boolean,
    ismalam boolean,
    -- the remuneration flags of a service
    isparamedis boolean,
    iscito boolean,
    -- the net price, read by the registration and consultation receipts
    harganetto numeric(18, 2),
    -- the small and recap labels: the prescription unit, the expiry and the
    -- goods receipt the dispensed stock came from
    satuanresepfk integer,
    tglkadaluarsa timestamp,
    strukterimafk text,
    -- the examination results: the order the service line answers, the
    -- profile the radiology findings and the results sheet filter by, and the
    -- blood-bank row (pmi_m)
    strukorderfk text,
    kdprofile integer,
    pmifk integer,
    -- the transaction group (kelompoktransaksi_m) of a dispensed item
    kdkelompoktransaksi integer
);
CREATE INDEX pelayananpasien_t_noregistrasifk ON pelayananpasien_t (noregistrasifk);
CREATE INDEX pelayananpasien_t_strukresepfk ON pelayananpasien_t (strukresepfk);
CREATE INDEX pelayananpasien_t_tglpelayanan ON pelayananpasien_t (tglpelayanan);
CREATE INDEX pelayananpasien_t_strukfk ON pelayananpasien_t (strukfk);

-- The staff who did a service line; objectjenispetugaspefk 4 is the doctor.
CREATE TABLE pelayananpasienpetugas_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    pelayananpasien text,
    objectpegawaifk integer,
    objectjenispetugaspefk integer
);
CREATE INDEX pelayananpasienpetugas_t_pelayananpasien ON pelayananpasienpetugas_t (pelayananpasien);

-- The lines of an over-the-counter sale.
CREATE TABLE strukpelayanandetail_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    nostrukfk text,
    objectprodukfk integer,
    qtyproduk numeric(18, 2),
    hargasatuan numeric(18, 2),
    hargadiscount numeric(18, 2),
    hargatambahan numeric(18, 2),
    qtyoranglast numeric(18, 2),
    -- the recipe number (text) and packaging kind of a sold item
    resepke text,
    objectjeniskemasanfk integer,
    -- a goods-receipt line: origin, discount and VAT percentages, VAT
    -- amount, batch, and the stock closing it was counted in
    objectasalprodukfk integer,
    persendiscount numeric(18, 2),
    persenppn numeric(18, 2),
    hargappn numeric(18, 2),
    nobatch text,
    noclosingfk text,
    -- the labels of a sold item: its usage, the quantity and dose of a
    -- mixture ingredient, the dosing times, the expiry and the units
    aturanpakai text,
    qtydetailresep numeric(18, 2),
    dosis numeric(18, 2),
    ispagi boolean,
    issiang boolean,
    issore boolean,
    ismalam boolean,
    tglkadaluarsa timestamp,
    objectsatuanstandarfk integer,
    satuanresepfk integer
);
CREATE INDEX strukpelayanandetail_t_nostrukfk ON strukpelayanandetail_t (nostrukfk);

-- --- the guarantor's share of a bill after a change of class -----------------------------

CREATE TABLE strukpelayananpenjamin_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    nostrukfk text,
    -- the guarantor's record of a bill, read by the company receipts
    kdrekananpenjamin integer,
    totalppenjamin numeric(18, 2),
    totalharusdibayar numeric(18, 2),
    totalsudahdibayar numeric(18, 2),
    totalbiaya numeric(18, 2),
    noverifikasi text
);

CREATE TABLE strukpelayananpenjamindetail_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    strukpelayananpenjaminfk text,
    kelasawalfk integer,
    kelastujuanfk integer,
    totaltagihankelasawal numeric(18, 2),
    totaltagihankelastujuan numeric(18, 2),
    totalppenjamin numeric(18, 2),
    totalharusdibayar numeric(18, 2),
    totaltagihan numeric(18, 2),
    -- the bill recaps: a guarantor's share of a bill; nostrukfk is the bill's
    -- norec, kdrekananpenjamin the guarantor (rekanan_m.id)
    nostrukfk text,
    kdrekananpenjamin integer
);
CREATE INDEX strukpelayananpenjamindetail_t_nostrukfk ON strukpelayananpenjamindetail_t (nostrukfk);

-- --- the lines of a payment receipt ------------------------------------------------------------

-- Filled by the hospital application's back end for each payment (nosbmfk =
-- the payment's norec) before it asks for the receipt; the service only reads it.
CREATE TABLE temp_kwitansilayanan_t (
    norec text PRIMARY KEY,
    nosbmfk text,
    noregistrasi text,
    tglregistrasi timestamp,
    nocm text,
    namapasien text,
    tgllahir timestamp,
    tglkelahiran text,
    jk text,
    alamatlengkap text,
    kelompokpasien text,
    namapenjamin text,
    asalrujukan text,
    ruanganperiksa text,
    ruangakhir text,
    namakamar text,
    namakelas text,
    dpjp text,
    namadokter text,
    tglpelayanan timestamp,
    detailjenisproduk text,
    namaproduk text,
    jumlah numeric(18, 2),
    hargasatuan numeric(18, 2),
    diskon numeric(18, 2),
    total numeric(18, 2)
);
CREATE INDEX temp_kwitansilayanan_t_nosbmfk ON temp_kwitansilayanan_t (nosbmfk);
