-- Demo rows for the inpatient bill, the bill recaps and the patient bill.
--   cetak-RincianBiayaRanap, cetak-RekapRincianBiaya, cetak-RekapBiaya,
--   cetak-RekapBiayaPelayanan   2403000101 (the BPJS stay of 040_billdetails.sql)
--   cetak-billing               2403000102 (an outpatient visit)
-- The stay gains what only these bills read: the departments of its rooms,
-- the consumables, facilities and services parts of its prices, and the
-- guarantor's share of its bill. The rooms, their departments (Melati of
-- department 16), the sexes, classes and the guarantor are those of
-- 020_masters.sql. Own rows: ids 9400-9499, norecs beginning DEMO-BB-.

-- The parts of the stay's prices: 92 consumables, 93 facilities, 94 services.
INSERT INTO pelayananpasiendetail_t (norec, pelayananpasien, komponenhargafk, harganetto) VALUES
  ('DEMO-BB-PPD-01a', 'DEMO-BB-PP-01', 93, 30000), ('DEMO-BB-PPD-01b', 'DEMO-BB-PP-01', 94, 120000),
  ('DEMO-BB-PPD-02a', 'DEMO-BB-PP-02', 93, 450000),
  ('DEMO-BB-PPD-03a', 'DEMO-BB-PP-03', 94, 100000),
  ('DEMO-BB-PPD-04a', 'DEMO-BB-PP-04', 92, 35000), ('DEMO-BB-PPD-04b', 'DEMO-BB-PP-04', 93, 25000),
  ('DEMO-BB-PPD-04c', 'DEMO-BB-PP-04', 94, 35000),
  ('DEMO-BB-PPD-05a', 'DEMO-BB-PP-05', 92, 40000), ('DEMO-BB-PPD-05b', 'DEMO-BB-PP-05', 93, 60000),
  ('DEMO-BB-PPD-05c', 'DEMO-BB-PP-05', 94, 50000),
  ('DEMO-BB-PPD-08a', 'DEMO-BB-PP-08', 92, 25000);

-- The stay's bill in force, with the insurance's share as a receivable.
INSERT INTO strukpelayanan_t (norec, nostruk, noregistrasifk, nocmfk, tglstruk, statusenabled)
VALUES ('DEMO-BB-SP-1', 'S2403000101', 'DEMO-BB-PD-0101', 9402, '2024-03-07 12:00', NULL);
INSERT INTO strukpelayananpenjamindetail_t (norec, nostrukfk, kdrekananpenjamin, totalppenjamin)
VALUES ('DEMO-BB-SPPD-1', 'DEMO-BB-SP-1', 1001, 1500000);

-- The outpatient visit of the patient bill: a consultation with a discount,
-- an ECG, and drugs from the pharmacy.
INSERT INTO pegawai_m (id, namalengkap) VALUES (9401, 'dr. Arif Wibowo, Sp.PD'), (9402, 'dr. Laila Sari');
INSERT INTO jenisproduk_m (id, jenisproduk) VALUES (9401, 'Tindakan');
INSERT INTO detailjenisproduk_m (id, detailjenisproduk, objectjenisprodukfk) VALUES
  (9401, 'Konsultasi', 9401), (9402, 'Diagnostik', 9401), (9403, 'Obat Oral', 97);
INSERT INTO produk_m (id, namaproduk, objectdetailjenisprodukfk) VALUES
  (9401, 'Konsultasi Dokter Spesialis Penyakit Dalam', 9401), (9402, 'Elektrokardiografi (EKG)', 9402),
  (9403, 'Amlodipin 10 mg', 9403), (9404, 'Omeprazol 20 mg', 9403);
INSERT INTO pasien_m (id, nocm, namapasien, tgllahir, objectjeniskelaminfk)
VALUES (9401, '00094001', 'Bambang Prasetyo', '1961-01-09', 1);

INSERT INTO pasiendaftar_t (norec, noregistrasi, tglregistrasi, tglpulang, nocmfk, objectruanganlastfk,
                            objectkelompokpasienlastfk, objectpegawaifk, objectkelasfk, objectrekananfk)
VALUES ('DEMO-BB-PD-1', '2403000102', '2024-03-08 08:10', '2024-03-08 11:40', 9401, 1003, 1, 9401, 1003, NULL);
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk, objectpegawaifk) VALUES
  ('DEMO-BB-APD-1', 'DEMO-BB-PD-1', 1003, 9401), ('DEMO-BB-APD-2', 'DEMO-BB-PD-1', 1003, 9402);
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargajual, hargadiscount) VALUES
  ('DEMO-BB-PP-1', 'DEMO-BB-APD-1', 9401, '2024-03-08 08:40', 1, 150000, 15000),
  ('DEMO-BB-PP-2', 'DEMO-BB-APD-2', 9402, '2024-03-08 09:15', 1, 85000, NULL),
  ('DEMO-BB-PP-3', 'DEMO-BB-APD-1', 9403, '2024-03-08 10:50', 30, 1200, NULL),
  ('DEMO-BB-PP-4', 'DEMO-BB-APD-1', 9404, '2024-03-08 10:50', 14, 2500, NULL);
