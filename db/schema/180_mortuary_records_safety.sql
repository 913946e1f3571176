-- The tables and columns the mortuary letters, the medical resumes, the daily
-- inpatient census and the patient-safety documents read. Masters are read by
-- other departments too, so every table is created only when it is missing and
-- every column added only when it is missing. Yes/no columns are boolean and
-- nullable: a null flag has a meaning of its own on the body-care letter.

-- --- columns of shared tables --------------------------------------------------------

ALTER TABLE pasien_m
    ADD COLUMN IF NOT EXISTS objectjeniskelaminfk integer,
    ADD COLUMN IF NOT EXISTS nobpjs text,
    ADD COLUMN IF NOT EXISTS nosuratkematian text,
    ADD COLUMN IF NOT EXISTS objectkebangsaanfk integer,
    ADD COLUMN IF NOT EXISTS objectagamafk integer,
    ADD COLUMN IF NOT EXISTS objectpekerjaanfk integer,
    ADD COLUMN IF NOT EXISTS objectstatusperkawinanfk integer,
    ADD COLUMN IF NOT EXISTS namakeluarga text,
    ADD COLUMN IF NOT EXISTS tempatlahir text,
    ADD COLUMN IF NOT EXISTS notelepon text,
    ADD COLUMN IF NOT EXISTS nohp text,
    ADD COLUMN IF NOT EXISTS noidentitas text,
    ADD COLUMN IF NOT EXISTS paspor text;

ALTER TABLE pasiendaftar_t
    ADD COLUMN IF NOT EXISTS objectpegawaifk integer,
    ADD COLUMN IF NOT EXISTS objectkelasfk integer,
    ADD COLUMN IF NOT EXISTS tglmeninggal timestamp,
    ADD COLUMN IF NOT EXISTS objectpenyebabkematianfk integer,
    ADD COLUMN IF NOT EXISTS keteranganpenyebabkematian text,
    ADD COLUMN IF NOT EXISTS objectdokterpemeriksafk integer;

ALTER TABLE pegawai_m
    ADD COLUMN IF NOT EXISTS nippns text;

CREATE TABLE IF NOT EXISTS kamar_m (id integer PRIMARY KEY);
ALTER TABLE kamar_m
    ADD COLUMN IF NOT EXISTS statusenabled boolean NOT NULL DEFAULT true,
    ADD COLUMN IF NOT EXISTS namakamar text,
    ADD COLUMN IF NOT EXISTS objectruanganfk integer,
    ADD COLUMN IF NOT EXISTS objectkelasfk integer,
    ADD COLUMN IF NOT EXISTS qtybed integer;

ALTER TABLE alamat_m
    ADD COLUMN IF NOT EXISTS objectkotakabupatenfk integer,
    ADD COLUMN IF NOT EXISTS objectdesakelurahanfk integer,
    ADD COLUMN IF NOT EXISTS objectkecamatanfk integer;

CREATE TABLE IF NOT EXISTS antrianpasiendiperiksa_t (norec text PRIMARY KEY);
ALTER TABLE antrianpasiendiperiksa_t
    ADD COLUMN IF NOT EXISTS statusenabled boolean NOT NULL DEFAULT true,
    ADD COLUMN IF NOT EXISTS noregistrasifk text,
    ADD COLUMN IF NOT EXISTS objectruanganfk integer,
    ADD COLUMN IF NOT EXISTS objectkelasfk integer;

-- --- masters ---------------------------------------------------------------------------

CREATE TABLE IF NOT EXISTS jeniskelamin_m (id integer PRIMARY KEY);
ALTER TABLE jeniskelamin_m
    ADD COLUMN IF NOT EXISTS statusenabled boolean NOT NULL DEFAULT true,
    ADD COLUMN IF NOT EXISTS jeniskelamin text,
    ADD COLUMN IF NOT EXISTS reportdisplay text;

CREATE TABLE IF NOT EXISTS kelas_m (id integer PRIMARY KEY);
ALTER TABLE kelas_m
    ADD COLUMN IF NOT EXISTS statusenabled boolean NOT NULL DEFAULT true,
    ADD COLUMN IF NOT EXISTS namakelas text;

CREATE TABLE IF NOT EXISTS jabatan_m (id integer PRIMARY KEY);
ALTER TABLE jabatan_m
    ADD COLUMN IF NOT EXISTS statusenabled boolean NOT NULL DEFAULT true,
    ADD COLUMN IF NOT EXISTS namajabatan text;

