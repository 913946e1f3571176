-- The tables the cashier's patient payment receipt reads: registrations,
-- service struks and their payments, the patient, the rooms and departments,
-- the receiving cashier (login user and employee) and the patient group.
-- Only the columns the documents read are kept; keys follow the hospital
-- schema: norec (text) for transactions, id (integer) for masters, foreign
-- keys named object...fk or ...fk.

CREATE TABLE pasien_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    nocm text,
    namapasien text,
    tgllahir timestamp,
    objectjeniskelaminfk integer,
    alamatrmh text,
    -- the registration's tracer and the router window's cards
    namaayah text,
    namakeluarga text,
    namasuamiistri text,
    objectstatusperkawinanfk integer,
    nohp text,
    notelepon text,
    nobpjs text,
    objectsukufk integer,
    objectagamafk integer,
    -- the registration desk's identity sheets: birth place, identity number,
    -- religion, occupation, nationality, education, phone numbers, the
    -- responsible person, the insurance numbers and the stored photo
    tempatlahir text,
    noidentitas text,
    objectpekerjaanfk integer,
    objectkebangsaanfk integer,
    objectpendidikanfk integer,
    penanggungjawab text,
    teleponpenanggungjawab text,
    hubungankeluargapj text,
    noasuransilain text,
    foto bytea,
    -- the mortuary letters' death-certificate number and the outpatient
    -- resume's passport number
    nosuratkematian text,
    paspor text,
    -- the mother's name, listed by the pharmacy's sales reports and the older
    -- registration window's admission sheet and the admission statement
    namaibu text,
    -- the admission statement and the identity sheet: the office address, the
    -- responsible person's occupation, identity card, sex and age, the
    -- language, the referring doctor and the blood group
    alamatktr text,
    pekerjaanpenangggungjawab text,
    ktppenanggungjawab text,
    jeniskelaminpenanggungjawab text,
    umurpenanggungjawab text,
    bahasa text,
    dokterpengirim text,
    alamatdokterpengirim text,
    objectgolongandarahfk integer
);

CREATE TABLE alamat_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    nocmfk integer REFERENCES pasien_m (id),
    alamatlengkap text,
    mobilephone2 text,
    kecamatan text,
    kotakabupaten text,
    -- the summary list's address parts
    namadesakelurahan text,
    -- the outpatient resume's address parts (kotakabupaten_m, desakelurahan_m,
    -- kecamatan_m)
    objectkotakabupatenfk integer,
    objectdesakelurahanfk integer,
    objectkecamatanfk integer,
    -- the older registration window's summary and admission sheets: the
    -- address's own phone number
    mobilephone1 text,
    -- the admission statement and the identity sheet: postcode and province
    kodepos text,
    objectpropinsifk integer
);

CREATE TABLE departemen_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    namadepartemen text
);

CREATE TABLE ruangan_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    namaruangan text,
    objectdepartemenfk integer REFERENCES departemen_m (id),
    -- the insurer's codes of a clinic, printed on the eligibility letters
    kodeexternal text,
    kdinternal text,
    -- the head of the room signs the training requests; iseksekutif marks the
    -- executive rooms of the remuneration reports
    objectpegawaikepalafk integer,
    iseksekutif boolean,
    -- the room's own code, printed before its name on the logistics documents
    kdruangan text
);

CREATE TABLE kelompokpasien_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    kelompokpasien text
);

CREATE TABLE pegawai_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    namalengkap text,
    -- the civil-servant number and the structural position (jabatan_m) signatories are found by
    nippns text,
    objectjabatanstrukturalfk integer,
    -- the employee's type (1: a doctor who earns fees only out of hours) and an
    -- earlier structural position
    objecttypepegawaifk integer,
    objectjabatanlamarfk integer,
    -- the last education (pendidikan_m), printed on the training letters
    objectpendidikanterakhirfk integer,
    nip text,
    -- the name the cashier receipt reports print
    namaexternal text,
    -- the internal position (jabatan_m) the stock card history's signatory holds
    objectjabataninternalfk integer,
    -- the staff kind (jenispegawai_m) the progress-note sheets read of an entry's author
    objectjenispegawaifk integer,
    -- the medical staff group (KSM) of a doctor; the volume report of the staff
    -- groups keeps the lines of the visits whose doctor belongs to one
    objectksmfk integer,
    -- the functional position (jabatan_m) the activity proposal's signatory holds
    objectjabatanfungsionalfk integer
);

