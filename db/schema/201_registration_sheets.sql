-- The registration desk's admission and identity sheets, general consent,
-- laboratory results sheet, censuses and registered-patients register: the
-- masters and records they read that no earlier file creates.

-- Blood groups and provinces of the patient's identity.
CREATE TABLE golongandarah_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    golongandarah text
);
CREATE TABLE propinsi_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    namapropinsi text
);

-- What a login did: noreff is the record it touched (a registration's norec),
-- jenislog the kind ("Pendaftaran Pasien").
CREATE TABLE logginguser_t (
    norec text PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    noreff text,
    jenislog text,
    objectloginuserfk integer,
    tanggal timestamp
);
CREATE INDEX logginguser_t_noreff ON logginguser_t (noreff);

-- The insured person's relation to the policy holder.
CREATE TABLE hubunganpesertaasuransi_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    hubunganpeserta text
);

-- The blood bank a service's blood came from.
CREATE TABLE pmi_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    pmi text
);

-- The patient's condition at discharge.
CREATE TABLE kondisipasien_m (
    id integer PRIMARY KEY,
    statusenabled boolean NOT NULL DEFAULT true,
    kondisipasien text
);

-- The laboratory system's received orders: one row per test (kode_test, the
-- product id as text) of an order number (no_lab).
CREATE TABLE order_lab (
    no_lab text,
    kode_test text,
    statusenabled boolean NOT NULL DEFAULT true
);
CREATE INDEX order_lab_no_lab ON order_lab (no_lab, kode_test);
