-- What the registration desk's letters read: the doctors' letters (health
-- and sick-leave letters, drug-free and colour-blindness certificates, the
-- BPJS control-visit letter), the birth records and the appointments. The
-- queue entries of the tickets are antrianpasienregistrasi_t (050_registration.sql).

-- Colour-vision results of the colour-blindness certificate.
CREATE TABLE butawarna_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    butawarna text
);

-- One issued letter of a visit. The health certificate reads the conclusion,
-- remarks, purpose, weight and height; the sick-leave letter the number, the
-- doctor, the days of rest (as written, "3" or "1,5") and their first and
-- last day; the drug-free certificate its six tests (true positive, false
-- negative, null not tested); the colour-blindness certificate its result;
-- the control-visit letter the complaints and the examination result.
CREATE TABLE suratketerangan_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    nosurat text,
    pasiendaftarfk text,
    dokterfk integer,
    tglsurat timestamp,
    kesimpulan text,
    keterangan text,
    keperluansurat text,
    beratbadan numeric,
    tinggibadan numeric,
    lamaistrahat text,
    tglawal timestamp,
    tglakhir timestamp,
    ismorphine boolean,
    isamphetamine boolean,
    ismariyuana boolean,
    ismetamphetemaine boolean,
    iscocaine boolean,
    isbenzodizepin boolean,
    butawarnafk integer,
    idkeluhan integer,
    keluhan text,
    keluhanlainnya text,
    hasilpemeriksaan text
);
CREATE INDEX suratketerangan_t_pasiendaftar ON suratketerangan_t (pasiendaftarfk);

-- A birth record: the baby, both parents, the family's address and the
-- employee who made the record.
CREATE TABLE aktekelahiran_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    noakte text,
    normbayi text,
    jeniskelaminbayi text,
    tgllahirbayi timestamp,
    beratbayi text,
    panjangbayi text,
    kelahiranke text,
    jeniskelahiran text,
    namaibu text,
    normibu text,
    tgllahiribu timestamp,
    pekerjaanibu text,
    ktpibu text,
    namaayah text,
    tgllahirayah timestamp,
    pekerjaanayah text,
    ktpayah text,
    alamat text,
    kelurahan text,
    kecamatan text,
    kabupaten text,
    propinsi text,
    objectpegawaifk integer
);

-- An appointment of a patient with a doctor in a clinic, as entered at tglinput.
CREATE TABLE pasienperjanjian_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    noperjanjian text,
    objectpasienfk integer,
    objectdokterfk integer,
    objectruanganfk integer,
    tglinput timestamp,
    tglperjanjian timestamp,
    keterangan text
);
CREATE INDEX pasienperjanjian_t_pasien ON pasienperjanjian_t (objectpasienfk);
