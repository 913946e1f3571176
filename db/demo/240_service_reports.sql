-- The service reports of management (route /printvb/laporanPelayanan) on
-- December 2024. Id block 20800-20899, norec prefix DEMO-LP-.
--
--   DEMO-LP-PD-1  2412208001, BPJS inpatient in Anggrek (class I, bed Anggrek 1,
--                 dr. Arif Rahman of staff group 20801): accommodation, a visit,
--                 the doctors' service with its fee components and its officer of
--                 kind 4; a physiotherapy and a laboratory examination
--   DEMO-LP-PD-2  2412208002, general outpatient in the internal-medicine clinic
--                 (dr. Nina Sari): ticket and consultation on a paid bill; in
--                 rehabilitation a physiotherapy, a ticket and a drug
--   DEMO-LP-PD-3  2412208003, BPJS outpatient: ticket on an unpaid bill and a
--                 laboratory examination
--   reservations  a confirmed one, a refused one (isconfirm false), one not yet
--                 answered of a person without a patient record, one without
--                 a number (never listed)
--   work table    report key 20801 of the doctors' service reports
--   calendar      every day of December 2024
--
-- For example:
--   cetak-BukuRegisterPelayanan&a=2024-12-01&b=2024-12-31&c=&d=&e=&f=&g=9102&h=false
--   cetak-LaporanReservasiOnline&a=2024-12-01&b=2024-12-31&c=&d=Sri&e=false
--   cetak-rekapPemeriksaan=1&a=2024-12-15&b=18&c=Sri&d=false
--   cetak-detaillayanan=9102&a=2024-12-01&b=2024-12-31&c=20801&d=&e=&f=&g=&h=

-- --- masters of this block ---------------------------------------------------------------
INSERT INTO jenisproduk_m (id, jenisproduk, objectkelompokprodukfk) VALUES (20801, 'Konsultasi Spesialis', 26),
  (20802, 'Laboratorium Klinik', 3);
INSERT INTO detailjenisproduk_m (id, detailjenisproduk, objectjenisprodukfk) VALUES
  (20801, 'Akomodasi Kamar', 99), (20802, 'Visite', 101), (20803, 'Konsultasi', 20801),
  (20804, 'Hematologi', 20802), (20805, 'Fisioterapi', 15);
INSERT INTO produk_m (id, namaproduk, objectdetailjenisprodukfk, objectdepartemenfk) VALUES
  (20801, 'Akomodasi Kamar Kelas I', 20801, 16),
  (20802, 'Visite Dokter Spesialis Rawat Inap', 20802, 16),
  (20803, 'Hematologi Lengkap', 20804, 3),
  (20804, 'Fisioterapi Elektroterapi', 20805, 28),
  (20805, 'Konsultasi Dokter Spesialis Penyakit Dalam', 20803, 18),
  (20806, 'Diklofenak Gel 20 g', 474, NULL),
  (20807, 'Jasa Visite Dokter Rawat Inap', 481, 16);
INSERT INTO pegawai_m (id, namalengkap, objectksmfk) VALUES
  (20801, 'dr. Arif Rahman, Sp.PD', 20801), (20802, 'dr. Nina Sari, Sp.KFR', 20802),
  (20803, 'Ns. Dewi Anggraini', NULL);
INSERT INTO pasien_m (id, nocm, namapasien, tgllahir, objectjeniskelaminfk) VALUES
  (20801, '20208001', 'Budi Setiawan', '1970-05-12', 1),
  (20802, '20208002', 'Siti Rahayu', '1985-11-03', 2),
  (20803, '20208003', 'Agus Prasetyo', '1992-02-28', 1);
INSERT INTO kamar_m (id, namakamar, objectruanganfk, objectkelasfk) VALUES (20801, 'Anggrek 1', 1001, 1001);