CREATE TABLE IF NOT EXISTS penyebabkematian_m (id integer PRIMARY KEY);
ALTER TABLE penyebabkematian_m
    ADD COLUMN IF NOT EXISTS statusenabled boolean NOT NULL DEFAULT true,
    ADD COLUMN IF NOT EXISTS penyebabkematian text;

CREATE TABLE IF NOT EXISTS hubungankeluarga_m (id integer PRIMARY KEY);
ALTER TABLE hubungankeluarga_m
    ADD COLUMN IF NOT EXISTS statusenabled boolean NOT NULL DEFAULT true,
    ADD COLUMN IF NOT EXISTS hubungankeluarga text;

CREATE TABLE IF NOT EXISTS agama_m (id integer PRIMARY KEY);
ALTER TABLE agama_m
    ADD COLUMN IF NOT EXISTS statusenabled boolean NOT NULL DEFAULT true,
    ADD COLUMN IF NOT EXISTS agama text;

CREATE TABLE IF NOT EXISTS kebangsaan_m (id integer PRIMARY KEY);
ALTER TABLE kebangsaan_m
    ADD COLUMN IF NOT EXISTS statusenabled boolean NOT NULL DEFAULT true,
    ADD COLUMN IF NOT EXISTS name text;

CREATE TABLE IF NOT EXISTS pekerjaan_m (id integer PRIMARY KEY);
ALTER TABLE pekerjaan_m
    ADD COLUMN IF NOT EXISTS statusenabled boolean NOT NULL DEFAULT true,
    ADD COLUMN IF NOT EXISTS pekerjaan text;

CREATE TABLE IF NOT EXISTS statusperkawinan_m (id integer PRIMARY KEY);
ALTER TABLE statusperkawinan_m
    ADD COLUMN IF NOT EXISTS statusenabled boolean NOT NULL DEFAULT true,
    ADD COLUMN IF NOT EXISTS statusperkawinan text;

CREATE TABLE IF NOT EXISTS kotakabupaten_m (id integer PRIMARY KEY);
ALTER TABLE kotakabupaten_m
    ADD COLUMN IF NOT EXISTS statusenabled boolean NOT NULL DEFAULT true,
    ADD COLUMN IF NOT EXISTS namakotakabupaten text;

CREATE TABLE IF NOT EXISTS desakelurahan_m (id integer PRIMARY KEY);
ALTER TABLE desakelurahan_m
    ADD COLUMN IF NOT EXISTS statusenabled boolean NOT NULL DEFAULT true,
    ADD COLUMN IF NOT EXISTS namadesakelurahan text;

CREATE TABLE IF NOT EXISTS kecamatan_m (id integer PRIMARY KEY);
ALTER TABLE kecamatan_m
    ADD COLUMN IF NOT EXISTS statusenabled boolean NOT NULL DEFAULT true,
    ADD COLUMN IF NOT EXISTS namakecamatan text;

CREATE TABLE IF NOT EXISTS diagnosa_m (id integer PRIMARY KEY);
ALTER TABLE diagnosa_m
    ADD COLUMN IF NOT EXISTS statusenabled boolean NOT NULL DEFAULT true,
    ADD COLUMN IF NOT EXISTS kddiagnosa text,
    ADD COLUMN IF NOT EXISTS namadiagnosa text;

-- An incident kind (sentinel, KTD, KTC, KNC, KPC) and the incident types of each.
CREATE TABLE IF NOT EXISTS jeniskeselamatan_m (id integer PRIMARY KEY);
ALTER TABLE jeniskeselamatan_m
    ADD COLUMN IF NOT EXISTS statusenabled boolean NOT NULL DEFAULT true,
    ADD COLUMN IF NOT EXISTS jeniskeselamatan text,
    ADD COLUMN IF NOT EXISTS nourut integer;

CREATE TABLE IF NOT EXISTS insidenkeselamatan_m (id integer PRIMARY KEY);
ALTER TABLE insidenkeselamatan_m
    ADD COLUMN IF NOT EXISTS statusenabled boolean NOT NULL DEFAULT true,
    ADD COLUMN IF NOT EXISTS jeniskesalamatanfk integer,
    ADD COLUMN IF NOT EXISTS namakeselamatan text,
    ADD COLUMN IF NOT EXISTS nourut integer;

-- --- mortuary ---------------------------------------------------------------------------

