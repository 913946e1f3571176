-- The tables the itemised bills read beyond the cashier's: the price
-- components of the charged services, the insurance use of a registration,
-- and the billing table the hospital's back end fills for a registration
-- (temp_billing_t: the bills only read it). Only the columns the bills read
-- are kept, with the hospital schema's names. The visits and charged services
-- are in 030_cashier_documents.sql.

-- The price components of a service (component 35 is the medical fee).
CREATE TABLE pelayananpasiendetail_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    pelayananpasien text,
    komponenhargafk integer,
    hargadiscount numeric(18, 2),
    -- the net price of the component (92 consumables, 93 facilities, 94 services)
    harganetto numeric(18, 2),
    -- the component's price and quantity, and the bill it was charged on (the revenue reports)
    hargajual numeric(18, 2),
    jumlah numeric(18, 2),
    strukfk text,
    -- the component's product, time and unit price (the fee-for-service reports;
    -- komponenhargafk 21 is the anaesthetist's, 22 the specialist assistant's)
    produkfk integer,
    tglpelayanan timestamp,
    hargasatuan numeric(18, 2)
);
CREATE INDEX pelayananpasiendetail_t_pelayananpasien ON pelayananpasiendetail_t (pelayananpasien);

-- The insurance use of a registration, with its eligibility (SEP) number.
CREATE TABLE pemakaianasuransi_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    noregistrasifk text,
    nosep text,
    -- the eligibility letters (SEP) of the registration desk
    tanggalsep timestamp,
    nokepesertaan text,
    norujukan text,
    objectasuransipasienfk integer,
    diagnosisfk integer,
    ppkrujukan text,
    catatan text,
    polirujukankode text,
    polirujukannama text,
    penjaminlaka text,
    prolanisprb text,
    namadjpjpmelayanni text
);
CREATE INDEX pemakaianasuransi_t_noregistrasifk ON pemakaianasuransi_t (noregistrasifk);

-- The bill lines of a registration as the back end prepares them: one row per
-- charged item, with the registration's header data repeated on every row.
-- jumlah is a whole count, so the bills compute with it in numeric
-- arithmetic where they divide it.
CREATE TABLE temp_billing_t (
    noregistrasi text,
    nocm text,
    namapasienjk text,
    unit text,
    namakamar text,
    namakelaspd text,
    dokterpj text,
    tglregistrasi timestamp,
    tglpulang timestamp,
    tglmasukranap timestamp,
    namarekanan text,
    tipepasien text,
    jenisprodukmaster text,
    jenisproduk text,
    tglpelayanan timestamp,
    tglstruk timestamp,
    namaproduk text,
    namakelas text,
    dokter text,
    jumlah integer,
    hargajual numeric(18, 2),
    diskon numeric(18, 2),
    total numeric(18, 2),
    ruangantindakan text,
    nobilling text,
    nokwitansi text,
    objectdepartemenfk integer,
    norec_pp text,
    penulisresep text,
    statusklaim text,
    nama_kelasasal text,
    hargajual_kelasasal numeric(18, 2),
    total_kelasasal numeric(18, 2),
    totalprekanan numeric(18, 2),
    totalppenjamin numeric(18, 2),
    totalbiayatambahan numeric(18, 2),
    totalharusdibayar numeric(18, 2),
    totaldibayar numeric(18, 2),
    "user" text,
    -- the change handed back
    kembalian numeric(18, 2)
);
CREATE INDEX temp_billing_t_noregistrasi ON temp_billing_t (noregistrasi);