-- --- registrations, visits and their lines ---------------------------------------------------
INSERT INTO pasiendaftar_t (norec, noregistrasi, tglregistrasi, tglpulang, nocmfk, objectruanganlastfk,
                            objectkelompokpasienlastfk, objectpegawaifk, objectrekananfk, objectruanganasalfk) VALUES
  ('DEMO-LP-PD-1', '2412208001', '2024-12-03 08:00', '2024-12-06 11:00', 20801, 1001, 2, 20801, 1001, 1003),
  ('DEMO-LP-PD-2', '2412208002', '2024-12-10 09:00', '2024-12-10 13:00', 20802, 1003, 1, 20802, NULL, 1003),
  ('DEMO-LP-PD-3', '2412208003', '2024-12-20 10:00', '2024-12-20 12:00', 20803, 1003, 4, 20802, 1001, 1003);
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk, objectkelasfk, objectkamarfk,
                                      objectpegawaifk, tglregistrasi, statuskunjungan) VALUES
  ('DEMO-LP-APD-1', 'DEMO-LP-PD-1', 1001, 1001, 20801, 20801, '2024-12-03 08:00', 'Lama'),
  ('DEMO-LP-APD-1R', 'DEMO-LP-PD-1', 1009, NULL, NULL, 20802, '2024-12-05 09:00', 'Lama'),
  ('DEMO-LP-APD-1L', 'DEMO-LP-PD-1', 1005, NULL, NULL, NULL, '2024-12-04 07:30', 'Lama'),
  ('DEMO-LP-APD-2', 'DEMO-LP-PD-2', 1003, NULL, NULL, 20802, '2024-12-10 09:00', 'Baru'),
  ('DEMO-LP-APD-2R', 'DEMO-LP-PD-2', 1009, NULL, NULL, 20802, '2024-12-10 11:00', 'Baru'),
  ('DEMO-LP-APD-3', 'DEMO-LP-PD-3', 1003, NULL, NULL, 20801, '2024-12-20 10:00', 'Baru'),
  ('DEMO-LP-APD-3L', 'DEMO-LP-PD-3', 1005, NULL, NULL, NULL, '2024-12-20 10:30', 'Baru');
-- Bills of the reports that keep lines without a cancelled bill: their status is unset.
INSERT INTO strukpelayanan_t (norec, nostruk, noregistrasifk, nocmfk, tglstruk, nosbmlastfk, statusenabled) VALUES
  ('DEMO-LP-SP-2', 'S2412208002', 'DEMO-LP-PD-2', 20802, '2024-12-10 12:00', 'DEMO-LP-SBM-2', NULL),
  ('DEMO-LP-SP-3', 'S2412208003', 'DEMO-LP-PD-3', 20803, '2024-12-20 11:00', NULL, NULL);
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargajual, hargadiscount, strukfk) VALUES
  ('DEMO-LP-PP-1', 'DEMO-LP-APD-1', 20801, '2024-12-03 12:00', 3, 300000, NULL, NULL),
  ('DEMO-LP-PP-2', 'DEMO-LP-APD-1', 20802, '2024-12-04 08:30', 1, 150000, NULL, NULL),
  ('DEMO-LP-PP-3', 'DEMO-LP-APD-1', 20807, '2024-12-04 09:00', 1, 200000, NULL, NULL),
  ('DEMO-LP-PP-4', 'DEMO-LP-APD-1R', 20804, '2024-12-05 09:30', 1, 100000, NULL, NULL),
  ('DEMO-LP-PP-5', 'DEMO-LP-APD-1L', 20803, '2024-12-04 07:45', 1, 85000, NULL, NULL),
  ('DEMO-LP-PP-6', 'DEMO-LP-APD-2', 395, '2024-12-10 09:05', 1, 25000, NULL, 'DEMO-LP-SP-2'),
  ('DEMO-LP-PP-7', 'DEMO-LP-APD-2', 20805, '2024-12-10 09:30', 1, 120000, 20000, 'DEMO-LP-SP-2'),
  ('DEMO-LP-PP-8', 'DEMO-LP-APD-2R', 20804, '2024-12-10 11:15', 2, 100000, NULL, NULL),
  ('DEMO-LP-PP-9', 'DEMO-LP-APD-2R', 395, '2024-12-10 11:00', 1, 25000, NULL, NULL),
  ('DEMO-LP-PP-10', 'DEMO-LP-APD-2R', 20806, '2024-12-10 11:40', 1, 45000, NULL, NULL),
  ('DEMO-LP-PP-11', 'DEMO-LP-APD-3', 395, '2024-12-20 10:05', 1, 25000, NULL, 'DEMO-LP-SP-3'),
  ('DEMO-LP-PP-12', 'DEMO-LP-APD-3L', 20803, '2024-12-20 10:40', 1, 85000, NULL, 'DEMO-LP-SP-3');
