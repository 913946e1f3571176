-- Guarantor postings and company receivables of the finance office.
-- Id block 21000-21099, norec prefix DEMO-PT-.
--
-- Route /printvb/Piutang:
--   PST2412000001  posting of 10 December 2024 for PT Asuransi Sejahtera
--                  Mandiri: three verified guarantor bills (425,000.00,
--                  375,250.50 and 300,000.00; the first has four service
--                  lines) and one unverified bill (200,000.00, left out).
--                  Total 1,100,250.50, stamp duty 6000, grand total
--                  1,106,250 (the half goes to the even neighbour):
--                  cetak-kwitansiPiutang=&a=PST2412000001&b=Sri%20Wahyuni&c=false
--                  cetak-LaporanTagihanPenjamin=&a=PST2412000001&b=Sri%20Wahyuni&c=false
--                  cetak-LaporanTagihanPenjaminSurat=&a=PST2412000001&b=&c=false
--   PST2501000001  posting of 6 January 2025 for PT Tambang Batu Hijau: one
--                  bill of 250,000.00 (stamp duty 3000).
--   2412210001     registration with a guarantor share of 425,000.00:
--                  cetak-kwitansiPiutangPasien=&a=2412210001&b=false
--                  cetak-LaporanTagihanSuratPasien=&a=2412210001&b=false
--   Company payments (transaction group 76): 200,000 on 20 December 2024,
--   100,000 on 2 January 2025 and 50,000 on 20 January 2025; a co-payment of
--   group 1 on 5 December 2024 shows on the card only:
--                  cetak-KartuPiutangPerusahaan=&a=21001&b=Sri%20Wahyuni&c=false
--                  cetak-KartuPiutangPerusahaanDetail=&a=2024-12-01&b=2025-01-31&c=&d=&e=Sri&f=false
--                  cetak-RekapKartuPiutangPerusahaan=&a=2024-12-01&b=2025-01-31&c=&d=&e=Sri&f=false
--                  cetak-DaftarPembayaranPiutangPerusahaan=&a=PST2412000001&b=Sri&c=false
--                  cetak-DaftarPembayaranPiutangPerusahaanPeriode=&a=2024-12-01&b=2025-01-31&c=&d=&e=Sri&f=false
--                  cetak-DaftarRekapPembayaranPiutangPerusahaanPeriode=&a=2024-12-01&b=2025-01-31&c=&d=Sri&e=false
--                  cetak-transaksipiutangperusahaan=&a=2024-12-01&b=2025-01-31&c=&d=&e=Sri&f=false
--   PST2502000001  posting of 10 February 2025 for PT Mitra Sehat Abadi (21003):
--                  one bill of two equal consultations of 150,000.00, which the
--                  listing shows as one row of 300,000.00 (stamp duty 3000), and
--                  two payments on it (100,000 and 50,000), so the card's balance
--                  in words is 150,000, however many receipts the bill has:
--                  cetak-LaporanTagihanPenjamin=&a=PST2502000001&b=Sri&c=false
--                  cetak-KartuPiutangPerusahaan=&a=21003&b=Sri&c=false

-- --- companies, the poster, patients, products ------------------------------------------------
INSERT INTO rekanan_m (id, namarekanan, alamatlengkap) VALUES
  (21001, 'PT Asuransi Sejahtera Mandiri', 'Jl. Sudirman Kav. 21, Jakarta'),
  (21002, 'PT Tambang Batu Hijau', 'Jl. Raya Industri No. 8, Lembah Hijau');
INSERT INTO pegawai_m (id, namalengkap) VALUES (21001, 'Sri Wahyuni, S.E.');
INSERT INTO loginuser_s (id, namauser, objectpegawaifk) VALUES (21001, 'sri.piutang', 21001);
INSERT INTO pasien_m (id, nocm, namapasien) VALUES
  (21001, '21000001', 'Bagus Santoso'), (21002, '21000002', 'Ratna Dewi'), (21003, '21000003', 'Joko Prasetyo'),
  (21004, '21000004', 'Maya Anggraini');
