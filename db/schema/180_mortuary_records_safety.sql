-- The tables the mortuary letters, the medical resumes, the daily inpatient
-- census and the patient-safety documents read that no earlier file creates.
-- Columns these documents read on tables created elsewhere (the patient, the
-- registration, the address, the room) are added in the file that creates
-- each table. Yes/no columns are boolean and nullable: a null flag has a
-- meaning of its own on the body-care letter.

-- --- masters ---------------------------------------------------------------------------

CREATE TABLE penyebabkematian_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    penyebabkematian text
);

CREATE TABLE hubungankeluarga_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    hubungankeluarga text
);

CREATE TABLE kotakabupaten_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    namakotakabupaten text
);

CREATE TABLE desakelurahan_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    namadesakelurahan text
);

CREATE TABLE kecamatan_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    namakecamatan text
);

-- An incident kind (sentinel, KTD, KTC, KNC, KPC) and the incident types of each.
CREATE TABLE jeniskeselamatan_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    jeniskeselamatan text,
    nourut integer
);

CREATE TABLE insidenkeselamatan_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    jeniskesalamatanfk integer,
    namakeselamatan text,
    nourut integer
);

-- --- mortuary ---------------------------------------------------------------------------

-- A family's request for body-care services, with the eleven services asked for.
CREATE TABLE suratpermohonanjenazah_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    pasiendaftarfk text,
    nosurat text,
    penanggungjawab text,
    objectjeniskelaminfk integer,
    objecthubungankeluargafk integer,
    alamat text,
    petugassatu integer,
    petugasdua integer,
    petugastiga integer,
    petugasempat integer,
    petugaslima integer,
    covid boolean,
    noncovid boolean,
    pemulasaraanjenazah boolean,
    pengkafanan boolean,
    plastisisasi boolean,
    kantongjenazah boolean,
    petijenazah boolean,
    disinfektanjenazah boolean,
    pelayanankerohanian boolean,
    transportasiambulan boolean,
    disinfektanambulan boolean
);

-- The hand-over of a body from the ward to the mortuary and to the family.
CREATE TABLE suratpelimpahanjenazah_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    pasiendaftarfk text,
    petugasruanganfk integer,
    petugasjenazahfk integer,
    jabatanfk integer,
    umur text,
    penanggungjawab text,
    noidentitas text,
    objecthubungankeluargafk integer
);

-- --- medical resumes --------------------------------------------------------------------

CREATE TABLE resumemedis_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    noregistrasifk text,
    keteranganlainnya text,
    tglresume timestamp,
    pegawaifk integer,
    diagnosisawal text,
    icd text,
    jenispemeriksaan text,
    riwayatlalu text,
    diagnosismasuk text,
    diagnosistambahan text,
    kddiagnosismasuk integer,
    kddiagnosisawal integer,
    kddiagnosistambahan integer,
    kddiagnosistambahan2 integer,
    kddiagnosistambahan3 integer,
    kddiagnosistambahan4 integer,
    alasandirawat text,
    ringkasanriwayatpenyakit text,
    pemeriksaanfisik text,
    terapi text,
    hasilkonsultasi text,
    tindakanprosedur text,
    kondisiwaktukeluar text,
    instruksianjuran text,
    pengobatandilanjutkan text,
    tglkontrolpoli text,
    rumahsakittujuan text
);

CREATE TABLE resumemedisdetail_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    resumefk text,
    namaobat text,
    jumlah text,
    dosis text,
    frekuensi text,
    carapemberian text
);

-- --- patient safety ---------------------------------------------------------------------

-- An internal incident report. Codes of the check-box groups are stored as the
-- web form sends them (texts such as "2" or "02").
CREATE TABLE laporaninsideninternal_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    noregistrasifk text,
    insidenkeselamatanfk integer,
    namapasien text,
    nocm text,
    tglahir timestamp,
    tglmasuk timestamp,
    ruanganfk integer,
    jeniskelaminfk integer,
    penanggungbiayapasienfk integer,
    umur text,
    tglinsiden timestamp,
    insiden text,
    kronologisinsiden text,
    jenisinsiden text,
    pelaporinsiden text,
    insidenpenyangkut text,
    tempatinsiden text,
    jiwa text,
    unitterkait text,
    akibatinsiden text,
    penanganan text,
    dilakukanoleh text,
    kejadiansama text,
    langkahpenanganan text,
    pembuatlaporan text,
    penerimalaporan text,
    tgllapor timestamp,
    tglterima timestamp,
    grading text
);

-- The investigation worksheet of an incident report.
CREATE TABLE lembarkerjainvestigasi_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    laporaninsidenfk text,
    regrading text
);
