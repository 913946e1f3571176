-- Demo rows for the pharmacy's period reports, ids from 20300 to 20399 and
-- norecs beginning DEMO-FR- (clear of the other demo files). One December
-- 2024 of the pharmacy: every report action of "\printvb\farmasi" prints
-- them with a=2024-12-01 00:00, b=2024-12-31 23:59 and the other values
-- empty, for instance
--   farmasi?cetak-RekapPenjualanHarian=apt.rina&a=2024-12-01%2000:00&b=2024-12-31%2023:59&c=&d=&e=&f=false
--   farmasi?cetak-RekapPenjualanKaryawan=apt.rina&a=2024-12-01&b=2024-12-31&c=&d=&e=&f=Karyawan&g=true
--   farmasi?cetak-RekapReturObat=x&a=2024-12-01&b=2024-12-31&c=apt.rina&d=true
-- Prescriptions DEMO-FR-SR-1..4 in the rooms 20301 and 20302, patient groups
-- 1 (paid), 2, 3 and 5; walk-in, patient and employee "OB" sales, one of them
-- with the consumable 20304 (detail kind 1518); an enabled return
-- DEMO-FR-RT-1 and a disabled one DEMO-FR-RT-2. Patient groups, sexes,
-- departments, the visit rooms 1001 and 1003, the detail kinds 474, 1518 and
-- 1519 and the packaging kinds are the shared masters of 020_masters.sql.

INSERT INTO pegawai_m (id, namalengkap) VALUES
  (20301, 'dr. Wulan Sari, Sp.PD'), (20302, 'dr. Arif Budiman'), (20303, 'Apt. Rina Kusuma'),
  (20304, 'Dewi Lestari (Kasir Farmasi)');
INSERT INTO loginuser_s (id, namauser, objectpegawaifk) VALUES (20301, 'dewi.kasirfarmasi', 20304);
INSERT INTO ruangan_m (id, namaruangan, objectdepartemenfk) VALUES
  (20301, 'Depo Farmasi Rawat Jalan', NULL), (20302, 'Depo Farmasi Rawat Inap', NULL);
INSERT INTO satuanstandar_m (id, satuanstandar) VALUES (20301, 'Tablet'), (20302, 'Botol'), (20303, 'Pcs');
INSERT INTO jenisracikan_m (id, jenisracikan) VALUES (20301, 'Puyer');
INSERT INTO produk_m (id, namaproduk, objectdetailjenisprodukfk, kdproduk, objectsatuanstandarfk) VALUES
  (20301, 'Paracetamol 500 mg', 474, 'OBT-20301', 20301),
  (20302, 'Amoxicillin 500 mg', 474, 'OBT-20302', 20301),
  (20303, 'Sirup OBH 100 ml', NULL, 'OBT-20303', 20302),
  (20304, 'Spuit 3 ml', 1518, 'BHP-20304', 20303),
  (20305, 'Kasa Steril 16 x 16', 1519, 'BHP-20305', 20303);

-- Sri: one address; Budi: two; Tono: none; Maya: a company's employee.
INSERT INTO pasien_m (id, nocm, namapasien, tgllahir, objectjeniskelaminfk, namaibu) VALUES
  (20301, '00203001', 'Sri Rahayu', '1985-12-31', 2, 'Siti Aminah'),
  (20302, '00203002', 'Budi Santoso', '1970-05-02', 1, 'Ratna'),
  (20303, '00203003', 'Tono Wijaya', '1992-07-17', 1, NULL),
  (20304, '00203004', 'Maya Lestari', '1999-01-20', 2, 'Yuni');
INSERT INTO alamat_m (id, nocmfk, alamatlengkap) VALUES
  (20301, 20301, 'Jl. Melati 5, Sekar Wangi'), (20302, 20302, 'Jl. Cempaka 8, Sekar Wangi'),
  (20303, 20302, 'Jl. Cempaka 10, Sekar Wangi');

-- The last payment receipt of Sri's registration and of two sales.
INSERT INTO strukbuktipenerimaan_t (norec, nosbm, tglsbm, totaldibayar, objectpegawaipenerimafk) VALUES
  ('DEMO-FR-SBM-1', 'SBM/2412/20301', '2024-12-02 11:00', 62000, 20301),
  ('DEMO-FR-SBM-2', 'SBM/2412/20302', '2024-12-03 09:10', 17500, 20301),
  ('DEMO-FR-SBM-3', 'SBM/2412/20303', '2024-12-20 16:00', 9000, 20301);

