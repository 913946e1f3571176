-- The tables and columns the cashier's other documents read: the SBK receipt
-- (payments out to partners), the discharge card, the service receipts, the
-- deposit demand letter, the co-payment proof and the payment order.
-- Masters and service lines are read by other departments too, so every table
-- is created only when it is missing and every column added only when it is
-- missing: whichever schema file runs first, the result is the same.

-- --- masters --------------------------------------------------------------------------

CREATE TABLE IF NOT EXISTS jeniskelamin_m (id integer PRIMARY KEY);
ALTER TABLE jeniskelamin_m
    ADD COLUMN IF NOT EXISTS statusenabled boolean NOT NULL DEFAULT true,
    ADD COLUMN IF NOT EXISTS jeniskelamin text,
    ADD COLUMN IF NOT EXISTS reportdisplay text;

CREATE TABLE IF NOT EXISTS kelas_m (id integer PRIMARY KEY);
ALTER TABLE kelas_m
    ADD COLUMN IF NOT EXISTS statusenabled boolean NOT NULL DEFAULT true,
    ADD COLUMN IF NOT EXISTS namakelas text;

CREATE TABLE IF NOT EXISTS kamar_m (id integer PRIMARY KEY);
ALTER TABLE kamar_m
    ADD COLUMN IF NOT EXISTS statusenabled boolean NOT NULL DEFAULT true,
    ADD COLUMN IF NOT EXISTS namakamar text;

CREATE TABLE IF NOT EXISTS asalrujukan_m (id integer PRIMARY KEY);
ALTER TABLE asalrujukan_m
    ADD COLUMN IF NOT EXISTS statusenabled boolean NOT NULL DEFAULT true,
    ADD COLUMN IF NOT EXISTS asalrujukan text;

-- A partner (supplier, guarantor company).
CREATE TABLE IF NOT EXISTS rekanan_m (id integer PRIMARY KEY);
ALTER TABLE rekanan_m
    ADD COLUMN IF NOT EXISTS statusenabled boolean NOT NULL DEFAULT true,
    ADD COLUMN IF NOT EXISTS namarekanan text;

CREATE TABLE IF NOT EXISTS detailjenisproduk_m (id integer PRIMARY KEY);
ALTER TABLE detailjenisproduk_m
    ADD COLUMN IF NOT EXISTS statusenabled boolean NOT NULL DEFAULT true,
    ADD COLUMN IF NOT EXISTS detailjenisproduk text;

CREATE TABLE IF NOT EXISTS produk_m (id integer PRIMARY KEY);
ALTER TABLE produk_m
    ADD COLUMN IF NOT EXISTS statusenabled boolean NOT NULL DEFAULT true,
    ADD COLUMN IF NOT EXISTS namaproduk text,
    ADD COLUMN IF NOT EXISTS objectdetailjenisprodukfk integer;

-- --- columns the cashier's tables gain ----------------------------------------------------

ALTER TABLE pasien_m
    ADD COLUMN IF NOT EXISTS objectjeniskelaminfk integer,
    ADD COLUMN IF NOT EXISTS alamatrmh text;

-- objectpegawaifk: the doctor in charge; kdprofile: the hospital profile the
-- registration belongs to.
ALTER TABLE pasiendaftar_t
    ADD COLUMN IF NOT EXISTS objectpegawaifk integer,
    ADD COLUMN IF NOT EXISTS objectkelasfk integer,
    ADD COLUMN IF NOT EXISTS objectrekananfk integer,
    ADD COLUMN IF NOT EXISTS nostruklastfk text,
    ADD COLUMN IF NOT EXISTS kdprofile integer;

ALTER TABLE strukpelayanan_t
    ADD COLUMN IF NOT EXISTS objectrekananfk integer,
    ADD COLUMN IF NOT EXISTS tglstruk timestamp,
    ADD COLUMN IF NOT EXISTS nofaktur text,
    ADD COLUMN IF NOT EXISTS nostruk_intern text;

-- totaluang: the amount tendered; totalkembalian: the change given.
ALTER TABLE strukbuktipenerimaan_t
    ADD COLUMN IF NOT EXISTS totaluang numeric(18, 2),
    ADD COLUMN IF NOT EXISTS totalkembalian numeric(18, 2);

CREATE INDEX IF NOT EXISTS strukpelayanan_t_nostruk ON strukpelayanan_t (nostruk);

-- --- money paid out (SBK) -------------------------------------------------------------------

CREATE TABLE IF NOT EXISTS strukbuktipengeluaran_t (norec text PRIMARY KEY);
ALTER TABLE strukbuktipengeluaran_t
    ADD COLUMN IF NOT EXISTS statusenabled boolean NOT NULL DEFAULT true,
    ADD COLUMN IF NOT EXISTS nosbk text,
    ADD COLUMN IF NOT EXISTS nostrukfk text,
    ADD COLUMN IF NOT EXISTS tglsbk timestamp,
    ADD COLUMN IF NOT EXISTS totaldibayar numeric(18, 2),
    ADD COLUMN IF NOT EXISTS keterangan text,
    ADD COLUMN IF NOT EXISTS objectpegawaipembayarfk integer;