CREATE TABLE loginuser_s (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    namauser text,
    objectpegawaifk integer REFERENCES pegawai_m (id),
    -- the account's name the cashier receipt reports print
    namaexternal text
);

-- A registration (visit) of a patient; nosbmlastfk is the norec of its last
-- payment (no constraint: the payment refers back to the registration);
-- objectpegawaifk the doctor in charge; kdprofile the hospital profile the
-- registration belongs to.
CREATE TABLE pasiendaftar_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    noregistrasi text,
    tglregistrasi timestamp,
    tglpulang timestamp,
    nocmfk integer REFERENCES pasien_m (id),
    objectruanganlastfk integer REFERENCES ruangan_m (id),
    objectkelompokpasienlastfk integer REFERENCES kelompokpasien_m (id),
    nosbmlastfk text,
    objectpegawaifk integer,
    objectkelasfk integer,
    objectrekananfk integer,
    nostruklastfk text,
    kdprofile integer,
    -- the patient's status at registration (new or returning patient)
    statuspasien text,
    -- registration desk: the reservation number (statusschedule), the
    -- examining doctor, the room the patient came from
    statusschedule text,
    objectdokterpemeriksafk integer,
    objectruanganasalfk integer,
    -- the death certificate and the body hand-over: when the patient died, the
    -- cause (penyebabkematian_m) and its description
    tglmeninggal timestamp,
    objectpenyebabkematianfk integer,
    keteranganpenyebabkematian text,
    -- the BPJS census: the patient's condition (kondisipasien_m)
    objectkondisipasienfk integer
);
CREATE INDEX pasiendaftar_t_noregistrasi ON pasiendaftar_t (noregistrasi);

-- A service struk (bill) of a registration, or of a non-service sale to a client.
-- A bill in force carries no status (statusenabled is null); a cancelled bill
-- is marked. The hospital's table allows the null, so this one does too.
CREATE TABLE strukpelayanan_t (
    norec text PRIMARY KEY,
    statusenabled boolean DEFAULT true,
    nostruk text,
    noregistrasifk text REFERENCES pasiendaftar_t (norec),
    nocmfk integer REFERENCES pasien_m (id),
    objectruanganfk integer REFERENCES ruangan_m (id),
    namapasien_klien text,
    totalharusdibayar numeric(18, 2),
    tglfaktur timestamp,
    objectrekananfk integer,
    tglstruk timestamp,
    nofaktur text,
    nostruk_intern text,
    -- the guarantor's share and the bill's last payment (strukbuktipenerimaan_t.norec)
    totalprekanan numeric(18, 2),
    nosbmlastfk text,
    -- an over-the-counter sale: the buyer's phone, destination and company,
    -- and the employee responsible for the sale
    noteleponfaks text,
    namatempattujuan text,
    namarekanan text,
    objectpegawaipenanggungjawabfk integer,
    -- a goods receipt: its work-order and contract dates, contract and
    -- delivery-request numbers and the pick-up note (the logistics proofs)
    tglspk timestamp,
    tglkontrak timestamp,
    nokontrak text,
    nosppb text,
    keteranganambil text,
    -- the pharmacy's period reports: the employee channel of a sale ("Karyawan",
    -- "Poli Karyawan") and its transaction group (kelompoktransaksi_m: 2 the
    -- over-the-counter sales and goods issues, 35 goods receipts)
    namakurirpengirim text,
    objectkelompoktransaksifk integer
);
CREATE INDEX strukpelayanan_t_noregistrasifk ON strukpelayanan_t (noregistrasifk);
CREATE INDEX strukpelayanan_t_nostruk ON strukpelayanan_t (nostruk);

-- A payment received against a struk (a deposit return is stored negative).
CREATE TABLE strukbuktipenerimaan_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    nosbm text,
    nostrukfk text REFERENCES strukpelayanan_t (norec),
    tglsbm timestamp,
    totaldibayar numeric(18, 2),
    keteranganlainnya text,
    objectpegawaipenerimafk integer REFERENCES loginuser_s (id),
    -- the amount tendered and the change given
    totaluang numeric(18, 2),
    totalkembalian numeric(18, 2),
    -- the cashier's counter that took the payment
    objectruanganfk integer,
    -- the transaction group of the receipt (76: a company's payment on its
    -- posted receivables)
    objectkelompoktransaksifk integer
);
CREATE INDEX strukbuktipenerimaan_t_nosbm ON strukbuktipenerimaan_t (nosbm);
CREATE INDEX strukbuktipenerimaan_t_nostrukfk ON strukbuktipenerimaan_t (nostrukfk);