INSERT INTO pasiendaftar_t (norec, noregistrasi, tglregistrasi, nocmfk, objectruanganlastfk,
                            objectkelompokpasienlastfk, nosbmlastfk) VALUES
  ('DEMO-FR-PD-1', '2412020301', '2024-12-02 08:00', 20301, 1003, 1, 'DEMO-FR-SBM-1'),
  ('DEMO-FR-PD-2', '2412020302', '2024-12-05 08:30', 20302, 1003, 2, NULL),
  ('DEMO-FR-PD-3', '2412020303', '2024-12-10 19:00', 20303, 1001, 3, NULL),
  ('DEMO-FR-PD-4', '2412020304', '2024-12-31 20:00', 20304, 1003, 5, NULL);
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk, objectpegawaifk) VALUES
  ('DEMO-FR-APD-1', 'DEMO-FR-PD-1', 1003, 20301), ('DEMO-FR-APD-2', 'DEMO-FR-PD-2', 1003, 20301),
  ('DEMO-FR-APD-3', 'DEMO-FR-PD-3', 1001, 20302), ('DEMO-FR-APD-4', 'DEMO-FR-PD-4', 1003, 20302);

-- Billing records of the prescriptions' items (no "OB" numbers: never a sale of the reports).
INSERT INTO strukpelayanan_t (norec, nostruk, tglstruk, totalharusdibayar, totalprekanan) VALUES
  ('DEMO-FR-BILL-1', 'BL2412020301', '2024-12-02 10:30', 62000, 0),
  ('DEMO-FR-BILL-2', 'BL2412020302', '2024-12-05 10:00', 45000, 40000),
  ('DEMO-FR-BILL-3', 'BL2412020303', '2024-12-10 21:00', 30000, 0),
  ('DEMO-FR-BILL-3B', 'BL2412020313', '2024-12-11 08:00', 12000, 0),
  ('DEMO-FR-BILL-4', 'BL2412020304', '2024-12-31 23:50', 24000, 0);

INSERT INTO strukresep_t (norec, noresep, tglresep, ruanganfk, penulisresepfk, pasienfk) VALUES
  ('DEMO-FR-SR-1', 'R/2412/20301', '2024-12-02 10:00', 20301, 20301, 'DEMO-FR-APD-1'),
  ('DEMO-FR-SR-2', 'R/2412/20302', '2024-12-05 09:45', 20301, 20301, 'DEMO-FR-APD-2'),
  ('DEMO-FR-SR-3', 'R/2412/20303', '2024-12-10 20:15', 20302, 20302, 'DEMO-FR-APD-3'),
  ('DEMO-FR-SR-4', 'R/2412/20304', '2024-12-31 23:59:30', 20301, 20302, 'DEMO-FR-APD-4');
INSERT INTO pelayananpasien_t (norec, noregistrasifk, strukresepfk, strukfk, produkfk, tglpelayanan, jumlah,
                               hargasatuan, hargajual, hargadiscount, jasa, rke, jeniskemasanfk, jenisobatfk) VALUES
  ('DEMO-FR-PP-1', 'DEMO-FR-APD-1', 'DEMO-FR-SR-1', 'DEMO-FR-BILL-1', 20301, '2024-12-02 10:05', 20, 1000, 1000,
   100, 500, '1', 2, NULL),
  ('DEMO-FR-PP-2', 'DEMO-FR-APD-1', 'DEMO-FR-SR-1', 'DEMO-FR-BILL-1', 20302, '2024-12-02 10:05', 15, 2500, 2500,
   NULL, NULL, '2', 2, NULL),
  ('DEMO-FR-PP-3', 'DEMO-FR-APD-1', 'DEMO-FR-SR-1', 'DEMO-FR-BILL-1', 20303, '2024-12-02 10:05', 1, 3000, 3000,
   NULL, 3000, '3', 1, 20301),
  ('DEMO-FR-PP-4', 'DEMO-FR-APD-2', 'DEMO-FR-SR-2', 'DEMO-FR-BILL-2', 20301, '2024-12-05 09:50', 30, 1000, 1000,
   NULL, NULL, '1', 2, NULL),
  ('DEMO-FR-PP-5', 'DEMO-FR-APD-2', 'DEMO-FR-SR-2', 'DEMO-FR-BILL-2', 20304, '2024-12-05 09:50', 3, 5000, 5000,
   NULL, NULL, '2', 2, NULL),
  ('DEMO-FR-PP-6', 'DEMO-FR-APD-3', 'DEMO-FR-SR-3', 'DEMO-FR-BILL-3', 20302, '2024-12-10 20:20', 12, 2500, 2500,
   NULL, NULL, '1', 2, NULL),
  ('DEMO-FR-PP-7', 'DEMO-FR-APD-3', 'DEMO-FR-SR-3', 'DEMO-FR-BILL-3B', 20305, '2024-12-10 20:20', 4, 3000, 3000,
   NULL, NULL, '2', 2, NULL),
  ('DEMO-FR-PP-8', 'DEMO-FR-APD-4', 'DEMO-FR-SR-4', 'DEMO-FR-BILL-4', 20301, '2024-12-31 23:59:30', 24, 1000, 1000,
   NULL, NULL, '1', 2, NULL);

