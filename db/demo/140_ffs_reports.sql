-- Demo rows for the fee-for-service reports of the cashier route:
--   cetak-laporan-ffs-ranap / cetak-rekap-ffs-ranap           inpatient, departments 16 and 26
--   cetak-laporan-ffs-gawatdarurat / cetak-rekap-ffs-gawatdarurat  emergency, department 24, product 400
--   cetak-laporan-ffs-bedah / cetak-rekap-ffs-bedah (p6 = 1)   operating theatre, department 25
--   cetak-laporan-ffs-penunjang                                laboratory, department 3
-- Services of March 2024 at 06:59, 07:00, 15:30 and 16:00 on weekdays, on a
-- weekend and on the holiday 2024-03-11 (ask with tglLibur "11"), by a type-1
-- doctor (14001) and a type-2 doctor (14002), several price components, and
-- the holders of positions 82, 155, 437 and (an earlier post) 438.
-- Ids from 14000 and norecs beginning DEMO-FFS- keep clear of the other demo files.
-- The fixed-id masters (departments, product 400, patient groups, positions,
-- the visits' product kind 100) and the class 1001 are in 020_masters.sql.

INSERT INTO ruangan_m (id, namaruangan, objectdepartemenfk) VALUES
  (14001, 'Laboratorium Klinik', 3), (14002, 'Ruang Melati', 16), (14003, 'Perinatologi', 26),
  (14004, 'IGD', 24), (14005, 'Kamar Operasi 1', 25);
INSERT INTO jabatan_m (id, namajabatan) VALUES (14050, 'Staf Verifikasi Keuangan');
INSERT INTO pegawai_m (id, namalengkap, objecttypepegawaifk, objectjabatanstrukturalfk, objectjabatanlamarfk, nippns) VALUES
  (14001, 'dr. Ani Wijaya, Sp.PK', 1, NULL, NULL, NULL),
  (14002, 'dr. Budi Santoso, Sp.B', 2, NULL, NULL, NULL),
  (14010, 'dr. Hendra Kusuma, M.Kes', NULL, 82, NULL, '197001011998031001'),
  (14011, 'Rina Marlina, S.E.', NULL, 155, NULL, '198002022005012002'),
  (14012, 'dr. Yudi Pratama, Sp.An', NULL, 437, NULL, '197503032003121003'),
  (14013, 'Dewi Anggraini, A.Md', NULL, 14050, 438, '198804042010012004');
INSERT INTO jenisproduk_m (id, jenisproduk) VALUES (14001, 'Tindakan');
INSERT INTO detailjenisproduk_m (id, detailjenisproduk, objectjenisprodukfk) VALUES
  (14001, 'Hematologi', 14001), (14002, 'Visite Dokter', 100), (14003, 'Tindakan Perawatan', 14001),
  (14004, 'Operasi', 14001);
INSERT INTO produk_m (id, namaproduk, objectdetailjenisprodukfk) VALUES
  (14001, 'Darah Lengkap', 14001), (14002, 'Visite Dokter Spesialis', 14002), (14003, 'Perawatan Luka', 14003),
  (14004, 'Operasi Sedang', 14004);
INSERT INTO pasien_m (id, nocm, namapasien) VALUES
  (14001, '00140001', 'Sari Dewi'), (14002, '00140002', 'Joko Susilo'), (14003, '00140003', 'Maria Ulfa');

INSERT INTO pasiendaftar_t (norec, noregistrasi, tglregistrasi, nocmfk, objectruanganlastfk,
                            objectkelompokpasienlastfk, objectkelasfk) VALUES
  ('DEMO-FFS-PD-L1', '2403140001', '2024-03-04 06:00', 14001, 14001, 1, NULL),
  ('DEMO-FFS-PD-L2', '2403140002', '2024-03-09 08:00', 14002, 14001, 2, NULL),
  ('DEMO-FFS-PD-R1', '2403140011', '2024-03-01 09:00', 14001, 14002, 2, 1001),
  ('DEMO-FFS-PD-R2', '2403140012', '2024-03-04 09:00', 14003, 14003, 1, NULL),
  ('DEMO-FFS-PD-G1', '2403140021', '2024-03-06 06:59', 14001, 14004, 1, NULL),
  ('DEMO-FFS-PD-G2', '2403140022', '2024-03-06 07:00', 14002, 14004, 1, NULL),
  ('DEMO-FFS-PD-G3', '2403140023', '2024-03-06 15:30', 14003, 14004, 2, NULL),
  ('DEMO-FFS-PD-G4', '2403140024', '2024-03-08 15:30', 14001, 14004, 5, NULL),
  ('DEMO-FFS-PD-G5', '2403140025', '2024-03-08 16:00', 14002, 14004, 1, NULL),
  ('DEMO-FFS-PD-G6', '2403140026', '2024-03-09 10:00', 14003, 14004, 3, NULL),
  ('DEMO-FFS-PD-G7', '2403140027', '2024-03-11 11:00', 14001, 14004, 1, NULL),
  ('DEMO-FFS-PD-B1', '2403140031', '2024-03-05 09:00', 14002, 14005, 3, NULL),
  ('DEMO-FFS-PD-B2', '2403140032', '2024-03-16 09:00', 14003, 14005, 2, NULL);
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk)
SELECT 'DEMO-FFS-APD' || substr(norec, 12), norec, objectruanganlastfk FROM pasiendaftar_t
WHERE norec LIKE 'DEMO-FFS-PD-%';