CREATE INDEX IF NOT EXISTS strukbuktipengeluaran_t_nosbk ON strukbuktipengeluaran_t (nosbk);

-- --- visits, service lines and prescriptions ---------------------------------------------

-- One visit of a registration to a room.
CREATE TABLE IF NOT EXISTS antrianpasiendiperiksa_t (norec text PRIMARY KEY);
ALTER TABLE antrianpasiendiperiksa_t
    ADD COLUMN IF NOT EXISTS statusenabled boolean NOT NULL DEFAULT true,
    ADD COLUMN IF NOT EXISTS noregistrasifk text,
    ADD COLUMN IF NOT EXISTS objectruanganfk integer,
    ADD COLUMN IF NOT EXISTS objectasalrujukanfk integer,
    ADD COLUMN IF NOT EXISTS objectkelasfk integer,
    ADD COLUMN IF NOT EXISTS objectkamarfk integer,
    -- when the patient was registered for this visit (the revenue report's period)
    ADD COLUMN IF NOT EXISTS tglregistrasi timestamp;
CREATE INDEX IF NOT EXISTS antrianpasiendiperiksa_t_noregistrasifk ON antrianpasiendiperiksa_t (noregistrasifk);

CREATE TABLE IF NOT EXISTS strukresep_t (norec text PRIMARY KEY);
ALTER TABLE strukresep_t
    ADD COLUMN IF NOT EXISTS statusenabled boolean NOT NULL DEFAULT true,
    ADD COLUMN IF NOT EXISTS noresep text,
    ADD COLUMN IF NOT EXISTS ruanganfk integer,
    -- the visit it was written for (antrianpasiendiperiksa_t.norec)
    ADD COLUMN IF NOT EXISTS pasienfk text;

-- One service line of a visit (noregistrasifk is the visit's norec); strukfk
-- is the bill it was charged on, strukresepfk its prescription.
CREATE TABLE IF NOT EXISTS pelayananpasien_t (norec text PRIMARY KEY);
ALTER TABLE pelayananpasien_t
    ADD COLUMN IF NOT EXISTS statusenabled boolean NOT NULL DEFAULT true,
    ADD COLUMN IF NOT EXISTS noregistrasifk text,
    ADD COLUMN IF NOT EXISTS produkfk integer,
    ADD COLUMN IF NOT EXISTS tglpelayanan timestamp,
    ADD COLUMN IF NOT EXISTS jumlah numeric(18, 2),
    ADD COLUMN IF NOT EXISTS hargajual numeric(18, 2),
    ADD COLUMN IF NOT EXISTS hargasatuan numeric(18, 2),
    ADD COLUMN IF NOT EXISTS hargadiscount numeric(18, 2),
    ADD COLUMN IF NOT EXISTS jasa numeric(18, 2),
    ADD COLUMN IF NOT EXISTS isobat boolean,
    ADD COLUMN IF NOT EXISTS strukfk text,
    ADD COLUMN IF NOT EXISTS strukresepfk text,
    -- read by the bill details
    ADD COLUMN IF NOT EXISTS iskronis boolean,
    -- the net price and the dosage instruction (set on pharmacy lines), read by the receipt reports
    ADD COLUMN IF NOT EXISTS harganetto numeric(18, 2),
    ADD COLUMN IF NOT EXISTS aturanpakai text;
CREATE INDEX IF NOT EXISTS pelayananpasien_t_noregistrasifk ON pelayananpasien_t (noregistrasifk);
CREATE INDEX IF NOT EXISTS pelayananpasien_t_strukfk ON pelayananpasien_t (strukfk);

-- The staff who did a service line; objectjenispetugaspefk 4 is the doctor.
CREATE TABLE IF NOT EXISTS pelayananpasienpetugas_t (norec text PRIMARY KEY);
ALTER TABLE pelayananpasienpetugas_t
    ADD COLUMN IF NOT EXISTS statusenabled boolean NOT NULL DEFAULT true,
    ADD COLUMN IF NOT EXISTS pelayananpasien text,
    ADD COLUMN IF NOT EXISTS objectpegawaifk integer,
    ADD COLUMN IF NOT EXISTS objectjenispetugaspefk integer;
CREATE INDEX IF NOT EXISTS pelayananpasienpetugas_t_pelayananpasien ON pelayananpasienpetugas_t (pelayananpasien);

-- The lines of an over-the-counter sale.
CREATE TABLE IF NOT EXISTS strukpelayanandetail_t (norec text PRIMARY KEY);
ALTER TABLE strukpelayanandetail_t
    ADD COLUMN IF NOT EXISTS statusenabled boolean NOT NULL DEFAULT true,
    ADD COLUMN IF NOT EXISTS nostrukfk text,
    ADD COLUMN IF NOT EXISTS objectprodukfk integer,
    ADD COLUMN IF NOT EXISTS qtyproduk numeric(18, 2),
    ADD COLUMN IF NOT EXISTS hargasatuan numeric(18, 2),
    ADD COLUMN IF NOT EXISTS hargadiscount numeric(18, 2),
    ADD COLUMN IF NOT EXISTS hargatambahan numeric(18, 2),
    ADD COLUMN IF NOT EXISTS qtyoranglast numeric(18, 2);
CREATE INDEX IF NOT EXISTS strukpelayanandetail_t_nostrukfk ON strukpelayanandetail_t (nostrukfk);

-- --- the guarantor's share of a bill after a change of class -----------------------------

CREATE TABLE IF NOT EXISTS strukpelayananpenjamin_t (norec text PRIMARY KEY);
ALTER TABLE strukpelayananpenjamin_t
    ADD COLUMN IF NOT EXISTS statusenabled boolean NOT NULL DEFAULT true,
    ADD COLUMN IF NOT EXISTS nostrukfk text,
    -- the guarantor's record of a bill, read by the company receipts
    ADD COLUMN IF NOT EXISTS kdrekananpenjamin integer,
    ADD COLUMN IF NOT EXISTS totalppenjamin numeric(18, 2),
    ADD COLUMN IF NOT EXISTS totalharusdibayar numeric(18, 2),
    ADD COLUMN IF NOT EXISTS totalsudahdibayar numeric(18, 2),
    ADD COLUMN IF NOT EXISTS totalbiaya numeric(18, 2),
    ADD COLUMN IF NOT EXISTS noverifikasi text;

CREATE TABLE IF NOT EXISTS strukpelayananpenjamindetail_t (norec text PRIMARY KEY);
ALTER TABLE strukpelayananpenjamindetail_t
    ADD COLUMN IF NOT EXISTS statusenabled boolean NOT NULL DEFAULT true,
    ADD COLUMN IF NOT EXISTS strukpelayananpenjaminfk text,
    ADD COLUMN IF NOT EXISTS kelasawalfk integer,
    ADD COLUMN IF NOT EXISTS kelastujuanfk integer,
    ADD COLUMN IF NOT EXISTS totaltagihankelasawal numeric(18, 2),
    ADD COLUMN IF NOT EXISTS totaltagihankelastujuan numeric(18, 2),
    ADD COLUMN IF NOT EXISTS totalppenjamin numeric(18, 2),
    ADD COLUMN IF NOT EXISTS totalharusdibayar numeric(18, 2),
    ADD COLUMN IF NOT EXISTS totaltagihan numeric(18, 2);

-- --- the lines of a payment receipt ------------------------------------------------------------

-- Filled by the hospital application's back end for each payment (nosbmfk =
-- the payment's norec) before it asks for the receipt; the service only reads it.
CREATE TABLE IF NOT EXISTS temp_kwitansilayanan_t (norec text PRIMARY KEY);
ALTER TABLE temp_kwitansilayanan_t
    ADD COLUMN IF NOT EXISTS nosbmfk text,
    ADD COLUMN IF NOT EXISTS noregistrasi text,
    ADD COLUMN IF NOT EXISTS tglregistrasi timestamp,
    ADD COLUMN IF NOT EXISTS nocm text,
    ADD COLUMN IF NOT EXISTS namapasien text,
    ADD COLUMN IF NOT EXISTS tgllahir timestamp,
    ADD COLUMN IF NOT EXISTS tglkelahiran text,
    ADD COLUMN IF NOT EXISTS jk text,
    ADD COLUMN IF NOT EXISTS alamatlengkap text,
    ADD COLUMN IF NOT EXISTS kelompokpasien text,
    ADD COLUMN IF NOT EXISTS namapenjamin text,
    ADD COLUMN IF NOT EXISTS asalrujukan text,
    ADD COLUMN IF NOT EXISTS ruanganperiksa text,
    ADD COLUMN IF NOT EXISTS ruangakhir text,
    ADD COLUMN IF NOT EXISTS namakamar text,
    ADD COLUMN IF NOT EXISTS namakelas text,
    ADD COLUMN IF NOT EXISTS dpjp text,
    ADD COLUMN IF NOT EXISTS namadokter text,
    ADD COLUMN IF NOT EXISTS tglpelayanan timestamp,
    ADD COLUMN IF NOT EXISTS detailjenisproduk text,
    ADD COLUMN IF NOT EXISTS namaproduk text,
    ADD COLUMN IF NOT EXISTS jumlah numeric(18, 2),
    ADD COLUMN IF NOT EXISTS hargasatuan numeric(18, 2),
    ADD COLUMN IF NOT EXISTS diskon numeric(18, 2),
    ADD COLUMN IF NOT EXISTS total numeric(18, 2);
CREATE INDEX IF NOT EXISTS temp_kwitansilayanan_t_nosbmfk ON temp_kwitansilayanan_t (nosbmfk);
