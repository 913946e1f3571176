-- Demo rows of the examination results (route "\printvb\bridging"): one
-- patient, Dewi Anggraini, with a three-item radiology order and its findings,
-- a referral radiology line, cytology and histopathology results, a blood
-- count, and two blood collections. Try them with:
--   cetak-nota-darah=1&a=DEMO-EX-PDR-1&b=false          (blood group and kind)
--   cetak-nota-darah=1&a=DEMO-EX-PDR-2&b=false          (a blood product)
--   cetak-expertise-radiologi=1&a='DEMO-EX-PP-R1','DEMO-EX-PP-R2','DEMO-EX-PP-R3',&b=admin&c=false
--   cetak-expertise-radiologi=1&a='DEMO-EX-PP-R4',&b=admin&c=false   (the referral layout)
--   cetak-hasil-lab-nonpapsmear=1&a=DEMO-EX-PP-SIT&b=admin&c=false
--   cetak-hasil-lab-histopatologi=1&a=DEMO-EX-PP-HIS&b=admin&c=false
--   cetak-label-pemeriksaan=1&a=DEMO-EX-PP-HIS&b=false
--   cetak-pacs-order=1&a=order&b=DEMO-EX-SO-RAD          (three ORD files; PacsUidRoot must be set)
--   cetak-pacs-report=1&a=&b=DEMO-EX-PP-R1&c=ORD2405200001
-- The laboratory result (no route) reads visit DEMO-EX-APD-LAB, line DEMO-EX-PP-DL, sex 2, age 44.
-- Ids from 20500 to 20599 and norecs beginning DEMO-EX- keep clear of the other demo files.

INSERT INTO pegawai_m (id, namalengkap, nippns) VALUES
  (20501, 'dr. Rahmat Hidayat, Sp.Rad', '197601152006041003'),
  (20502, 'dr. Wulan Sari', NULL),
  (20503, 'Tono Saputra, A.Md.Rad', NULL),
  (20504, 'dr. Indra Gunawan, Sp.PA', '197805122005011002'),
  (20505, 'Ani Suryani, A.Md.AK', NULL),
  (20506, 'dr. Bayu Pratama, Sp.P', NULL);
-- The radiology room as the findings letter compares its name.
INSERT INTO ruangan_m (id, namaruangan, objectdepartemenfk) VALUES (20501, 'RADIOLOGI', 27);
INSERT INTO diagnosa_m (id, kddiagnosa, namadiagnosa) VALUES (20501, 'J18.9', 'Pneumonia'), (20502, 'J90', 'Efusi pleura');

-- Radiology products of kind CR, one of a kind without a modality ("DX");
-- the laboratory's cytology, histopathology and blood count; a blood product.
INSERT INTO jenisproduk_m (id, jenisproduk, namaexternal) VALUES
  (20501, 'Radiologi Konvensional', 'CR'), (20502, 'Radiologi Lain', NULL), (20503, 'Patologi', NULL);
INSERT INTO detailjenisproduk_m (id, detailjenisproduk, objectjenisprodukfk) VALUES
  (20501, 'Foto Thorax', 20501), (20502, 'Foto Lain', 20502), (20503, 'Patologi Anatomi', 20503),
  (20504, 'Hematologi', 20503), (20505, 'Bank Darah', 20503);
INSERT INTO produk_m (id, namaproduk, objectdetailjenisprodukfk) VALUES
  (20501, 'Thorax PA', 20501), (20502, 'Thorax Lateral', 20501), (20503, 'Abdomen 3 Posisi', 20502),
  (20510, 'Sitologi Non Pap Smear', 20503), (20511, 'Histopatologi Jaringan Kecil', 20503),
  (20512, 'Darah Lengkap', 20504), (20513, 'PRC Leukodepleted', 20505);

INSERT INTO pasien_m (id, nocm, namapasien, tgllahir, objectjeniskelaminfk) VALUES
  (20501, '00205001', 'Dewi Anggraini', '1980-04-12', 2);
INSERT INTO alamat_m (id, nocmfk, alamatlengkap) VALUES (20501, 20501, 'Jl. Cempaka Putih No. 7, Velmara');
INSERT INTO pasiendaftar_t (norec, noregistrasi, tglregistrasi, nocmfk, objectruanganlastfk,
                            objectkelompokpasienlastfk, objectpegawaifk, kdprofile) VALUES
  ('DEMO-EX-PD-1', '2405205001', '2024-05-20 08:00', 20501, 1001, 1, 20506, 21);
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk, objectpegawaifk, tglregistrasi,
                                      tglmasuk, objectstrukorderfk) VALUES
  ('DEMO-EX-APD-RAD', 'DEMO-EX-PD-1', 20501, 20501, '2024-05-20 08:00', '2024-05-20 09:00', NULL),
  ('DEMO-EX-APD-RAD2', 'DEMO-EX-PD-1', 1006, 20501, '2024-05-21 08:00', '2024-05-21 08:30', NULL),
  ('DEMO-EX-APD-LAB', 'DEMO-EX-PD-1', 1005, 20504, '2024-05-20 08:00', '2024-05-20 10:00', 'DEMO-EX-SO-LAB');
