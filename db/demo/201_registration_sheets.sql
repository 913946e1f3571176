-- The registration desk's admission and identity sheets, general consent,
-- examination results, censuses and register: demo rows. Ids 20200-20299,
-- norecs 'DEMO-SR-'. Masters by fixed id from 020_masters.sql: rooms 1001
-- (Anggrek, inpatient), 1003 (Poli Penyakit Dalam), 1004 (IGD), 1005
-- (Laboratorium); class 1001; patient groups 1, 2; guarantor 1001; sexes 1, 2.
--
-- What prints what (Hendra Wijaya, SR020201, inpatient since 20 December 2024):
--   /printvb/Pendaftaran?cetak-lembar-ranap=1&a=SR020201&b=BPJS&c=40&d=Sri&e=2412200201&f=false  admission statement, 4 pages
--   /printvb/Pendaftaran?cetak-lembar-identitas=1&a=SR020201&b=2412200201&c=&d=&e=&f=false       identity sheet
--   /printvb/Pendaftaran?cetak-persetujuan-umum=1&a=2412200201&b=false                           general consent
--   /printvb/Pendaftaran?cetak-hasil-pemeriksaan=1&a=DEMO-SR-APD-1C&b=false&c=Dewi               examination results
--   /printvb/Pendaftaran?cetak-sensus=1&a=2024-12-20%2000:00&b=2024-12-20%2023:59&c=&d=&e=&f=20202&g=false     census
--   /printvb/Pendaftaran?cetak-sensusbpjs=1&a=2024-12-20&b=2024-12-20&c=&d=&e=&f=20202&g=false     BPJS census
--   /printvb/Pendaftaran?cetak-pasiendaftar=1&a=2024-12-20&b=2024-12-20&c=&d=&e=&f=20202&g=false   register
-- Lina Marlina (SR020202) has a cancelled registration (never listed) and a
-- discharged one (absent from the census, listed in the BPJS census and the
-- register). (A view other than "false" previews.)

INSERT INTO pegawai_m (id, namalengkap) VALUES (20201, 'dr. Maya Lestari, Sp.PD'), (20202, 'Dewi Anggraini');
INSERT INTO loginuser_s (id, namauser, objectpegawaifk) VALUES (20201, 'dewi', 20202);
INSERT INTO golongandarah_m (id, golongandarah) VALUES (20201, 'A'), (20202, 'B'), (20203, 'AB'), (20204, 'O');
INSERT INTO propinsi_m (id, namapropinsi) VALUES (20201, 'Jawa Barat');
INSERT INTO hubunganpesertaasuransi_m (id, hubunganpeserta) VALUES (20201, 'Peserta'), (20202, 'Suami/Istri');
INSERT INTO asalrujukan_m (id, asalrujukan) VALUES (20201, 'Datang Sendiri');
INSERT INTO kamar_m (id, namakamar, objectruanganfk, objectkelasfk, qtybed) VALUES (20201, 'Anggrek 3', 1001, 1001, 4);
INSERT INTO asuransipasien_m (id, namapeserta, objecthubunganpesertafk) VALUES (20201, 'Hendra Wijaya', 20201);
INSERT INTO produk_m (id, namaproduk) VALUES (20201, 'Darah Lengkap'), (20202, 'Gula Darah Puasa');

-- Hendra has a responsible person and two address rows (the first prints).
INSERT INTO pasien_m (id, nocm, namapasien, tgllahir, tempatlahir, objectjeniskelaminfk, objectagamafk,
                      objectstatusperkawinanfk, objectpekerjaanfk, objectpendidikanfk, objectgolongandarahfk,
                      objectkebangsaanfk, nohp, noidentitas, nobpjs, penanggungjawab, hubungankeluargapj, alamatrmh,
                      teleponpenanggungjawab, namaayah, namaibu, namasuamiistri, dokterpengirim) VALUES
  (20201, 'SR020201', 'Hendra Wijaya', '1984-02-10', 'Sekar Wangi', 1, 1001, 1002, 1001, 1001, 20204, 1001,
   '0812-2020-0201', '3204101002840001', '0001234567890', 'Sri Wahyuni', 'Istri', 'Jl. Cempaka 12, Sekar Wangi',
   '0813-2020-0202', 'Wijaya', 'Kartini', 'Sri Wahyuni', 'dr. Anton (Klinik Sehat)'),
  (20202, 'SR020202', 'Lina Marlina', '1995-07-21', 'Sekar Wangi', 2, 1002, 1001, 1003, 1001, NULL, 1001,
   '0857-2020-0203', NULL, NULL, NULL, NULL, NULL, NULL, 'Marlan', NULL, NULL, NULL);