-- A consultation (group 26), a procedure (group 1) and a prescription (kind 474).
INSERT INTO jenisproduk_m (id, jenisproduk, objectkelompokprodukfk) VALUES
  (21001, 'Konsultasi', 26), (21002, 'Tindakan', 1);
INSERT INTO detailjenisproduk_m (id, detailjenisproduk, objectjenisprodukfk) VALUES
  (21001, 'Konsultasi Spesialis', 21001), (21002, 'Tindakan Diagnostik', 21002);
INSERT INTO produk_m (id, namaproduk, objectdetailjenisprodukfk) VALUES
  (21001, 'Konsultasi Spesialis Penyakit Dalam', 21001), (21002, 'Pemeriksaan EKG', 21002),
  (21003, 'Resep Obat Pulang', 474);

-- --- registrations, visits, bills and their lines -------------------------------------------------
INSERT INTO pasiendaftar_t (norec, noregistrasi, tglregistrasi, nocmfk, objectruanganlastfk,
                            objectkelompokpasienlastfk, objectrekananfk) VALUES
  ('DEMO-PT-PD-1', '2412210001', '2024-12-02 08:30', 21001, 1003, 5, 21001),
  ('DEMO-PT-PD-2', '2412210002', '2024-12-05 09:15', 21002, 1001, 3, 21001),
  ('DEMO-PT-PD-3', '2412210003', '2024-12-08 10:00', 21003, 1003, 5, 21001),
  ('DEMO-PT-PD-4', '2412210004', '2024-12-09 11:00', 21001, 1003, 5, 21001),
  ('DEMO-PT-PD-5', '2501210001', '2025-01-03 08:00', 21004, 1003, 5, 21002);
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk) VALUES
  ('DEMO-PT-APD-1', 'DEMO-PT-PD-1', 1003), ('DEMO-PT-APD-2', 'DEMO-PT-PD-2', 1001),
  ('DEMO-PT-APD-3', 'DEMO-PT-PD-3', 1003), ('DEMO-PT-APD-4', 'DEMO-PT-PD-4', 1003),
  ('DEMO-PT-APD-5', 'DEMO-PT-PD-5', 1003);
INSERT INTO strukpelayanan_t (norec, nostruk, noregistrasifk, nocmfk, objectruanganfk, tglstruk,
                              totalharusdibayar, totalprekanan) VALUES
  ('DEMO-PT-SP-1', 'SP2412-21001', 'DEMO-PT-PD-1', 21001, 1003, '2024-12-02 12:00', 425000, 425000),
  ('DEMO-PT-SP-2', 'SP2412-21002', 'DEMO-PT-PD-2', 21002, 1001, '2024-12-07 10:00', 400250.50, 375250.50),
  ('DEMO-PT-SP-3', 'SP2412-21003', 'DEMO-PT-PD-3', 21003, 1003, '2024-12-08 13:00', 300000, 300000),
  ('DEMO-PT-SP-4', 'SP2412-21004', 'DEMO-PT-PD-4', 21001, 1003, '2024-12-09 14:00', 200000, 200000),
  ('DEMO-PT-SP-5', 'SP2501-21001', 'DEMO-PT-PD-5', 21004, 1003, '2025-01-03 11:00', 250000, 250000);
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargajual, hargadiscount, strukfk) VALUES
  ('DEMO-PT-PP-1', 'DEMO-PT-APD-1', 395, '2024-12-02 08:35', 1, 50000, 0, 'DEMO-PT-SP-1'),
  ('DEMO-PT-PP-2', 'DEMO-PT-APD-1', 21001, '2024-12-02 09:00', 1, 150000, 0, 'DEMO-PT-SP-1'),
  ('DEMO-PT-PP-3', 'DEMO-PT-APD-1', 21002, '2024-12-02 09:30', 1, 125000, 0, 'DEMO-PT-SP-1'),
  ('DEMO-PT-PP-4', 'DEMO-PT-APD-1', 21003, '2024-12-02 10:00', 1, 100000, 0, 'DEMO-PT-SP-1'),
  ('DEMO-PT-PP-5', 'DEMO-PT-APD-2', 395, '2024-12-05 09:20', 1, 50000, 0, 'DEMO-PT-SP-2'),
  ('DEMO-PT-PP-6', 'DEMO-PT-APD-2', 21002, '2024-12-06 10:00', 2, 175125.25, 12500, 'DEMO-PT-SP-2'),
  ('DEMO-PT-PP-7', 'DEMO-PT-APD-3', 21001, '2024-12-08 10:10', 1, 150000, 0, 'DEMO-PT-SP-3'),
  ('DEMO-PT-PP-8', 'DEMO-PT-APD-3', 21002, '2024-12-08 10:40', 1, 150000, 0, 'DEMO-PT-SP-3'),
  ('DEMO-PT-PP-9', 'DEMO-PT-APD-4', 21002, '2024-12-09 11:10', 1, 200000, 0, 'DEMO-PT-SP-4'),
  ('DEMO-PT-PP-10', 'DEMO-PT-APD-5', 395, '2025-01-03 08:05', 1, 25000, 0, 'DEMO-PT-SP-5'),
  ('DEMO-PT-PP-11', 'DEMO-PT-APD-5', 10013116, '2025-01-03 08:06', 1, 25000, 0, 'DEMO-PT-SP-5'),
  ('DEMO-PT-PP-12', 'DEMO-PT-APD-5', 21001, '2025-01-03 09:00', 1, 200000, 0, 'DEMO-PT-SP-5');