-- code, visit, service time, product, doctor, quantity, selling price, unit price
CREATE TEMPORARY TABLE demo_ffs_s (code text, apd text, t timestamp, produk integer, dokter integer,
                                   jumlah numeric, jual numeric, satuan numeric);
INSERT INTO demo_ffs_s VALUES
  ('L1', 'DEMO-FFS-APD-L1', '2024-03-04 06:59', 14001, 14001, 1, 120000, 100000),
  ('L2', 'DEMO-FFS-APD-L1', '2024-03-04 07:00', 14001, 14001, 1, 120000, 100000),
  ('L3', 'DEMO-FFS-APD-L1', '2024-03-04 15:30', 14001, 14001, 1, 120000, 100000),
  ('L4', 'DEMO-FFS-APD-L1', '2024-03-08 15:30', 14001, 14001, 1, 120000, 100000),
  ('L5', 'DEMO-FFS-APD-L1', '2024-03-08 16:00', 14001, 14001, 1, 120000, 100000),
  ('L6', 'DEMO-FFS-APD-L2', '2024-03-09 09:00', 14001, 14002, 1, 120000, 100000),
  ('L7', 'DEMO-FFS-APD-L2', '2024-03-11 10:00', 14001, 14002, 1, 120000, 100000),
  ('R1', 'DEMO-FFS-APD-R1', '2024-03-06 10:00', 14002, 14001, 2, 150000, 140000),
  ('R2', 'DEMO-FFS-APD-R1', '2024-03-09 10:00', 14002, 14001, 2, 150000, 140000),
  ('R3', 'DEMO-FFS-APD-R1', '2024-03-10 11:00', 14003, 14001, 1, 150000, 140000),
  ('R4', 'DEMO-FFS-APD-R2', '2024-03-05 14:00', 14003, 14002, 2, 150000, 140000),
  ('R5', 'DEMO-FFS-APD-R2', '2024-03-11 08:00', 14002, 14002, 1, 150000, 140000),
  ('G1', 'DEMO-FFS-APD-G1', '2024-03-06 07:10', 400, 14001, 1, 75000, 75000),
  ('G2', 'DEMO-FFS-APD-G2', '2024-03-06 07:10', 400, 14001, 1, 75000, 75000),
  ('G3', 'DEMO-FFS-APD-G3', '2024-03-06 15:40', 400, 14001, 1, 75000, 75000),
  ('G4', 'DEMO-FFS-APD-G4', '2024-03-08 15:40', 400, 14002, 1, 75000, 75000),
  ('G5', 'DEMO-FFS-APD-G5', '2024-03-08 16:10', 400, 14002, 2, 75000, 75000),
  ('G6', 'DEMO-FFS-APD-G6', '2024-03-09 10:10', 400, 14002, 1, 75000, 75000),
  ('G7', 'DEMO-FFS-APD-G7', '2024-03-11 11:10', 400, 14001, 1, 75000, 75000),
  ('B1', 'DEMO-FFS-APD-B1', '2024-03-05 20:00', 14004, 14001, 1, 400000, 400000),
  ('B2', 'DEMO-FFS-APD-B1', '2024-03-05 10:00', 14004, 14001, 1, 400000, 400000),
  ('B3', 'DEMO-FFS-APD-B2', '2024-03-16 09:30', 14004, 14002, 1, 400000, 400000);
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargajual)
SELECT 'DEMO-FFS-PP-' || code, apd, produk, t, jumlah, jual FROM demo_ffs_s;
INSERT INTO pelayananpasienpetugas_t (norec, pelayananpasien, objectpegawaifk, objectjenispetugaspefk)
SELECT 'DEMO-FFS-PPP-' || code, 'DEMO-FFS-PP-' || code, dokter, 4 FROM demo_ffs_s;
-- The medical fee (35) of every service; the laboratory and theatre
-- services of 5 March have further components.
INSERT INTO pelayananpasiendetail_t (norec, pelayananpasien, produkfk, komponenhargafk, tglpelayanan, hargajual,
                                     hargasatuan, hargadiscount)
