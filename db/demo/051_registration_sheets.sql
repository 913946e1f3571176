-- The registration desk's wristbands, labels, per-action slips and patient
-- sheets. Ids 9200-9249, norecs 'DEMO-RG2-'. Patient 9601 (Budi Santoso) and
-- employee 9601 come from 050_registration.sql; rooms 1001 (Anggrek,
-- inpatient) and 1004 (IGD), class 1001, guarantor 1001, patient group 2 and
-- the identity masters from 020_masters.sql.
--
-- What prints what (route /printvb/Pendaftaran):
--   cetak-gelangpasien=1&a=2501000102&b=false&c=2                two wristbands
--   cetak-gelangpasien-bayi=1&a=2501000102&b=false&c=1           the baby wristband
--   cetak-labelpasien-satu=1&a=2501000102&b=false&c=1            the photo label
--   cetak-summarylist=1&a=00012345&b=false                        summary list
--   cetak-triage=1&a=2501000102&b=false                           triage header (14:30)
--   cetak-lembarmasukkeluar-byNorec=1&a=DEMO-RG2-APD-1&b=&c=false admission sheet
--   cetak-lembarpersetujuan=1&a=2501000102&b=false                consent sheet
--   cetak-blangko-bpjs=1&a=2501000102&b=9202&c=false              BPJS blank form
--   cetak-buktilayanan-ruangan-pertindakan=1&a=2501000102&b=9202&c=&d=&e=false
--   cetak-buktilayanan-norec_apd=1&a=DEMO-RG2-PP-1%7CDEMO-RG2-PP-2&b=9202&c=&d=false
--   cetak-buktilayanan-jasa-norec_apd=1&a=DEMO-RG2-PP-1%7CDEMO-RG2-PP-2&b=9202&c=&d=false
--   cetak-buktilayananBedah-norec_apd=1&a=DEMO-RG2-PP-1%7CDEMO-RG2-PP-2&b=9202&c=&d=false

-- The surgeon (role 4 on the operation) and the officer who prints.
INSERT INTO pegawai_m (id, namalengkap, nippns) VALUES
  (9201, 'dr. Hendra Wijaya, Sp.B', '197805122006041002'), (9202, 'Maya Sari', '198803032010012005');

UPDATE pasien_m SET namakeluarga = 'Santoso', tempatlahir = 'Sekar Wangi', noidentitas = '3201011705800001',
                    objectagamafk = 1001, objectpekerjaanfk = 1001, objectkebangsaanfk = 1001,
                    objectstatusperkawinanfk = 1002, objectpendidikanfk = 1001, notelepon = '022-555-0199',
                    nohp = '0812-3456-7890', penanggungjawab = 'Rini Santoso', teleponpenanggungjawab = '0813-2222-3333',
                    hubungankeluargapj = 'Istri', nobpjs = '0001234567890'
WHERE id = 9601;
UPDATE alamat_m SET kotakabupaten = 'Velmara', kecamatan = 'Sekar Wangi', namadesakelurahan = 'Kenari'
WHERE id = 9601;

INSERT INTO kamar_m (id, namakamar) VALUES (9201, 'Anggrek 2');
INSERT INTO tempattidur_m (id, nomorbed) VALUES (9201, 2);
INSERT INTO asalrujukan_m (id, asalrujukan) VALUES (9201, 'Rujukan Puskesmas');
INSERT INTO diagnosa_m (id, kddiagnosa, namadiagnosa) VALUES (9201, 'K35.8', 'Appendisitis akut');
INSERT INTO produk_m (id, namaproduk) VALUES (9201, 'Appendektomi'), (9202, 'Visite Dokter Spesialis');

-- An inpatient stay from the emergency room, registered at 14:30.
INSERT INTO pasiendaftar_t (norec, noregistrasi, tglregistrasi, nocmfk, objectruanganlastfk, objectruanganasalfk,
                            objectkelompokpasienlastfk, objectpegawaifk, objectkelasfk, objectrekananfk, kdprofile,
                            statuspasien) VALUES
  ('DEMO-RG2-PD-1', '2501000102', '2025-01-06 14:30', 9601, 1001, 1004, 2, 9601, 1001, 1001, 21, 'LAMA');
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk, objectpegawaifk, objectkelasfk,
                                      objectkamarfk, objectasalrujukanfk, nobed, objectruanganasalfk, tglmasuk,
                                      tglregistrasi, noantrian) VALUES
  ('DEMO-RG2-APD-1', 'DEMO-RG2-PD-1', 1001, 9601, 1001, 9201, 9201, 9201, 1004, '2025-01-06 15:05',
   '2025-01-06 14:30', 1);
INSERT INTO detaildiagnosapasien_t (norec, noregistrasifk, objectdiagnosafk, objectjenisdiagnosafk) VALUES
  ('DEMO-RG2-DD-1', 'DEMO-RG2-APD-1', 9201, 1);

INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargasatuan, hargajual,
                               hargadiscount) VALUES
  ('DEMO-RG2-PP-1', 'DEMO-RG2-APD-1', 9201, '2025-01-06 19:00', 1, 3500000, 3500000, 100000),
  ('DEMO-RG2-PP-2', 'DEMO-RG2-APD-1', 9202, '2025-01-07 08:00', 2, 150000, 150000, NULL);
INSERT INTO pelayananpasienpetugas_t (norec, pelayananpasien, objectpegawaifk, objectjenispetugaspefk) VALUES
  ('DEMO-RG2-PPP-1', 'DEMO-RG2-PP-1', 9201, 4), ('DEMO-RG2-PPP-2', 'DEMO-RG2-PP-2', 9201, 4);
-- Service fee (94), facility (38), medical (35) and anaesthetist (21) components.
INSERT INTO pelayananpasiendetail_t (norec, pelayananpasien, komponenhargafk, hargajual, hargadiscount, jumlah) VALUES
  ('DEMO-RG2-PPD-1', 'DEMO-RG2-PP-1', 94, 1500000, 50000, 1),
  ('DEMO-RG2-PPD-2', 'DEMO-RG2-PP-1', 38, 1000000, NULL, 1),
  ('DEMO-RG2-PPD-3', 'DEMO-RG2-PP-1', 35, 750000, NULL, 1),
  ('DEMO-RG2-PPD-4', 'DEMO-RG2-PP-1', 21, 250000, NULL, 1),
  ('DEMO-RG2-PPD-5', 'DEMO-RG2-PP-2', 94, 120000, NULL, 2),
  ('DEMO-RG2-PPD-6', 'DEMO-RG2-PP-2', 38, 30000, NULL, 2);