-- --- the guarantor bills and their postings ----------------------------------------------------
INSERT INTO strukpelayananpenjamin_t (norec, nostrukfk, kdrekananpenjamin, totalppenjamin, totalharusdibayar,
                                      totalsudahdibayar, totalbiaya, noverifikasi) VALUES
  ('DEMO-PT-SPP-1', 'DEMO-PT-SP-1', 21001, 425000, 425000, 200000, 425000, 'VER-2412-001'),
  ('DEMO-PT-SPP-2', 'DEMO-PT-SP-2', 21001, 375250.50, 375250.50, 0, 400250.50, 'VER-2412-002'),
  ('DEMO-PT-SPP-3', 'DEMO-PT-SP-3', 21001, 300000, 300000, 100000, 300000, 'VER-2412-003'),
  ('DEMO-PT-SPP-4', 'DEMO-PT-SP-4', 21001, 200000, 200000, 0, 200000, NULL),
  ('DEMO-PT-SPP-5', 'DEMO-PT-SP-5', 21002, 250000, 250000, 50000, 250000, 'VER-2501-001');
INSERT INTO strukposting_t (norec, noposting, tglposting, keteranganlainnya, kdhistorylogins) VALUES
  ('DEMO-PT-STP-1', 'PST2412000001', '2024-12-10 10:00', 'Tagihan Desember 2024 PT Asuransi Sejahtera Mandiri', 21001),
  ('DEMO-PT-STP-2', 'PST2501000001', '2025-01-06 09:00', 'Tagihan Januari 2025 PT Tambang Batu Hijau', 21001);
INSERT INTO postinghutangpiutang_t (norec, noposting, nostrukfk) VALUES
  ('DEMO-PT-PHP-1', 'PST2412000001', 'DEMO-PT-SPP-1'),
  ('DEMO-PT-PHP-2', 'PST2412000001', 'DEMO-PT-SPP-2'),
  ('DEMO-PT-PHP-3', 'PST2412000001', 'DEMO-PT-SPP-3'),
  ('DEMO-PT-PHP-4', 'PST2412000001', 'DEMO-PT-SPP-4'),
  ('DEMO-PT-PHP-5', 'PST2501000001', 'DEMO-PT-SPP-5');