-- A family's request for body-care services, with the eleven services asked for.
CREATE TABLE IF NOT EXISTS suratpermohonanjenazah_t (norec text PRIMARY KEY);
ALTER TABLE suratpermohonanjenazah_t
    ADD COLUMN IF NOT EXISTS statusenabled boolean NOT NULL DEFAULT true,
    ADD COLUMN IF NOT EXISTS pasiendaftarfk text,
    ADD COLUMN IF NOT EXISTS nosurat text,
    ADD COLUMN IF NOT EXISTS penanggungjawab text,
    ADD COLUMN IF NOT EXISTS objectjeniskelaminfk integer,
    ADD COLUMN IF NOT EXISTS objecthubungankeluargafk integer,
    ADD COLUMN IF NOT EXISTS alamat text,
    ADD COLUMN IF NOT EXISTS petugassatu integer,
    ADD COLUMN IF NOT EXISTS petugasdua integer,
    ADD COLUMN IF NOT EXISTS petugastiga integer,
    ADD COLUMN IF NOT EXISTS petugasempat integer,
    ADD COLUMN IF NOT EXISTS petugaslima integer,
    ADD COLUMN IF NOT EXISTS covid boolean,
    ADD COLUMN IF NOT EXISTS noncovid boolean,
    ADD COLUMN IF NOT EXISTS pemulasaraanjenazah boolean,
    ADD COLUMN IF NOT EXISTS pengkafanan boolean,
    ADD COLUMN IF NOT EXISTS plastisisasi boolean,
    ADD COLUMN IF NOT EXISTS kantongjenazah boolean,
    ADD COLUMN IF NOT EXISTS petijenazah boolean,
    ADD COLUMN IF NOT EXISTS disinfektanjenazah boolean,
    ADD COLUMN IF NOT EXISTS pelayanankerohanian boolean,
    ADD COLUMN IF NOT EXISTS transportasiambulan boolean,
    ADD COLUMN IF NOT EXISTS disinfektanambulan boolean;

-- The hand-over of a body from the ward to the mortuary and to the family.
CREATE TABLE IF NOT EXISTS suratpelimpahanjenazah_t (norec text PRIMARY KEY);
ALTER TABLE suratpelimpahanjenazah_t
    ADD COLUMN IF NOT EXISTS statusenabled boolean NOT NULL DEFAULT true,
    ADD COLUMN IF NOT EXISTS pasiendaftarfk text,
    ADD COLUMN IF NOT EXISTS petugasruanganfk integer,
    ADD COLUMN IF NOT EXISTS petugasjenazahfk integer,
    ADD COLUMN IF NOT EXISTS jabatanfk integer,
    ADD COLUMN IF NOT EXISTS umur text,
    ADD COLUMN IF NOT EXISTS penanggungjawab text,
    ADD COLUMN IF NOT EXISTS noidentitas text,
    ADD COLUMN IF NOT EXISTS objecthubungankeluargafk integer;

-- --- medical resumes --------------------------------------------------------------------

CREATE TABLE IF NOT EXISTS resumemedis_t (norec text PRIMARY KEY);
ALTER TABLE resumemedis_t
    ADD COLUMN IF NOT EXISTS statusenabled boolean NOT NULL DEFAULT true,
    ADD COLUMN IF NOT EXISTS noregistrasifk text,
    ADD COLUMN IF NOT EXISTS keteranganlainnya text,
    ADD COLUMN IF NOT EXISTS tglresume timestamp,
    ADD COLUMN IF NOT EXISTS pegawaifk integer,
    ADD COLUMN IF NOT EXISTS diagnosisawal text,
    ADD COLUMN IF NOT EXISTS icd text,
    ADD COLUMN IF NOT EXISTS jenispemeriksaan text,
    ADD COLUMN IF NOT EXISTS riwayatlalu text,
    ADD COLUMN IF NOT EXISTS diagnosismasuk text,
    ADD COLUMN IF NOT EXISTS diagnosistambahan text,
    ADD COLUMN IF NOT EXISTS kddiagnosismasuk integer,
    ADD COLUMN IF NOT EXISTS kddiagnosisawal integer,
    ADD COLUMN IF NOT EXISTS kddiagnosistambahan integer,
    ADD COLUMN IF NOT EXISTS kddiagnosistambahan2 integer,
    ADD COLUMN IF NOT EXISTS kddiagnosistambahan3 integer,
    ADD COLUMN IF NOT EXISTS kddiagnosistambahan4 integer,
    ADD COLUMN IF NOT EXISTS alasandirawat text,
    ADD COLUMN IF NOT EXISTS ringkasanriwayatpenyakit text,
    ADD COLUMN IF NOT EXISTS pemeriksaanfisik text,
    ADD COLUMN IF NOT EXISTS terapi text,
    ADD COLUMN IF NOT EXISTS hasilkonsultasi text,
    ADD COLUMN IF NOT EXISTS tindakanprosedur text,
    ADD COLUMN IF NOT EXISTS kondisiwaktukeluar text,
    ADD COLUMN IF NOT EXISTS instruksianjuran text,
    ADD COLUMN IF NOT EXISTS pengobatandilanjutkan text,
    ADD COLUMN IF NOT EXISTS tglkontrolpoli text,
    ADD COLUMN IF NOT EXISTS rumahsakittujuan text;