SELECT 'DEMO-FFS-PPD-' || code || '-35', 'DEMO-FFS-PP-' || code, produk, 35, t, jual, satuan, 0 FROM demo_ffs_s;
INSERT INTO pelayananpasiendetail_t (norec, pelayananpasien, produkfk, komponenhargafk, tglpelayanan, hargajual,
                                     hargasatuan, hargadiscount) VALUES
  ('DEMO-FFS-PPD-L3-30', 'DEMO-FFS-PP-L3', 14001, 30, '2024-03-04 15:30', 60000, 50000, 0),
  ('DEMO-FFS-PPD-L3-25', 'DEMO-FFS-PP-L3', 14001, 25, '2024-03-04 15:30', 25000, 20000, 0),
  ('DEMO-FFS-PPD-B1-21', 'DEMO-FFS-PP-B1', 14004, 21, '2024-03-05 20:00', 300000, 300000, 0),
  ('DEMO-FFS-PPD-B1-22', 'DEMO-FFS-PP-B1', 14004, 22, '2024-03-05 20:00', 200000, 200000, 0);
DROP TABLE demo_ffs_s;

-- The clinics, the executive ward, the theatre staff and radiology:
--   cetak-laporan-ffs-jalan / cetak-rekap-ffs-jalan        room 1003 (department 18), weekends; with
--                                                          tipeDokter 1 also the weekday bands
--   cetak-laporan-ffs-rerivazu / cetak-rekap-ffs-rerivazu  rooms 491 and 512
--   cetak-laporan-ffs-bedah / cetak-rekap-ffs-bedah (p6 = 2 or 3)  the anaesthetist (14003) and
--                                                          the assistant (14004) of service B1
--   cetak-rekap-ffs-penunjang                              the laboratory services above
--   cetak-laporan-ffs-penunjangRad / cetak-rekap-ffs-penunjangRad  room 35; personKa 1 the patient
--                                                          last in clinic 1003, 2 the one last in ward 1001
-- Holders of positions 436 (the outpatient installation head) and 823, and
-- employee 255 (the acting head, a row of 050_revenue_reports.sql).
INSERT INTO pegawai_m (id, namalengkap, objecttypepegawaifk, objectjabatanstrukturalfk, objectjabatanlamarfk, nippns) VALUES
  (14003, 'dr. Sinta Maharani, Sp.An', 1, NULL, NULL, NULL),
  (14004, 'Agus Salim, S.Kep', 2, NULL, NULL, NULL),
  (14014, 'dr. Maya Puspita, Sp.PD', NULL, 436, NULL, '197610102002122010'),
  (14015, 'dr. Lukman Hakim, Sp.Rad', NULL, 823, NULL, '197811112006041011');
INSERT INTO detailjenisproduk_m (id, detailjenisproduk, objectjenisprodukfk) VALUES
  (14005, 'Konsultasi', 14001), (14006, 'Radiologi Konvensional', 14001);
INSERT INTO produk_m (id, namaproduk, objectdetailjenisprodukfk) VALUES
  (14005, 'Konsultasi Dokter Spesialis', 14005), (14006, 'Foto Thorax', 14006);

