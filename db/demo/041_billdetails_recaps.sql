-- Demo rows for the inpatient bill, the bill recaps and the patient bill.
--   cetak-RincianBiayaRanap, cetak-RekapRincianBiaya, cetak-RekapBiaya,
--   cetak-RekapBiayaPelayanan   2403000101 (the BPJS stay of 040_billdetails.sql)
--   cetak-billing               2403000102 (an outpatient visit)
-- The stay gains what only these bills read: the departments of its rooms,
-- the consumables, facilities and services parts of its prices, and the
-- guarantor's share of its bill. Ids from 9400 and norecs beginning DEMO-BB-
-- keep clear of the other demo files.

INSERT INTO departemen_m (id, namadepartemen) VALUES
  (9401, 'Instalasi Rawat Inap'), (9402, 'Instalasi Rawat Jalan'), (9403, 'Instalasi Laboratorium'),
  (9404, 'Instalasi Radiologi'), (9405, 'Instalasi Gawat Darurat')
ON CONFLICT DO NOTHING;
INSERT INTO ruangan_m (id, namaruangan, objectdepartemenfk) VALUES
  (9401, 'Melati', 9401), (9402, 'Poli Penyakit Dalam', 9402), (9403, 'Laboratorium', 9403),
  (9404, 'Radiologi', 9404), (9405, 'IGD', 9405)
ON CONFLICT DO NOTHING;
INSERT INTO rekanan_m (id, namarekanan) VALUES (9401, 'BPJS Kesehatan') ON CONFLICT DO NOTHING;

-- The parts of the stay's prices: 92 consumables, 93 facilities, 94 services.
INSERT INTO pelayananpasiendetail_t (norec, pelayananpasien, komponenhargafk, harganetto) VALUES
  ('DEMO-BB-PPD-01a', 'DEMO-PP-01', 93, 30000), ('DEMO-BB-PPD-01b', 'DEMO-PP-01', 94, 120000),
  ('DEMO-BB-PPD-02a', 'DEMO-PP-02', 93, 450000),
  ('DEMO-BB-PPD-03a', 'DEMO-PP-03', 94, 100000),
  ('DEMO-BB-PPD-04a', 'DEMO-PP-04', 92, 35000), ('DEMO-BB-PPD-04b', 'DEMO-PP-04', 93, 25000),
  ('DEMO-BB-PPD-04c', 'DEMO-PP-04', 94, 35000),
  ('DEMO-BB-PPD-05a', 'DEMO-PP-05', 92, 40000), ('DEMO-BB-PPD-05b', 'DEMO-PP-05', 93, 60000),
  ('DEMO-BB-PPD-05c', 'DEMO-PP-05', 94, 50000),
  ('DEMO-BB-PPD-08a', 'DEMO-PP-08', 92, 25000)
ON CONFLICT DO NOTHING;

-- The stay's bill in force, with the insurance's share as a receivable.
INSERT INTO strukpelayanan_t (norec, nostruk, noregistrasifk, nocmfk, tglstruk, statusenabled)
VALUES ('DEMO-BB-SP-1', 'S2403000101', 'DEMO-PD-0101', 101, '2024-03-07 12:00', NULL)
ON CONFLICT DO NOTHING;
INSERT INTO strukpelayananpenjamindetail_t (norec, nostrukfk, kdrekananpenjamin, totalppenjamin)
VALUES ('DEMO-BB-SPPD-1', 'DEMO-BB-SP-1', 9401, 1500000)
ON CONFLICT DO NOTHING;

-- The outpatient visit of the patient bill: a consultation with a discount,
-- an ECG, and drugs from the pharmacy.
INSERT INTO jeniskelamin_m (id, jeniskelamin, reportdisplay) VALUES (9401, 'Laki-laki', 'L') ON CONFLICT DO NOTHING;
INSERT INTO kelas_m (id, namakelas) VALUES (9401, 'Kelas III') ON CONFLICT DO NOTHING;
INSERT INTO pegawai_m (id, namalengkap) VALUES (9401, 'dr. Arif Wibowo, Sp.PD'), (9402, 'dr. Laila Sari')
ON CONFLICT DO NOTHING;
INSERT INTO jenisproduk_m (id, jenisproduk) VALUES (9401, 'Tindakan'), (9402, 'Obat') ON CONFLICT DO NOTHING;
INSERT INTO detailjenisproduk_m (id, detailjenisproduk, objectjenisprodukfk) VALUES
  (9401, 'Konsultasi', 9401), (9402, 'Diagnostik', 9401), (9403, 'Obat Oral', 9402)
ON CONFLICT DO NOTHING;
INSERT INTO produk_m (id, namaproduk, objectdetailjenisprodukfk) VALUES
  (9401, 'Konsultasi Dokter Spesialis Penyakit Dalam', 9401), (9402, 'Elektrokardiografi (EKG)', 9402),
  (9403, 'Amlodipin 10 mg', 9403), (9404, 'Omeprazol 20 mg', 9403)
ON CONFLICT DO NOTHING;
INSERT INTO pasien_m (id, nocm, namapasien, tgllahir, objectjeniskelaminfk)
VALUES (9401, '00094001', 'Bambang Prasetyo', '1961-01-09', 9401) ON CONFLICT DO NOTHING;

INSERT INTO pasiendaftar_t (norec, noregistrasi, tglregistrasi, tglpulang, nocmfk, objectruanganlastfk,
                            objectkelompokpasienlastfk, objectpegawaifk, objectkelasfk, objectrekananfk)
VALUES ('DEMO-BB-PD-1', '2403000102', '2024-03-08 08:10', '2024-03-08 11:40', 9401, 9402, 1, 9401, 9401, NULL)
ON CONFLICT DO NOTHING;
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk, objectpegawaifk) VALUES
  ('DEMO-BB-APD-1', 'DEMO-BB-PD-1', 9402, 9401), ('DEMO-BB-APD-2', 'DEMO-BB-PD-1', 9402, 9402)
ON CONFLICT DO NOTHING;
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargajual, hargadiscount) VALUES
  ('DEMO-BB-PP-1', 'DEMO-BB-APD-1', 9401, '2024-03-08 08:40', 1, 150000, 15000),
  ('DEMO-BB-PP-2', 'DEMO-BB-APD-2', 9402, '2024-03-08 09:15', 1, 85000, NULL),
  ('DEMO-BB-PP-3', 'DEMO-BB-APD-1', 9403, '2024-03-08 10:50', 30, 1200, NULL),
  ('DEMO-BB-PP-4', 'DEMO-BB-APD-1', 9404, '2024-03-08 10:50', 14, 2500, NULL)
ON CONFLICT DO NOTHING;