INSERT INTO alamat_m (id, nocmfk, alamatlengkap, namadesakelurahan, kecamatan, kotakabupaten, kodepos, objectpropinsifk) VALUES
  (20201, 20201, 'Jl. Cempaka 12', 'Wangi', 'Sekar', 'Sekar Wangi', '40211', 20201),
  (20202, 20201, 'Jl. Kos Mahasiswa 3', NULL, NULL, NULL, NULL, NULL),
  (20203, 20202, 'Jl. Teratai 8', 'Wangi', 'Sekar', 'Sekar Wangi', '40211', 20201);

-- Hendra came through the emergency room and was admitted to Anggrek; his
-- blood was tested in the laboratory.
INSERT INTO pasiendaftar_t (norec, noregistrasi, tglregistrasi, tglpulang, nocmfk, objectruanganlastfk,
                            objectkelompokpasienlastfk, objectkelasfk, objectpegawaifk, objectruanganasalfk,
                            objectrekananfk, objectdokterpemeriksafk, kdprofile) VALUES
  ('DEMO-SR-PD-1', '2412200201', '2024-12-20 09:40', NULL, 20201, 1001, 2, 1001, 20201, 1004, 1001, 20201, 34),
  ('DEMO-SR-PD-2', '2412200202', '2024-12-20 08:00', NULL, 20202, 1003, 1, NULL, NULL, NULL, NULL, NULL, 34),
  ('DEMO-SR-PD-3', '2412200203', '2024-12-20 07:30', '2024-12-20 11:00', 20202, 1003, 1, NULL, 20201, NULL, NULL, 20201, 34);
INSERT INTO batalregistrasi_t (norec, pasiendaftarfk) VALUES ('DEMO-SR-BR-1', 'DEMO-SR-PD-2');
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk, objectkelasfk, objectkamarfk,
                                      objectpegawaifk, objectasalrujukanfk, tglregistrasi, tglmasuk, statuskunjungan) VALUES
  ('DEMO-SR-APD-1A', 'DEMO-SR-PD-1', 1004, NULL, NULL, 20201, 20201, '2024-12-20 09:40', '2024-12-20 09:40', 'BARU'),
  ('DEMO-SR-APD-1B', 'DEMO-SR-PD-1', 1001, 1001, 20201, 20201, 20201, '2024-12-20 13:15', '2024-12-20 13:15', 'BARU'),
  ('DEMO-SR-APD-1C', 'DEMO-SR-PD-1', 1005, NULL, NULL, NULL, NULL, '2024-12-20 10:05', '2024-12-20 10:05', 'BARU'),
  ('DEMO-SR-APD-2', 'DEMO-SR-PD-2', 1003, NULL, NULL, NULL, NULL, '2024-12-20 08:00', '2024-12-20 08:00', 'LAMA'),
  ('DEMO-SR-APD-3', 'DEMO-SR-PD-3', 1003, NULL, NULL, 20201, 20201, '2024-12-20 07:30', '2024-12-20 07:30', 'LAMA');
INSERT INTO detaildiagnosapasien_t (norec, noregistrasifk, keterangan) VALUES
  ('DEMO-SR-DD-1', 'DEMO-SR-APD-1B', 'Observasi febris'), ('DEMO-SR-DD-2', 'DEMO-SR-APD-1B', 'Dehidrasi sedang');
INSERT INTO logginguser_t (norec, noreff, jenislog, objectloginuserfk, tanggal) VALUES
  ('DEMO-SR-LG-1', 'DEMO-SR-PD-1', 'Pendaftaran Pasien', 20201, '2024-12-20 09:41'),
  ('DEMO-SR-LG-3', 'DEMO-SR-PD-3', 'Pendaftaran Pasien', 20201, '2024-12-20 07:31');
INSERT INTO pemakaianasuransi_t (norec, noregistrasifk, objectasuransipasienfk) VALUES
  ('DEMO-SR-PA-1', 'DEMO-SR-PD-1', 20201);

-- The laboratory order: the blood count reached the laboratory system, the
-- fasting glucose not yet; the glucose carries no discount.
INSERT INTO strukorder_t (norec, noorder, noregistrasifk, keteranganlainnya) VALUES
  ('DEMO-SR-SO-1', 'LAB-20201', 'DEMO-SR-PD-1', 'Cito');
INSERT INTO order_lab (no_lab, kode_test) VALUES ('LAB-20201', '20201');
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargasatuan, hargajual,
                               hargadiscount, kdprofile, strukorderfk) VALUES
  ('DEMO-SR-PP-1', 'DEMO-SR-APD-1C', 20201, '2024-12-20 10:10', 1, 85000, 85000, 5000, 34, 'DEMO-SR-SO-1'),
  ('DEMO-SR-PP-2', 'DEMO-SR-APD-1C', 20202, '2024-12-20 10:12', 2, 30000, 30000, NULL, 34, 'DEMO-SR-SO-1');