INSERT INTO detaildiagnosapasien_t (norec, noregistrasifk, objectdiagnosafk) VALUES
  ('DEMO-EX-DDP-1', 'DEMO-EX-APD-RAD', 20501), ('DEMO-EX-DDP-2', 'DEMO-EX-APD-RAD', 20502);

-- The radiology order: three items; its order number's last ten characters
-- begin every accession number.
INSERT INTO strukorder_t (norec, noorder, noregistrasifk, tglorder, objectruanganfk, objectruangantujuanfk,
                          objectpegawaiorderfk) VALUES
  ('DEMO-EX-SO-RAD', 'ORD2405200001', 'DEMO-EX-PD-1', '2024-05-20 08:30', 1003, 20501, 20502),
  ('DEMO-EX-SO-LAB', 'LAB2405200001', 'DEMO-EX-PD-1', '2024-05-20 08:40', 1003, 1005, 20502);
INSERT INTO orderpelayanan_t (norec, strukorderfk, objectprodukfk, tglpelayanan) VALUES
  ('DEMO-EX-OP-1', 'DEMO-EX-SO-RAD', 20501, '2024-05-20 09:00'),
  ('DEMO-EX-OP-2', 'DEMO-EX-SO-RAD', 20502, '2024-05-20 09:05'),
  ('DEMO-EX-OP-3', 'DEMO-EX-SO-RAD', 20503, '2024-05-20 09:10');
INSERT INTO ris_order (order_key, order_no, order_code) VALUES ('RIS-2405200001-1', 'ORD2405200001', '20501');

INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargasatuan, strukorderfk,
                               kdprofile) VALUES
  ('DEMO-EX-PP-R1', 'DEMO-EX-APD-RAD', 20501, '2024-05-20 09:00', 1, 150000, 'DEMO-EX-SO-RAD', 21),
  ('DEMO-EX-PP-R2', 'DEMO-EX-APD-RAD', 20502, '2024-05-20 09:05', 1, 150000, 'DEMO-EX-SO-RAD', 21),
  ('DEMO-EX-PP-R3', 'DEMO-EX-APD-RAD', 20503, '2024-05-20 09:10', 1, 225000, 'DEMO-EX-SO-RAD', 21),
  ('DEMO-EX-PP-R4', 'DEMO-EX-APD-RAD2', 20501, '2024-05-21 08:30', 1, 150000, NULL, 21),
  ('DEMO-EX-PP-SIT', 'DEMO-EX-APD-LAB', 20510, '2024-05-20 10:00', 1, 350000, 'DEMO-EX-SO-LAB', 21),
  ('DEMO-EX-PP-HIS', 'DEMO-EX-APD-LAB', 20511, '2024-05-20 10:05', 1, 450000, 'DEMO-EX-SO-LAB', 21),
  ('DEMO-EX-PP-DL', 'DEMO-EX-APD-LAB', 20512, '2024-05-20 10:10', 1, 90000, 'DEMO-EX-SO-LAB', 21);
INSERT INTO pelayananpasienpetugas_t (norec, pelayananpasien, objectpegawaifk) VALUES
  ('DEMO-EX-PPP-1', 'DEMO-EX-PP-R1', 20503), ('DEMO-EX-PPP-2', 'DEMO-EX-PP-R2', 20503),
  ('DEMO-EX-PPP-3', 'DEMO-EX-PP-R3', 20503);
INSERT INTO hasilradiologi_t (norec, noregristrasifk, pelayananpasienfk, tanggal, pegawaifk, keterangan) VALUES
  ('DEMO-EX-HR-1', 'DEMO-EX-PD-1', 'DEMO-EX-PP-R1', '2024-05-20 11:15', 20501,
   'Cor: besar dan bentuk normal~Pulmo: tampak infiltrat di parahiler kanan~Kesan: pneumonia'),
  ('DEMO-EX-HR-2', 'DEMO-EX-PD-1', 'DEMO-EX-PP-R2', '2024-05-20 11:20', 20501,
   'Sinus kostofrenikus kanan tumpul~Kesan: efusi pleura kanan minimal'),
  ('DEMO-EX-HR-3', 'DEMO-EX-PD-1', 'DEMO-EX-PP-R3', '2024-05-20 11:30', 20501,
   'Distribusi udara usus normal~Tidak tampak air-fluid level'),
  ('DEMO-EX-HR-4', 'DEMO-EX-PD-1', 'DEMO-EX-PP-R4', '2024-05-21 10:00', 20501,
   'Infiltrat berkurang dibanding foto sebelumnya~Kesan: perbaikan');

-- The cytology line was paid at the laboratory's counter: its receipt names
-- the line's own key (the bill row carries the same key).
INSERT INTO strukpelayanan_t (norec, nostruk, noregistrasifk, nocmfk) VALUES
  ('DEMO-EX-PP-SIT', 'SP-2405-20501', 'DEMO-EX-PD-1', 20501);