-- Over-the-counter sales: OB1 a paid walk-in sale, OB2 an unpaid sale to Budi,
-- OB3 a paid employee sale ("Karyawan") with the consumable, OB4 a sale of the
-- employees' clinic ("Poli Karyawan") to Sri, OB5 a walk-in sale without lines.
INSERT INTO strukpelayanan_t (norec, nostruk, nostruk_intern, tglfaktur, tglstruk, namapasien_klien,
                              namatempattujuan, objectpegawaipenanggungjawabfk, objectruanganfk, nosbmlastfk,
                              totalharusdibayar, totalprekanan, namakurirpengirim, objectkelompoktransaksifk) VALUES
  ('DEMO-FR-SP-1', 'OB2412020301', '-', '2024-12-03', '2024-12-03 09:00', 'Pembeli Umum', 'Jl. Raya Sekar 1',
   20303, 20301, 'DEMO-FR-SBM-2', 17500, 0, NULL, 2),
  ('DEMO-FR-SP-2', 'OB2412020302', '00203002', '2024-12-12', '2024-12-12 14:30', 'Budi Santoso', NULL,
   20303, 20302, NULL, 7500, 0, NULL, 2),
  ('DEMO-FR-SP-3', 'OB2412020303', '-', '2024-12-20', '2024-12-20 15:45', 'Andi Pegawai', 'Bagian Umum',
   20303, 20301, 'DEMO-FR-SBM-3', 9000, 0, 'Karyawan', 3),
  ('DEMO-FR-SP-4', 'OB2412020304', '00203001', '2024-12-21', '2024-12-21 10:15', 'Sri Rahayu', NULL,
   20303, 20301, NULL, 5000, 0, 'Poli Karyawan', 3),
  ('DEMO-FR-SP-5', 'OB2412020305', '-', '2024-12-22', '2024-12-22 08:00', 'Pembeli Batal', NULL,
   20303, 20301, NULL, 0, 0, NULL, 2);
INSERT INTO strukpelayanandetail_t (norec, nostrukfk, objectprodukfk, qtyproduk, hargasatuan, hargadiscount,
                                    hargatambahan, resepke, objectjeniskemasanfk, objectsatuanstandarfk) VALUES
  ('DEMO-FR-SPD-1', 'DEMO-FR-SP-1', 20301, 10, 1000, NULL, 500, '1', 2, 20301),
  ('DEMO-FR-SPD-2', 'DEMO-FR-SP-1', 20303, 2, 3000, 500, NULL, '2', 2, 20302),
  ('DEMO-FR-SPD-3', 'DEMO-FR-SP-2', 20302, 3, 2500, NULL, NULL, '1', 2, 20301),
  ('DEMO-FR-SPD-4', 'DEMO-FR-SP-3', 20301, 4, 1000, NULL, NULL, '1', 2, 20301),
  ('DEMO-FR-SPD-5', 'DEMO-FR-SP-3', 20304, 1, 5000, NULL, NULL, '2', 2, 20303),
  ('DEMO-FR-SPD-6', 'DEMO-FR-SP-4', 20301, 5, 1000, NULL, NULL, '1', 2, 20301);

-- Returns: Sri's amoxicillin (enabled) and a cancelled return of Budi's paracetamol.
INSERT INTO strukretur_t (norec, statusenabled, noretur, tglretur, strukresepfk, objectpegawaifk, objectruanganfk,
                          keteranganlainnya) VALUES
  ('DEMO-FR-RT-1', true, 'RET/2412/20301', '2024-12-04 09:00', 'DEMO-FR-SR-1', 20303, 20301, 'Alergi'),
  ('DEMO-FR-RT-2', false, 'RET/2412/20302', '2024-12-06 09:00', 'DEMO-FR-SR-2', 20303, 20301, 'Dibatalkan');
INSERT INTO pelayananpasienretur_t (norec, strukreturfk, produkfk, jeniskemasanfk, satuanviewfk, rke, jumlah,
                                    hargasatuan, hargajual, hargadiscount, jasa, tglpelayanan) VALUES
  ('DEMO-FR-PPR-1', 'DEMO-FR-RT-1', 20302, 2, 20301, '2', 5, 2500, 2500, NULL, NULL, '2024-12-02 10:05'),
  ('DEMO-FR-PPR-2', 'DEMO-FR-RT-2', 20301, 2, 20301, '1', 10, 1000, 1000, NULL, NULL, '2024-12-05 09:50');
