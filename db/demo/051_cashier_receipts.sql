-- December 2024 at the cashiers' end of shift and the finance office's daily
-- close: receipts of two cashiers, sales without a registration, discharged
-- inpatients with deposits, inpatients still in care, and one extract of
-- each table the hospital's back end prepares for the cash book, the count
-- minutes and the discharged-patient report.
-- Id block 9800-9899, norec prefix DEMO-REC-. Cashiers: Sri Wahyuni (employee
-- 9506, login 9501, of the revenue demo) and Budi Santoso (9801, login 9801).
--   PD-1  3 Dec, general: registration fee, consultation, procedure; Sri, cash 150,000
--   PD-2  5 Dec, general: Budi, 120,000 cash + 80,000 card on one receipt
--   PD-3  9 Dec, company group 5: guarantor share 250,000; Budi, card 50,000
--   OB / NL  an over-the-counter sale (Sri, cash) and a laundry sale (Budi, card)
--   PD-4, PD-5  discharged from Melati (16) and ICU (35) with deposits
--   PD-6, PD-7  still in care, registered 4 days and 1 day before the demo is loaded

UPDATE pegawai_m SET namaexternal = 'Sri Wahyuni' WHERE id = 9506 AND namaexternal IS NULL;
UPDATE loginuser_s SET namaexternal = 'Sri Wahyuni (Kasir RJ)' WHERE id = 9501 AND namaexternal IS NULL;
INSERT INTO pegawai_m (id, namalengkap, namaexternal) VALUES (9801, 'Budi Santoso', 'Budi Santoso'),
  (9802, 'dr. Laila Sari', 'dr. Laila Sari');
INSERT INTO loginuser_s (id, namauser, namaexternal, objectpegawaifk) VALUES
  (9801, 'budi.santoso', 'Budi Santoso (Kasir RJ)', 9801);

INSERT INTO jenisproduk_m (id, jenisproduk, objectkelompokprodukfk) VALUES (9801, 'Konsultasi Poli', 26),
  (9802, 'Tindakan Poli', 3), (9803, 'Obat Bebas', 24), (9804, 'Cuci Linen', 20);
INSERT INTO detailjenisproduk_m (id, detailjenisproduk, objectjenisprodukfk) VALUES (9801, 'Konsultasi Poli', 9801),
  (9802, 'Tindakan Poli', 9802), (9803, 'Obat Bebas', 9803), (9804, 'Cuci Linen', 9804);
INSERT INTO produk_m (id, namaproduk, objectdetailjenisprodukfk) VALUES (9801, 'Konsultasi Dokter Umum', 9801),
  (9802, 'Nebulizer', 9802), (9803, 'Amoxicillin 500 mg', 9803), (9804, 'Cuci Linen per kg', 9804);

INSERT INTO pasien_m (id, nocm, namapasien) VALUES (9801, '00980001', 'Andi Wijaya'), (9802, '00980002', 'Siti Aminah'),
  (9803, '00980003', 'Hendra Kurnia'), (9804, '00980004', 'Lina Marlina'), (9805, '00980005', 'Joko Susilo'),
  (9806, '00980006', 'Maria Ulfa'), (9807, '00980007', 'Rudi Hartono');

INSERT INTO pasiendaftar_t (norec, noregistrasi, tglregistrasi, tglpulang, nocmfk, objectruanganlastfk,
                            objectkelompokpasienlastfk, objectpegawaifk, objectkelasfk, objectrekananfk) VALUES
  ('DEMO-REC-PD-1', '2412009801', '2024-12-03 08:00', NULL, 9801, 1003, 1, 9501, NULL, NULL),
  ('DEMO-REC-PD-2', '2412009802', '2024-12-05 10:00', NULL, 9802, 1003, 1, 9802, NULL, NULL),
  ('DEMO-REC-PD-3', '2412009803', '2024-12-09 09:30', NULL, 9803, 1003, 5, 9802, NULL, NULL),
  ('DEMO-REC-PD-4', '2412009804', '2024-12-02 14:00', '2024-12-06 10:00', 9804, 1002, 1, 9501, 1001, NULL),
  ('DEMO-REC-PD-5', '2412009805', '2024-12-12 20:00', '2024-12-18 11:00', 9805, 1007, 3, 9501, 1004, 1001),
  ('DEMO-REC-PD-6', '2412009806', current_date - 4 + time '09:00', NULL, 9806, 1002, 1, 9501, 1002, NULL),
  ('DEMO-REC-PD-7', '2412009807', current_date - 1 + time '15:00', NULL, 9807, 1007, 5, 9802, NULL, 1001);
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk, objectpegawaifk) VALUES
  ('DEMO-REC-APD-1', 'DEMO-REC-PD-1', 1003, 9501), ('DEMO-REC-APD-2', 'DEMO-REC-PD-2', 1003, 9802),
  ('DEMO-REC-APD-3', 'DEMO-REC-PD-3', 1003, 9802), ('DEMO-REC-APD-4', 'DEMO-REC-PD-4', 1002, 9501),
  ('DEMO-REC-APD-5', 'DEMO-REC-PD-5', 1007, 9501), ('DEMO-REC-APD-6', 'DEMO-REC-PD-6', 1002, 9501),
  ('DEMO-REC-APD-7', 'DEMO-REC-PD-7', 1007, 9802);

