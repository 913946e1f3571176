-- A December 2024 period for the revenue and cash-receipt reports.
-- Id block 9500-9599, norec prefix DEMO-REV-. The fixed-id masters these
-- reports name by id (departments 16, 17, 18, 26; patient groups 1-5; payment
-- methods 1 and 2; products 395, 10013116; product groups 1-14, 25, 26; detail
-- kind 1296; positions 82, 155, 436; employee 255) are in 020_masters.sql.
--   PD-1  Monday 2 December 08:30, general patient, clinic and laboratory visits, paid in cash
--   PD-2  Wednesday 4 December 14:15, insurer patient, paid by card
--   PD-3  Saturday 7 December 10:00, BPJS patient in the ward, guarantor share
--   PD-4  Thursday 12 December 09:00, company patient, administration fee and stamp duty, unbilled
--   PD-5  Friday 13 December 11:00, general patient, a cancelled bill

INSERT INTO jenisproduk_m (id, jenisproduk, objectkelompokprodukfk) VALUES (9526, 'Konsultasi', 26),
  (9501, 'Tindakan', 1), (9503, 'Laboratorium', 3);
INSERT INTO detailjenisproduk_m (id, detailjenisproduk, objectjenisprodukfk) VALUES (9526, 'Konsultasi', 9526),
  (9501, 'Tindakan', 9501), (9503, 'Laboratorium', 9503);
INSERT INTO produk_m (id, namaproduk, objectdetailjenisprodukfk) VALUES (9501, 'Konsultasi Dokter Spesialis', 9526),
  (9502, 'EKG', 9501), (9503, 'Darah Lengkap', 9503), (9504, 'Biaya Administrasi', 1296), (9505, 'Materai', 1296);
INSERT INTO pegawai_m (id, namalengkap, nippns, objectjabatanstrukturalfk) VALUES
  (9501, 'dr. Maya Putri, Sp.PD', NULL, NULL), (9502, 'dr. Yusuf Hakim', NULL, NULL),
  (9503, 'dr. Bambang Sutrisno, M.Kes', '196804101995031001', 82),
  (9504, 'Ratna Dewi, S.E.', '197203151998032002', 155),
  (9505, 'dr. Fitri Handayani', '198001202006042001', 436),
  (9506, 'Sri Wahyuni', NULL, NULL);
INSERT INTO loginuser_s (id, namauser, objectpegawaifk) VALUES (9501, 'sri.wahyuni', 9506);
INSERT INTO ruangan_m (id, namaruangan, objectdepartemenfk) VALUES (9501, 'Poli Penyakit Dalam', 18),
  (9502, 'Laboratorium', 18), (9503, 'Ruang Mawar', 16), (9504, 'Kasir Rawat Jalan', 18),
  (9505, 'Ruang Perinatologi', 26);
INSERT INTO pasien_m (id, nocm, namapasien) VALUES (9501, '00950001', 'Agus Salim'), (9502, '00950002', 'Rina Kusuma'),
  (9503, '00950003', 'Bayu Pratama'), (9504, '00950004', 'Citra Lestari'), (9505, '00950005', 'Dedi Mulyadi');

INSERT INTO pasiendaftar_t (norec, noregistrasi, tglregistrasi, nocmfk, objectruanganlastfk,
                            objectkelompokpasienlastfk, statuspasien) VALUES
  ('DEMO-REV-PD-1', '2412009501', '2024-12-02 08:30', 9501, 9501, 1, 'BARU'),
  ('DEMO-REV-PD-2', '2412009502', '2024-12-04 14:15', 9502, 9501, 3, 'LAMA'),
  ('DEMO-REV-PD-3', '2412009503', '2024-12-07 10:00', 9503, 9503, 2, 'LAMA'),
  ('DEMO-REV-PD-4', '2412009504', '2024-12-12 09:00', 9504, 9505, 5, 'BARU'),
  ('DEMO-REV-PD-5', '2412009505', '2024-12-13 11:00', 9505, 9501, 1, 'LAMA');
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk, objectpegawaifk, tglregistrasi) VALUES
  ('DEMO-REV-APD-1', 'DEMO-REV-PD-1', 9501, 9501, '2024-12-02 08:30'),
  ('DEMO-REV-APD-1L', 'DEMO-REV-PD-1', 9502, 9502, '2024-12-02 09:15'),
  ('DEMO-REV-APD-2', 'DEMO-REV-PD-2', 9501, 9501, '2024-12-04 14:15'),
  ('DEMO-REV-APD-3', 'DEMO-REV-PD-3', 9503, 9502, '2024-12-07 10:00'),
  ('DEMO-REV-APD-4', 'DEMO-REV-PD-4', 9505, 9501, '2024-12-12 09:00'),
  ('DEMO-REV-APD-5', 'DEMO-REV-PD-5', 9501, 9502, '2024-12-13 11:00');

INSERT INTO strukbuktipenerimaan_t (norec, nosbm, tglsbm, totaldibayar, objectpegawaipenerimafk, objectruanganfk) VALUES
  ('DEMO-REV-SBM-1', 'KW2412009501', '2024-12-02 10:00', 415000, 9501, 9504),
  ('DEMO-REV-SBM-2', 'KW2412009502', '2024-12-04 15:00', 250000, 9501, 9504),
  ('DEMO-REV-SBM-3', 'KW2412009503', '2024-12-09 09:00', 0, 9501, 9504);