CREATE TABLE IF NOT EXISTS resumemedisdetail_t (norec text PRIMARY KEY);
ALTER TABLE resumemedisdetail_t
    ADD COLUMN IF NOT EXISTS statusenabled boolean NOT NULL DEFAULT true,
    ADD COLUMN IF NOT EXISTS resumefk text,
    ADD COLUMN IF NOT EXISTS namaobat text,
    ADD COLUMN IF NOT EXISTS jumlah text,
    ADD COLUMN IF NOT EXISTS dosis text,
    ADD COLUMN IF NOT EXISTS frekuensi text,
    ADD COLUMN IF NOT EXISTS carapemberian text;

-- --- patient safety ---------------------------------------------------------------------

-- An internal incident report. Codes of the check-box groups are stored as the
-- web form sends them (texts such as "2" or "02").
CREATE TABLE IF NOT EXISTS laporaninsideninternal_t (norec text PRIMARY KEY);
ALTER TABLE laporaninsideninternal_t
    ADD COLUMN IF NOT EXISTS statusenabled boolean NOT NULL DEFAULT true,
    ADD COLUMN IF NOT EXISTS noregistrasifk text,
    ADD COLUMN IF NOT EXISTS insidenkeselamatanfk integer,
    ADD COLUMN IF NOT EXISTS namapasien text,
    ADD COLUMN IF NOT EXISTS nocm text,
    ADD COLUMN IF NOT EXISTS tglahir timestamp,
    ADD COLUMN IF NOT EXISTS tglmasuk timestamp,
    ADD COLUMN IF NOT EXISTS ruanganfk integer,
    ADD COLUMN IF NOT EXISTS jeniskelaminfk integer,
    ADD COLUMN IF NOT EXISTS penanggungbiayapasienfk integer,
    ADD COLUMN IF NOT EXISTS umur text,
    ADD COLUMN IF NOT EXISTS tglinsiden timestamp,
    ADD COLUMN IF NOT EXISTS insiden text,
    ADD COLUMN IF NOT EXISTS kronologisinsiden text,
    ADD COLUMN IF NOT EXISTS jenisinsiden text,
    ADD COLUMN IF NOT EXISTS pelaporinsiden text,
    ADD COLUMN IF NOT EXISTS insidenpenyangkut text,
    ADD COLUMN IF NOT EXISTS tempatinsiden text,
    ADD COLUMN IF NOT EXISTS jiwa text,
    ADD COLUMN IF NOT EXISTS unitterkait text,
    ADD COLUMN IF NOT EXISTS akibatinsiden text,
    ADD COLUMN IF NOT EXISTS penanganan text,
    ADD COLUMN IF NOT EXISTS dilakukanoleh text,
    ADD COLUMN IF NOT EXISTS kejadiansama text,
    ADD COLUMN IF NOT EXISTS langkahpenanganan text,
    ADD COLUMN IF NOT EXISTS pembuatlaporan text,
    ADD COLUMN IF NOT EXISTS penerimalaporan text,
    ADD COLUMN IF NOT EXISTS tgllapor timestamp,
    ADD COLUMN IF NOT EXISTS tglterima timestamp,
    ADD COLUMN IF NOT EXISTS grading text;

-- The investigation worksheet of an incident report.
CREATE TABLE IF NOT EXISTS lembarkerjainvestigasi_t (norec text PRIMARY KEY);
ALTER TABLE lembarkerjainvestigasi_t
    ADD COLUMN IF NOT EXISTS statusenabled boolean NOT NULL DEFAULT true,
    ADD COLUMN IF NOT EXISTS laporaninsidenfk text,
    ADD COLUMN IF NOT EXISTS regrading text;