INSERT INTO strukpelayanan_t (norec, nostruk, noregistrasifk, nocmfk, namapasien_klien, tglstruk, totalharusdibayar,
                              totalprekanan, nosbmlastfk) VALUES
  ('DEMO-REC-SP-1', 'SP2412009801', 'DEMO-REC-PD-1', 9801, NULL, '2024-12-03 09:00', 150000, NULL, 'DEMO-REC-SBM-1'),
  ('DEMO-REC-SP-2', 'SP2412009802', 'DEMO-REC-PD-2', 9802, NULL, '2024-12-05 11:00', 200000, NULL, 'DEMO-REC-SBM-2'),
  ('DEMO-REC-SP-3', 'SP2412009803', 'DEMO-REC-PD-3', 9803, NULL, '2024-12-09 10:30', 300000, 250000,
   'DEMO-REC-SBM-3'),
  ('DEMO-REC-SP-OB', 'OB2412009801', NULL, NULL, 'Hartono', '2024-12-10 13:00', 45000, NULL, 'DEMO-REC-SBM-OB'),
  ('DEMO-REC-SP-NL', 'NL2412009801', NULL, NULL, 'Ruang Melati', '2024-12-11 08:30', 60000, NULL,
   'DEMO-REC-SBM-NL');
INSERT INTO strukbuktipenerimaan_t (norec, nosbm, nostrukfk, tglsbm, totaldibayar, objectpegawaipenerimafk) VALUES
  ('DEMO-REC-SBM-1', 'KW2412009801', 'DEMO-REC-SP-1', '2024-12-03 09:00', 150000, 9501),
  ('DEMO-REC-SBM-2', 'KW2412009802', 'DEMO-REC-SP-2', '2024-12-05 11:00', 200000, 9801),
  ('DEMO-REC-SBM-3', 'KW2412009803', 'DEMO-REC-SP-3', '2024-12-09 10:30', 50000, 9801),
  ('DEMO-REC-SBM-OB', 'KW2412009804', 'DEMO-REC-SP-OB', '2024-12-10 13:00', 45000, 9501),
  ('DEMO-REC-SBM-NL', 'KW2412009805', 'DEMO-REC-SP-NL', '2024-12-11 08:30', 60000, 9801);
INSERT INTO strukbuktipenerimaancarabayar_t (norec, nosbmfk, objectcarabayarfk, totaldibayar) VALUES
  ('DEMO-REC-SBMC-1', 'DEMO-REC-SBM-1', 1, 150000),
  ('DEMO-REC-SBMC-2T', 'DEMO-REC-SBM-2', 1, 120000), ('DEMO-REC-SBMC-2K', 'DEMO-REC-SBM-2', 2, 80000),
  ('DEMO-REC-SBMC-3', 'DEMO-REC-SBM-3', 2, 50000), ('DEMO-REC-SBMC-OB', 'DEMO-REC-SBM-OB', 1, 45000),
  ('DEMO-REC-SBMC-NL', 'DEMO-REC-SBM-NL', 2, 60000);
INSERT INTO strukpelayananpenjamin_t (norec, nostrukfk, kdrekananpenjamin, totalppenjamin, totalharusdibayar,
                                      totalsudahdibayar, totalbiaya, noverifikasi) VALUES
  ('DEMO-REC-SPP-3', 'DEMO-REC-SP-3', 1001, 250000, 300000, 50000, 300000, 'VER-2412-9803');
INSERT INTO strukpelayanandetail_t (norec, nostrukfk, objectprodukfk, qtyproduk, hargasatuan) VALUES
  ('DEMO-REC-SPD-OB', 'DEMO-REC-SP-OB', 9803, 3, 15000), ('DEMO-REC-SPD-NL', 'DEMO-REC-SP-NL', 9804, 12, 5000);

INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargajual, harganetto,
                               hargadiscount, jasa, strukfk) VALUES
  ('DEMO-REC-PP-1A', 'DEMO-REC-APD-1', 33625, '2024-12-03 08:05', 1, 25000, 25000, 0, NULL, 'DEMO-REC-SP-1'),
  ('DEMO-REC-PP-1B', 'DEMO-REC-APD-1', 28343, '2024-12-03 08:30', 1, 75000, 75000, 0, NULL, 'DEMO-REC-SP-1'),
  ('DEMO-REC-PP-1C', 'DEMO-REC-APD-1', 9802, '2024-12-03 08:45', 1, 50000, 50000, 0, NULL, 'DEMO-REC-SP-1'),
  ('DEMO-REC-PP-2A', 'DEMO-REC-APD-2', 9801, '2024-12-05 10:15', 1, 100000, 100000, 0, NULL, 'DEMO-REC-SP-2'),
  ('DEMO-REC-PP-2B', 'DEMO-REC-APD-2', 9802, '2024-12-05 10:40', 2, 50000, 50000, 0, NULL, 'DEMO-REC-SP-2'),
  ('DEMO-REC-PP-3A', 'DEMO-REC-APD-3', 9802, '2024-12-09 10:00', 1, 300000, 300000, 0, NULL, 'DEMO-REC-SP-3'),
  ('DEMO-REC-PP-4A', 'DEMO-REC-APD-4', 402611, '2024-12-02 15:00', 1, 1000000, NULL, NULL, NULL, NULL),
  ('DEMO-REC-PP-4B', 'DEMO-REC-APD-4', 402611, '2024-12-04 09:00', 1, 500000, NULL, NULL, NULL, NULL),
  ('DEMO-REC-PP-4C', 'DEMO-REC-APD-4', 9802, '2024-12-03 09:00', 1, 800000, NULL, 0, NULL, NULL),
  ('DEMO-REC-PP-5A', 'DEMO-REC-APD-5', 402611, '2024-12-12 21:00', 1, 2000000, NULL, NULL, NULL, NULL),
  ('DEMO-REC-PP-6A', 'DEMO-REC-APD-6', 9802, current_date - 3 + time '10:00', 1, 1250000, NULL, 25000, 0, NULL),
  ('DEMO-REC-PP-6B', 'DEMO-REC-APD-6', 402611, current_date - 4 + time '09:30', 1, 500000, NULL, NULL, NULL, NULL),
  ('DEMO-REC-PP-7A', 'DEMO-REC-APD-7', 9802, current_date - 1 + time '16:00', 2, 150000, NULL, 0, 10000, NULL);

INSERT INTO tempbukukasumum_t (norec, idbukukasumum, nobukti, tglpenerimaan, kdperkiraan, namaperkiraan,
                               kettransaksi, debit, kredit, saldo, saldoawal, saldoakhir) VALUES
  ('DEMO-REC-BKU-1', 9801, 'BKM-2412-001', '2024-12-03', '1.1.01.01', 'Kas Penerimaan',
   'Setoran kasir rawat jalan', 150000, 0, 5150000, 5000000, 5125000),
  ('DEMO-REC-BKU-2', 9801, 'BKM-2412-002', '2024-12-05', '1.1.01.01', 'Kas Penerimaan',
   'Setoran kasir rawat jalan', 120000, 0, 5270000, 5000000, 5125000),
  ('DEMO-REC-BKU-3', 9801, 'BKK-2412-001', '2024-12-05', '1.1.01.02', 'Kas di Bank',
   'Penyetoran ke bank', 0, 145000, 5125000, 5000000, 5125000);
INSERT INTO temp_ba_kasbank_t (norec, idtempberita, jenis, penerimaan, pengeluaran, jumlah, saldoawal, saldoakhir)
VALUES
  ('DEMO-REC-BA-1', 9801, 'kas', 270000, 145000, 5270000, 5000000, 5125000),
  ('DEMO-REC-BA-2', 9801, 'bank', 145000, 0, 12145000, 12000000, 12145000);
INSERT INTO temp_lampiranba_kasbank_t (norec, idtemplampiran, pecahan100k, pecahan50k, pecahan20k, pecahan10k,
                                       pecahan5k, pecahan2k, pecahan1k, pecahan500, pecahan200, pecahan100,
                                       bribank, depositobank, terbilangbank) VALUES
  ('DEMO-REC-LA-1', 9801, 4800000, 250000, 60000, 10000, 5000, 0, 0, 0, 0, 0, 12145000, 0,
   'dua belas juta seratus empat puluh lima ribu rupiah');
INSERT INTO templaporanpasienpulang_t (norec, idlappulang, nosep, tglregistrasi, tglpulang, nodaftar, namapasien,
                                       namaruangan, kelompokpasien, namakelas, nobilling, totalresep, jumlahbiaya,
                                       jumlahdeposit, diskon, totalppenjamin, totalharusbayar, pendapatanlainlain,
                                       namarekanan, inap) VALUES
  ('DEMO-REC-LP-1', 9801, NULL, '2024-12-02 14:00', '2024-12-06 10:00', '00980004 / 2412009804', 'LINA MARLINA',
   'Melati', 'Umum/Pribadi', 'Kelas I', '2412009804', 0, 800000, 1500000, 0, 0, 0, 0, '-', 'Y'),
  ('DEMO-REC-LP-2', 9801, '0301R0011224V009805', '2024-12-12 20:00', '2024-12-18 11:00', '00980005 / 2412009805',
   'JOKO SUSILO', 'ICU', 'Perusahaan', 'VIP', '2412009805', 350000, 4200000, 2000000, 0, 2200000, 0, 0,
   'BPJS Kesehatan', 'Y');
