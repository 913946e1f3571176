-- What the HR training documents and the remuneration reports read: the
-- training plans with their participants, agenda, speakers and evaluations,
-- and the remuneration batches, shares and pay closings. Tables are created
-- only when missing and columns added only when missing, so the order of the
-- schema files does not matter.

-- --- training ---------------------------------------------------------------------------

-- The holders of positions (jabatan_m): an employee may hold several mappings.
CREATE TABLE mappegawaijabatantounitkerja_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    objectpegawaifk integer,
    objectjabatanfk integer
);
CREATE INDEX mappegawaijabatantounitkerja_m_pegawai ON mappegawaijabatantounitkerja_m (objectpegawaifk);

-- The participant's origin and an employee's last education.
CREATE TABLE asalproduk_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    asalproduk text
);
-- The levels of education (pendidikan_m) are in 050_registration.sql.
CREATE TABLE narasumber_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    namalengkap text
);


-- A training plan: its first and last day, its room and its speaker.
CREATE TABLE strukplanning_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    noplanning text,
    tglpengajuan timestamp,
    namaplanning text,
    deskripsiplanning text,
    tempat text,
    keteranganlainnya text,
    tglsiklusawal timestamp,
    tglsiklusakhir timestamp,
    objectruanganfk integer,
    narasumberfk integer
);
CREATE INDEX strukplanning_t_noplanning ON strukplanning_t (noplanning);

-- The participants of a plan.
CREATE TABLE strukplanningdetail_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    noplanningfk text,
    pegawaifk integer,
    asalprodukfk integer
);
CREATE INDEX strukplanningdetail_t_noplanningfk ON strukplanningdetail_t (noplanningfk);

-- The agenda of a plan and its items.
CREATE TABLE strukagenda_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    noplanningfk text
);
CREATE TABLE strukagendadetail_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    strukagendafk text,
    tglpelatihan timestamp,
    sesikegiatan text,
    keterangan text,
    jpl numeric(18, 2)
);

-- The evaluations of a plan's speaker and of its organisation, with their scores.
CREATE TABLE evaluasinarasumber_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    noplanningfk text,
    tglevaluasi timestamp,
    materi text,
    narasumberfk integer,
    saran text,
    totalnilai numeric(18, 2)
);
CREATE TABLE evaluasinarasumberdetail_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    evaluasinarasumberfk text,
    penguasaanmateri numeric(18, 2),
    ketepatanwaktu numeric(18, 2),
    sistematikapenyajian numeric(18, 2),
    penggunaanmetodedanalatbantu numeric(18, 2),
    empati numeric(18, 2),
    penggunaanbahasa numeric(18, 2),
    pemberianmotivasi numeric(18, 2),
    isimateri numeric(18, 2),
    penyajianmateri numeric(18, 2),
    dapatditerapkanklinik numeric(18, 2),
    kesempatantanyajawab numeric(18, 2),
    pencapaiantujuanpembelajaran numeric(18, 2),
    penampilanfasilitator numeric(18, 2),
    kerjasamaantartimpengajar numeric(18, 2)
);
CREATE TABLE evaluasipenyelenggara_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    noplanningfk text,
    tglevaluasi timestamp,
    materi text,
    narasumberfk integer,
    saran text,
    totalnilai numeric(18, 2)
);
CREATE TABLE evaluasipenyelenggaradetail_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    evaluasipenyelenggarafk text,
    efektivitaspenyelenggaraan numeric(18, 2),
    persiapan numeric(18, 2),
    dapatditerapkanklinik numeric(18, 2),
    hubunganpeserta numeric(18, 2),
    hubunganantarpeserta numeric(18, 2),
    kebersihan numeric(18, 2),
    kebersihantoilet numeric(18, 2)
);

-- --- remuneration --------------------------------------------------------------------


-- A cancelled visit.
CREATE TABLE batalregistrasi_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    pasiendaftarfk text
);
CREATE INDEX batalregistrasi_t_pasiendaftarfk ON batalregistrasi_t (pasiendaftarfk);

-- A remuneration batch and its shares: one share of one service, of a type
-- (jenispagufk 7 doctor, 8 paramedic, 9 post, 10 board, 11 board staff,
-- 12 management), earned by a room and a doctor.
CREATE TABLE strukpagu_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    periodeawal timestamp
);
CREATE TABLE strukdetailpagu_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    strukpagufk text,
    pelayananpasienfk text,
    produkfk integer,
    ruanganfk integer,
    dokterid integer,
    jenispagufk integer,
    jenispagunilai numeric(18, 2),
    tglpelayanan timestamp
);
CREATE INDEX strukdetailpagu_t_strukpagufk ON strukdetailpagu_t (strukpagufk);
CREATE INDEX strukdetailpagu_t_pelayananpasienfk ON strukdetailpagu_t (pelayananpasienfk);

-- A pay closing and its employee lines; a line without a share names itself in jenis.
CREATE TABLE strukclosing_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    noclosing text,
    tglclosing timestamp
);
CREATE TABLE detailjenispagu_t (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    detailjenispagu text
);
CREATE TABLE detailpegawaipagu_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    strukclosingfk text,
    norec_sdp text,
    pegawaiid integer,
    jenis text,
    jenispaginilaitotal numeric(18, 2),
    jpid integer,
    djpid integer
);
CREATE INDEX detailpegawaipagu_t_strukclosingfk ON detailpegawaipagu_t (strukclosingfk);