-- --- payments ---------------------------------------------------------------------------------------
INSERT INTO strukbuktipenerimaan_t (norec, nosbm, nostrukfk, tglsbm, totaldibayar, keteranganlainnya,
                                    objectkelompoktransaksifk) VALUES
  ('DEMO-PT-SBM-1', 'SBM2412-21001', 'DEMO-PT-SP-1', '2024-12-20 10:00', 200000,
   'Pembayaran piutang PST2412000001 tahap 1', 76),
  ('DEMO-PT-SBM-2', 'SBM2501-21001', 'DEMO-PT-SP-3', '2025-01-02 11:00', 100000,
   'Pembayaran piutang PST2412000001 tahap 2', 76),
  ('DEMO-PT-SBM-3', 'SBM2501-21002', 'DEMO-PT-SP-5', '2025-01-20 09:30', 50000,
   'Pembayaran piutang PST2501000001', 76),
  ('DEMO-PT-SBM-4', 'SBM2412-21002', 'DEMO-PT-SP-2', '2024-12-05 12:00', 25000, 'Iur biaya pasien', 1);

-- --- February 2025: equal lines of one bill and two payments on it ------------------------------
INSERT INTO rekanan_m (id, namarekanan, alamatlengkap) VALUES
  (21003, 'PT Mitra Sehat Abadi', 'Jl. Asia Afrika No. 3, Lembah Hijau');
INSERT INTO pasien_m (id, nocm, namapasien) VALUES (21005, '21000005', 'Dimas Pratama');
INSERT INTO pasiendaftar_t (norec, noregistrasi, tglregistrasi, nocmfk, objectruanganlastfk,
                            objectkelompokpasienlastfk, objectrekananfk) VALUES
  ('DEMO-PT-PD-6', '2502210001', '2025-02-03 08:00', 21005, 1003, 5, 21003);
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk) VALUES
  ('DEMO-PT-APD-6', 'DEMO-PT-PD-6', 1003);
INSERT INTO strukpelayanan_t (norec, nostruk, noregistrasifk, nocmfk, objectruanganfk, tglstruk,
                              totalharusdibayar, totalprekanan) VALUES
  ('DEMO-PT-SP-6', 'SP2502-21001', 'DEMO-PT-PD-6', 21005, 1003, '2025-02-03 12:00', 300000, 300000);
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargajual, hargadiscount, strukfk) VALUES
  ('DEMO-PT-PP-13', 'DEMO-PT-APD-6', 21001, '2025-02-03 09:00', 1, 150000, 0, 'DEMO-PT-SP-6'),
  ('DEMO-PT-PP-14', 'DEMO-PT-APD-6', 21001, '2025-02-03 09:00', 1, 150000, 0, 'DEMO-PT-SP-6');
INSERT INTO strukpelayananpenjamin_t (norec, nostrukfk, kdrekananpenjamin, totalppenjamin, totalharusdibayar,
                                      totalsudahdibayar, totalbiaya, noverifikasi) VALUES
  ('DEMO-PT-SPP-6', 'DEMO-PT-SP-6', 21003, 300000, 300000, 150000, 300000, 'VER-2502-001');
INSERT INTO strukposting_t (norec, noposting, tglposting, keteranganlainnya, kdhistorylogins) VALUES
  ('DEMO-PT-STP-3', 'PST2502000001', '2025-02-10 10:00', 'Tagihan Februari 2025 PT Mitra Sehat Abadi', 21001);
INSERT INTO postinghutangpiutang_t (norec, noposting, nostrukfk) VALUES
  ('DEMO-PT-PHP-6', 'PST2502000001', 'DEMO-PT-SPP-6');
INSERT INTO strukbuktipenerimaan_t (norec, nosbm, nostrukfk, tglsbm, totaldibayar, keteranganlainnya,
                                    objectkelompoktransaksifk) VALUES
  ('DEMO-PT-SBM-5', 'SBM2502-21001', 'DEMO-PT-SP-6', '2025-02-20 10:00', 100000,
   'Pembayaran piutang PST2502000001 tahap 1', 76),
  ('DEMO-PT-SBM-6', 'SBM2502-21002', 'DEMO-PT-SP-6', '2025-02-25 10:00', 50000,
   'Pembayaran piutang PST2502000001 tahap 2', 76);
