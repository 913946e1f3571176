-- The registration desk's demo rows. Ids 9600-9699, norecs 'DEMO-RG-'.
-- Masters by fixed id from 020_masters.sql: departments 16, 18, 24; rooms
-- 1001 (Anggrek, inpatient), 1003 (Poli Penyakit Dalam), 1004 (IGD); patient
-- groups 2 and 15 (BPJS); sexes 1, 2; class 1001; guarantor 1001; product
-- 402611 (the deposit, never on a slip).
--
-- What prints what (route /printvb/Pendaftaran):
--   cetak-buktipendaftaran=1&a=2501000101&b=Rina&c=false        registration slip (reserved, numbered visit)
--   cetak-buktipendaftaran-online=1&a=2501000101&b=false&c=      online slip (always a preview)
--   cetak-tracer=1&a=2501000101&b=00012345&c=false               tracer: last outpatient visit, inpatient stay
--   cetak-sep=1&a=2501000101&b=1&c=false, cetak-sep-new=1&a=2501000101&b=false   eligibility letters
--   cetak-buktilayanan=1&a=2501000101&b=9602&c=false             service slip (the prescription line shows)
--   cetak-buktidental=1&a=2501000101&b=9602&c=00012345&d=false   dental slip
--   cetak-buktilayanan-ruangan=1&a=2501000101&b=9602&c=&d=false  room slip (no prescription line)
--   cetak-label-identitaspasien=1&a=2501000101&b=false&c=1       identity label
--   cetak-buktilayanan-order-penunjang=1&a=OR2501000001&b=9602&c=false   order slip
--   cetak-kartupasien=1&a=9601                                    patient card (other/KIB CETAK.jpg)

INSERT INTO pegawai_m (id, namalengkap) VALUES
  (9601, 'dr. Sari Utami'), (9602, 'Rina Kartika'), (9603, 'dr. Bagus Pratama, Sp.Rad');

INSERT INTO pasien_m (id, nocm, namapasien, tgllahir, objectjeniskelaminfk, namaayah) VALUES
  (9601, '00012345', 'Budi Santoso', '1980-05-17', 1, 'Slamet Santoso');
INSERT INTO alamat_m (id, nocmfk, alamatlengkap, mobilephone2) VALUES
  (9601, 9601, 'Jl. Kenari 5, Sekar Wangi', '0812-3456-7890');

INSERT INTO antrianpasienregistrasi_t (norec, noreservasi, tanggalreservasi) VALUES
  ('DEMO-RG-APR-1', 'RSV2501000101', '2025-01-05 10:00');

-- Today's outpatient visit (BPJS), an earlier outpatient visit, an inpatient stay.
INSERT INTO pasiendaftar_t (norec, noregistrasi, tglregistrasi, tglpulang, nocmfk, objectruanganlastfk,
                            objectruanganasalfk, objectkelompokpasienlastfk, objectpegawaifk, objectdokterpemeriksafk,
                            statusschedule, statuspasien, kdprofile, objectrekananfk, objectkelasfk) VALUES
  ('DEMO-RG-PD-1', '2501000101', '2025-01-06 08:15:27', NULL, 9601, 1003, 1003, 2, 9601, 9601,
   'RSV2501000101', 'LAMA', 21, 1001, 1001),
  ('DEMO-RG-PD-2', '2412000150', '2024-12-10 09:00', '2024-12-10 11:00', 9601, 1003, 1003, 2, 9601, NULL,
   NULL, 'LAMA', 21, 1001, 1001),
  ('DEMO-RG-PD-3', '2411000120', '2024-11-01 10:00', '2024-11-05 10:00', 9601, 1001, 1004, 2, 9601, NULL,
   NULL, 'LAMA', 21, 1001, 1001);

INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk, objectpegawaifk, objectkelasfk,
                                      tglregistrasi, noantrian, nomasuk) VALUES
  ('DEMO-RG-APD-1', 'DEMO-RG-PD-1', 1003, 9601, 1001, '2025-01-06 08:15:27', 7, 12),
  ('DEMO-RG-APD-2', 'DEMO-RG-PD-2', 1003, 9601, 1001, '2024-12-10 09:00', 4, 1),
  ('DEMO-RG-APD-3', 'DEMO-RG-PD-3', 1001, 9601, 1001, '2024-11-01 10:00', 1, 1);

INSERT INTO produk_m (id, namaproduk) VALUES
  (9601, 'Konsultasi Dokter Spesialis'), (9602, 'Amoxicillin 500 mg'), (9603, 'Rontgen Thorax PA'),
  (9604, 'Pembersihan Karang Gigi');
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargasatuan, hargajual,
                               hargadiscount, strukresepfk) VALUES
  ('DEMO-RG-PP-1', 'DEMO-RG-APD-1', 9601, '2025-01-06 08:30', 1, 150000, 150000, NULL, NULL),
  ('DEMO-RG-PP-2', 'DEMO-RG-APD-1', 9602, '2025-01-06 08:40', 10, NULL, 2500, NULL, 'DEMO-RG-SR-1'),
  ('DEMO-RG-PP-3', 'DEMO-RG-APD-1', 9604, '2025-01-06 09:00', 1, 200000, 200000, 20000, NULL),
  ('DEMO-RG-PP-4', 'DEMO-RG-APD-1', 402611, '2025-01-06 08:20', 1, 1000000, 1000000, NULL, NULL);
INSERT INTO pelayananpasienpetugas_t (norec, pelayananpasien, objectpegawaifk, objectjenispetugaspefk) VALUES
  ('DEMO-RG-PPP-1', 'DEMO-RG-PP-1', 9601, 4), ('DEMO-RG-PPP-2', 'DEMO-RG-PP-3', 9601, 4);

INSERT INTO asuransipasien_m (id, namapeserta, tgllahir, jenispeserta, kdprovider, nmprovider, objectkelasdijaminfk,
                              notelpmobile) VALUES
  (9601, 'BUDI SANTOSO', '1980-05-17', 'PBI (APBN)', '0301R001', 'Puskesmas Sekar Wangi', 1001, '0812-3456-7890');
INSERT INTO diagnosa_m (id, kddiagnosa, namadiagnosa) VALUES (9601, 'K05.1', 'Chronic gingivitis');
INSERT INTO pemakaianasuransi_t (norec, noregistrasifk, nosep, tanggalsep, nokepesertaan, norujukan,
                                 objectasuransipasienfk, diagnosisfk, ppkrujukan, catatan, penjaminlaka,
                                 prolanisprb, namadjpjpmelayanni) VALUES
  ('DEMO-RG-PA-1', 'DEMO-RG-PD-1', '0301R0010125V000101', '2025-01-06', '0001234567890', 'RJ2501000001', 9601,
   9601, 'Puskesmas Sekar Wangi', 'kontrol rutin', NULL, NULL, 'dr. Sari Utami');

INSERT INTO strukorder_t (norec, noorder, noregistrasifk, tglorder, objectruanganfk, objectruangantujuanfk,
                          objectpegawaiorderfk) VALUES
  ('DEMO-RG-SO-1', 'OR2501000001', 'DEMO-RG-PD-1', '2025-01-06 08:45', 1003, 1003, 9601);
INSERT INTO orderpelayanan_t (norec, noorderfk, objectprodukfk, qtyproduk, hargasatuan, hargadiscount,
                              tglpelayanan) VALUES
  ('DEMO-RG-OP-1', 'DEMO-RG-SO-1', 9603, 1, 175000, NULL, '2025-01-06 08:46');
