-- The tables only the registration desk reads: reservations, the member's
-- insurance record and the diagnoses of the eligibility letters, the orders
-- of a ward to a support unit, and the kinds of staff on a service line.

-- A reservation (appointment made ahead, online or by phone); a registration
-- names it by pasiendaftar_t.statusschedule = noreservasi.
CREATE TABLE antrianpasienregistrasi_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    noreservasi text,
    tanggalreservasi timestamp,
    -- the queue tickets: the number within its letter (jenis, "A".."D"), the
    -- room, and "0" while the entry has not been called
    noantrian integer,
    jenis text,
    objectruanganfk integer,
    statuspanggil text,
    -- who reserved (a person without a patient record yet carries only the
    -- name) and whether the reservation was confirmed; the room reserved is
    -- objectruanganfk
    nocmfk integer,
    namapasien text,
    isconfirm boolean
);
CREATE INDEX antrianpasienregistrasi_t_noreservasi ON antrianpasienregistrasi_t (noreservasi);

-- The member's record with the national insurer (BPJS).
CREATE TABLE asuransipasien_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    namapeserta text,
    tgllahir timestamp,
    jenispeserta text,
    kdprovider text,
    nmprovider text,
    objectkelasdijaminfk integer,
    notelpmobile text,
    -- the identity sheet: the participant's relation (hubunganpesertaasuransi_m)
    objecthubunganpesertafk integer
);

-- ICD-10 diagnoses.
CREATE TABLE diagnosa_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    kddiagnosa text,
    namadiagnosa text
);

-- An order of a ward or clinic to a support unit (laboratory, radiology, ...).
CREATE TABLE strukorder_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    noorder text,
    noregistrasifk text,
    tglorder timestamp,
    objectruanganfk integer,
    objectruangantujuanfk integer,
    objectpegawaiorderfk integer,
    -- a goods order: the kind of request, its note and the total unit price
    jenispermintaanfk integer,
    keteranganorder text,
    totalhargasatuan numeric(18, 2),
    -- the laboratory result: the order officer, named when the orderer is not
    objectpetugasfk integer,
    -- the examination-results sheet: the order's remarks
    keteranganlainnya text,
    -- a procurement order: its internal, price-estimate, quotation and
    -- work-order numbers, the ordering login's number, the validation,
    -- estimate and contract dates, its needs note (its other remarks are
    -- keteranganlainnya above), the sales contact and addresses, shipping
    -- cost, state, the officers of the work order and the price estimate
    -- (the request proposal's is objectpetugasfk above), the partner and the
    -- verification record (the column is spelled so)
    noorderintern text,
    noorderhps text,
    noorderrfq text,
    nokontrakspk text,
    nourutlogin integer,
    tglvalidasi timestamp,
    tglhps timestamp,
    tglkontrak timestamp,
    keterangankeperluan text,
    namarekanansales text,
    alamat text,
    alamattempattujuan text,
    totalbiayakirim numeric(18, 2),
    status text,
    objectpegawaispkfk integer,
    objectpegawaihpsfk integer,
    objectrekananfk integer,
    objectsrukverifikasifk text
);
CREATE INDEX strukorder_t_noorder ON strukorder_t (noorder);

-- One ordered service of an order.
CREATE TABLE orderpelayanan_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    noorderfk text REFERENCES strukorder_t (norec),
    objectprodukfk integer,
    qtyproduk numeric(18, 2),
    hargasatuan numeric(18, 2),
    hargadiscount numeric(18, 2),
    tglpelayanan timestamp,
    -- a diet order line: its order header, the visit it belongs to, the
    -- patient, room and class, the meal time, diet kind and category, the
    -- diet kinds as a comma-separated list of ids, volume, remarks and delivery
    strukorderfk text,
    noregistrasifk text,
    nocmfk integer,
    objectruanganfk integer,
    objectkelasfk integer,
    objectjeniswaktufk integer,
    objectjenisdietfk integer,
    objectkategorydietfk integer,
    arrjenisdiet text,
    jumlah numeric(18, 2),
    qtyprodukinuse numeric(18, 2),
    keteranganlainnya text,
    strukkirimfk text,
    -- a procurement order line: its unit, confirmed quantity, VAT, the last
    -- day of the service and the quoted product description
    objectsatuanstandarfk integer,
    qtyprodukkonfirmasi numeric(18, 2),
    hargappn numeric(18, 2),
    tglpelayananakhir timestamp,
    deskripsiprodukquo text
);
CREATE INDEX orderpelayanan_t_noorderfk ON orderpelayanan_t (noorderfk);

-- The kinds of staff on a service line (4 is the doctor).
CREATE TABLE jenispetugaspelaksana_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    jenispetugaspe text
);

-- The patient's identity masters the summary list and the admission sheet print.
-- The religions (agama_m) are in 050_emr.sql.

CREATE TABLE pekerjaan_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    pekerjaan text
);

CREATE TABLE kebangsaan_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    name text
);

CREATE TABLE statusperkawinan_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    statusperkawinan text
);

CREATE TABLE pendidikan_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    pendidikan text
);

-- A bed of a ward room.
CREATE TABLE tempattidur_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    nomorbed integer,
    -- the bed's name on the diet label
    reportdisplay text
);

-- The diagnoses of a visit (noregistrasifk is the visit's norec);
-- objectjenisdiagnosafk 1 is the primary diagnosis.
CREATE TABLE detaildiagnosapasien_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    noregistrasifk text,
    objectdiagnosafk integer,
    objectjenisdiagnosafk integer,
    -- the census: the diagnosis remark
    keterangan text
);
CREATE INDEX detaildiagnosapasien_t_noregistrasifk ON detaildiagnosapasien_t (noregistrasifk);