-- Fee components: 35 medical, 25 paramedic, 38 facility, 30 general fee.
INSERT INTO pelayananpasiendetail_t (norec, pelayananpasien, produkfk, komponenhargafk, hargajual, jumlah,
                                     hargadiscount, tglpelayanan) VALUES
  ('DEMO-LP-PPD-1', 'DEMO-LP-PP-3', 20807, 35, 150000, 1, NULL, '2024-12-04 09:00'),
  ('DEMO-LP-PPD-2', 'DEMO-LP-PP-3', 20807, 25, 50000, 1, NULL, '2024-12-04 09:00'),
  ('DEMO-LP-PPD-3', 'DEMO-LP-PP-5', 20803, 38, 60000, 1, NULL, '2024-12-04 07:45'),
  ('DEMO-LP-PPD-4', 'DEMO-LP-PP-5', 20803, 35, 25000, 1, NULL, '2024-12-04 07:45'),
  ('DEMO-LP-PPD-5', 'DEMO-LP-PP-12', 20803, 38, 60000, 1, NULL, '2024-12-20 10:40'),
  ('DEMO-LP-PPD-6', 'DEMO-LP-PP-12', 20803, 35, 25000, 1, NULL, '2024-12-20 10:40');
INSERT INTO pelayananpasienpetugas_t (norec, pelayananpasien, objectpegawaifk, objectjenispetugaspefk) VALUES
  ('DEMO-LP-PPP-1', 'DEMO-LP-PP-3', 20801, 4);

-- --- reservations -------------------------------------------------------------------------
INSERT INTO antrianpasienregistrasi_t (norec, noreservasi, tanggalreservasi, nocmfk, namapasien, objectruanganfk,
                                       isconfirm) VALUES
  ('DEMO-LP-APR-1', 'RSV2412208001', '2024-12-02 08:00', 20801, 'Budi Setiawan', 1003, true),
  ('DEMO-LP-APR-2', 'RSV2412208002', '2024-12-09 10:00', 20802, 'Siti Rahayu', 1003, false),
  ('DEMO-LP-APR-3', 'RSV2412208003', '2024-12-18 13:30', NULL, 'Rahmat Hidayat', 1009, NULL),
  ('DEMO-LP-APR-4', '-', '2024-12-18 14:00', NULL, 'Tanpa Nomor', 1009, NULL);

-- --- the doctors' service work table (report key 20801) ---------------------------------------
INSERT INTO templaporanlayanan_t (norec, idlaplayanan, tgllayanan, nocm, namapasien, unit, namadokter, kelompokpasien,
                                  statusinap, rekanan, layanan, tarif, jumlah, paid, kelas) VALUES
  ('DEMO-LP-TL-1', 20801, '2024-12-04 08:30', '20208001', 'Budi Setiawan', 'Anggrek', 'dr. Arif Rahman, Sp.PD',
   'BPJS', 'Rawat Inap', 'BPJS Kesehatan', 'Visite Dokter Spesialis Rawat Inap', 150000, 1, 'Belum', 'Kelas I'),
  ('DEMO-LP-TL-2', 20801, '2024-12-10 09:30', '20208002', 'Siti Rahayu', 'Poli Penyakit Dalam',
   'dr. Nina Sari, Sp.KFR', 'Umum/Pribadi', 'Rawat Jalan', '-', 'Konsultasi Dokter Spesialis Penyakit Dalam',
   120000, 1, 'Lunas', NULL);

-- --- the calendar of December 2024 ----------------------------------------------------------
INSERT INTO kalender_s (id, tanggal)
SELECT 20850 + d, DATE '2024-12-01' + d FROM generate_series(0, 30) AS d;