INSERT INTO strukbuktipenerimaancarabayar_t (norec, nosbmfk, objectcarabayarfk, totaldibayar) VALUES
  ('DEMO-REV-SBMC-1', 'DEMO-REV-SBM-1', 1, 415000), ('DEMO-REV-SBMC-2', 'DEMO-REV-SBM-2', 2, 250000),
  ('DEMO-REV-SBMC-3', 'DEMO-REV-SBM-3', 2, 0);
INSERT INTO strukpelayanan_t (norec, nostruk, noregistrasifk, nocmfk, tglstruk, totalharusdibayar, totalprekanan,
                              nosbmlastfk, statusenabled) VALUES
  ('DEMO-REV-SP-1', 'SP2412009501', 'DEMO-REV-PD-1', 9501, '2024-12-02 10:00', 415000, NULL, 'DEMO-REV-SBM-1', NULL),
  ('DEMO-REV-SP-2', 'SP2412009502', 'DEMO-REV-PD-2', 9502, '2024-12-04 15:00', 250000, NULL, 'DEMO-REV-SBM-2', NULL),
  ('DEMO-REV-SP-3', 'SP2412009503', 'DEMO-REV-PD-3', 9503, '2024-12-09 09:00', 0, 850000, 'DEMO-REV-SBM-3', NULL),
  ('DEMO-REV-SP-5', 'SP2412009505', 'DEMO-REV-PD-5', 9505, '2024-12-13 12:00', 150000, NULL, NULL, true);
UPDATE strukbuktipenerimaan_t SET nostrukfk = 'DEMO-REV-SP-' || right(norec, 1) WHERE norec LIKE 'DEMO-REV-SBM-%';

INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargajual, hargadiscount,
                               strukfk) VALUES
  ('DEMO-REV-PP-1a', 'DEMO-REV-APD-1', 395, '2024-12-02 08:35', 1, 25000, NULL, 'DEMO-REV-SP-1'),
  ('DEMO-REV-PP-1b', 'DEMO-REV-APD-1', 10013116, '2024-12-02 08:35', 1, 15000, NULL, 'DEMO-REV-SP-1'),
  ('DEMO-REV-PP-1c', 'DEMO-REV-APD-1', 9501, '2024-12-02 09:00', 1, 150000, 10000, 'DEMO-REV-SP-1'),
  ('DEMO-REV-PP-1d', 'DEMO-REV-APD-1L', 9503, '2024-12-02 09:30', 1, 235000, NULL, 'DEMO-REV-SP-1'),
  ('DEMO-REV-PP-2a', 'DEMO-REV-APD-2', 9501, '2024-12-04 14:30', 1, 150000, NULL, 'DEMO-REV-SP-2'),
  ('DEMO-REV-PP-2b', 'DEMO-REV-APD-2', 9502, '2024-12-04 14:45', 1, 100000, NULL, 'DEMO-REV-SP-2'),
  ('DEMO-REV-PP-3a', 'DEMO-REV-APD-3', 9502, '2024-12-07 11:00', 2, 175000, NULL, 'DEMO-REV-SP-3'),
  ('DEMO-REV-PP-3b', 'DEMO-REV-APD-3', 9501, '2024-12-08 09:00', 1, 500000, NULL, 'DEMO-REV-SP-3'),
  ('DEMO-REV-PP-4a', 'DEMO-REV-APD-4', 9504, '2024-12-12 09:10', 1, 25000, NULL, NULL),
  ('DEMO-REV-PP-4b', 'DEMO-REV-APD-4', 9505, '2024-12-12 09:10', 1, 10000, NULL, NULL),
  ('DEMO-REV-PP-4c', 'DEMO-REV-APD-4', 9501, '2024-12-12 09:20', 1, 250000, NULL, NULL),
  ('DEMO-REV-PP-5a', 'DEMO-REV-APD-5', 9501, '2024-12-13 11:15', 1, 150000, NULL, 'DEMO-REV-SP-5');
-- Price components: 35 the medical fee, 25 the paramedic fee.
INSERT INTO pelayananpasiendetail_t (norec, pelayananpasien, komponenhargafk, hargajual, hargadiscount, jumlah,
                                     strukfk) VALUES
  ('DEMO-REV-PPD-1c', 'DEMO-REV-PP-1c', 35, 100000, 10000, 1, 'DEMO-REV-SP-1'),
  ('DEMO-REV-PPD-1c2', 'DEMO-REV-PP-1c', 25, 20000, NULL, 1, 'DEMO-REV-SP-1'),
  ('DEMO-REV-PPD-1d', 'DEMO-REV-PP-1d', 25, 35000, NULL, 1, 'DEMO-REV-SP-1'),
  ('DEMO-REV-PPD-2a', 'DEMO-REV-PP-2a', 35, 100000, NULL, 1, 'DEMO-REV-SP-2'),
  ('DEMO-REV-PPD-2b', 'DEMO-REV-PP-2b', 25, 30000, NULL, 1, 'DEMO-REV-SP-2'),
  ('DEMO-REV-PPD-3a', 'DEMO-REV-PP-3a', 35, 80000, NULL, 2, 'DEMO-REV-SP-3'),
  ('DEMO-REV-PPD-3b', 'DEMO-REV-PP-3b', 35, 300000, NULL, 1, 'DEMO-REV-SP-3'),
  ('DEMO-REV-PPD-3c', 'DEMO-REV-PP-3b', 25, 100000, NULL, 1, 'DEMO-REV-SP-3'),
  ('DEMO-REV-PPD-4c', 'DEMO-REV-PP-4c', 35, 175000, NULL, 1, NULL),
  ('DEMO-REV-PPD-5a', 'DEMO-REV-PP-5a', 35, 100000, NULL, 1, 'DEMO-REV-SP-5');