INSERT INTO pasiendaftar_t (norec, noregistrasi, tglregistrasi, nocmfk, objectruanganlastfk,
                            objectkelompokpasienlastfk, objectkelasfk) VALUES
  ('DEMO-FFS-PD-J1', '2403140041', '2024-03-05 08:00', 14001, 1003, 1, NULL),
  ('DEMO-FFS-PD-E1', '2403140051', '2024-03-06 08:00', 14002, 491, 5, NULL),
  ('DEMO-FFS-PD-E2', '2403140052', '2024-03-07 06:00', 14003, 512, 2, NULL),
  ('DEMO-FFS-PD-X1', '2403140061', '2024-03-09 08:00', 14001, 1003, 1, NULL),
  ('DEMO-FFS-PD-X2', '2403140062', '2024-03-08 08:00', 14002, 1001, 2, NULL);
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk) VALUES
  ('DEMO-FFS-APD-J1', 'DEMO-FFS-PD-J1', 1003),
  ('DEMO-FFS-APD-E1', 'DEMO-FFS-PD-E1', 491),
  ('DEMO-FFS-APD-E2', 'DEMO-FFS-PD-E2', 512),
  ('DEMO-FFS-APD-X1', 'DEMO-FFS-PD-X1', 35),
  ('DEMO-FFS-APD-X2', 'DEMO-FFS-PD-X2', 35);

CREATE TEMPORARY TABLE demo_ffs_s2 (code text, apd text, t timestamp, produk integer, dokter integer,
                                    jumlah numeric, jual numeric, satuan numeric);
INSERT INTO demo_ffs_s2 VALUES
  ('J1', 'DEMO-FFS-APD-J1', '2024-03-09 09:00', 14005, 14001, 1, 200000, 180000),
  ('J2', 'DEMO-FFS-APD-J1', '2024-03-05 18:00', 14005, 14001, 1, 200000, 180000),
  ('J3', 'DEMO-FFS-APD-J1', '2024-03-10 10:00', 14005, 14002, 2, 200000, 180000),
  ('E1', 'DEMO-FFS-APD-E1', '2024-03-06 16:00', 14005, 14001, 1, 350000, 300000),
  ('E2', 'DEMO-FFS-APD-E1', '2024-03-16 10:00', 14005, 14002, 1, 350000, 300000),
  ('E3', 'DEMO-FFS-APD-E2', '2024-03-07 06:30', 14005, 14002, 1, 350000, 300000),
  ('X1', 'DEMO-FFS-APD-X1', '2024-03-09 11:00', 14006, 14001, 1, 180000, 150000),
  ('X2', 'DEMO-FFS-APD-X2', '2024-03-10 12:00', 14006, 14001, 1, 180000, 150000);
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargajual)
SELECT 'DEMO-FFS-PP-' || code, apd, produk, t, jumlah, jual FROM demo_ffs_s2;
INSERT INTO pelayananpasienpetugas_t (norec, pelayananpasien, objectpegawaifk, objectjenispetugaspefk)
SELECT 'DEMO-FFS-PPP-' || code, 'DEMO-FFS-PP-' || code, dokter, 4 FROM demo_ffs_s2;
INSERT INTO pelayananpasiendetail_t (norec, pelayananpasien, produkfk, komponenhargafk, tglpelayanan, hargajual,
                                     hargasatuan, hargadiscount)
SELECT 'DEMO-FFS-PPD-' || code || '-35', 'DEMO-FFS-PP-' || code, produk, 35, t, jual, satuan, 0 FROM demo_ffs_s2;
-- The X-ray's film and the theatre service's anaesthetist (6) and assistant (13).
INSERT INTO pelayananpasiendetail_t (norec, pelayananpasien, produkfk, komponenhargafk, tglpelayanan, hargajual,
                                     hargasatuan, hargadiscount) VALUES
  ('DEMO-FFS-PPD-X1-30', 'DEMO-FFS-PP-X1', 14006, 30, '2024-03-09 11:00', 90000, 80000, 0);
INSERT INTO pelayananpasienpetugas_t (norec, pelayananpasien, objectpegawaifk, objectjenispetugaspefk) VALUES
  ('DEMO-FFS-PPP-B1-6', 'DEMO-FFS-PP-B1', 14003, 6),
  ('DEMO-FFS-PPP-B1-13', 'DEMO-FFS-PP-B1', 14004, 13);
DROP TABLE demo_ffs_s2;