INSERT INTO strukbuktipenerimaan_t (norec, nosbm, nostrukfk, tglsbm, totaldibayar) VALUES
  ('DEMO-EX-SBM-1', 'SBM-2405-20501', 'DEMO-EX-PP-SIT', '2024-05-20 09:50', 350000);
INSERT INTO hasilpemeriksaanlab_t (norec, noregistrasifk, pelayananpasienfk, tanggal, diagnosaklinik,
                                   keteranganklinik, makroskopik, mikroskopik, kesimpulan, anjuran, topografi,
                                   morfologi, diagnosapb, keteranganpb, pegawaifk, nomorpa) VALUES
  ('DEMO-EX-HPL-SIT', 'DEMO-EX-PD-1', 'DEMO-EX-PP-SIT', '2024-05-22 13:00', 'Efusi pleura kanan',
   'Cairan pleura 20 cc, keruh', 'Cairan kuning keruh~Volume 20 cc',
   'Sediaan hapus sel radang limfosit~Tidak tampak sel ganas', 'Efusi pleura radang kronis, negatif sel ganas',
   'Korelasi klinis', NULL, NULL, NULL, NULL, 20504, 'S/24/0117'),
  ('DEMO-EX-HPL-HIS', 'DEMO-EX-PD-1', 'DEMO-EX-PP-HIS', '2024-05-24 14:30', 'Benjolan payudara kiri',
   'Massa 2 cm, kenyal', 'Jaringan putih kenyal~Ukuran 2 x 1,5 x 1 cm',
   'Proliferasi duktus dan stroma~Tanpa atipia', 'Fibroadenoma mammae', 'Kontrol 6 bulan', 'C50.9~Mammae',
   'M9010/0', 'Fibroadenoma', 'Tepi sayatan bebas', 20504, 'H/24/0233');

-- The blood count: three items with normal values for adult women; the
-- haemoglobin lies inside its range, the leucocytes above it, the platelets
-- are not yet entered.
INSERT INTO satuanstandar_m (id, satuanstandar) VALUES (20501, 'g/dL'), (20502, '/uL');
INSERT INTO kelompokumur_m (id, kelompokumur, umurmin, umurmax) VALUES
  (20501, 'Anak', 0, 17), (20502, 'Dewasa', 18, 150);
INSERT INTO nilainormal_m (id, nilaitext, nilaimin, nilaimax) VALUES
  (20501, '12 - 16', 12, 16), (20502, '4000 - 10000', 4000, 10000), (20503, '150000 - 400000', 150000, 400000);
INSERT INTO maphasillab_m (id, produkfk, detailpemeriksaan, memohasil, nourutjenispemeriksaan, nourutdetail,
                           satuanstandarfk) VALUES
  (20501, 20512, 'Hemoglobin', NULL, 1, 1, 20501),
  (20502, 20512, 'Leukosit', 'Leukositosis ringan', 1, 2, 20502),
  (20503, 20512, 'Trombosit', NULL, 1, 3, 20502);
INSERT INTO maphasillabdetail_m (id, maphasilfk, jeniskelaminfk, kelompokumurfk, nilainormalfk) VALUES
  (20501, 20501, 2, 20502, 20501), (20502, 20502, 2, 20502, 20502), (20503, 20503, 2, 20502, 20503);
INSERT INTO hasillaboratorium_t (norec, noregistrasifk, produkfk, detailpemeriksaan, hasil, tglhasil) VALUES
  ('DEMO-EX-HL-1', 'DEMO-EX-APD-LAB', 20512, 'Hemoglobin', '13.5', '2024-05-20 10:30'),
  ('DEMO-EX-HL-2', 'DEMO-EX-APD-LAB', 20512, 'Leukosit', '12500', '2024-05-20 10:30');

-- Blood collections: by blood group and kind, and by blood product.
INSERT INTO golongandarah_m (id, golongandarah) VALUES (20501, 'A'), (20502, 'B'), (20503, 'AB'), (20504, 'O');
INSERT INTO jenisdarah_m (id, jenisdarah) VALUES (20501, 'PRC'), (20502, 'Whole Blood'), (20503, 'TC');
INSERT INTO pengambilandarah_t (norec, norec_pd, pegawaifk, produkfk, golongandarahfk, jenisdarahfk, jumlah, tglambil,
                                namapengambildarah, petugaspmi) VALUES
  ('DEMO-EX-PDR-1', 'DEMO-EX-PD-1', 20505, NULL, 20501, 20501, 2, '2024-05-20 14:45:10', 'Budi Santoso',
   'Sri Handayani'),
  ('DEMO-EX-PDR-2', 'DEMO-EX-PD-1', 20505, 20513, NULL, NULL, 1, '2024-05-21 16:05:00', 'Budi Santoso',
   'Sri Handayani');
