-- Training plans of the HR office and a December 2024 remuneration.
-- Id block 19000-19099, norec prefix DEMO-HR-.
--
-- Training (route /printvb/sdm, pair 1 the plan number):
--   PL-19001  a three-day training, 14-16 December 2026, two participants
--             (Ns. Rina with two job mappings), a speaker, an agenda of three
--             items and both evaluations: every action prints, e.g.
--             cetak-surat-tugas=false&noplanning=PL-19001
--   PL-19002  a plan without participants: the speaker request prints, the
--             invitation answers "Data tidak ditemukan"
--
-- Remuneration (route /printvb/remun, period 2024-12-01 to 2024-12-31):
--   batch DEMO-HR-SPG-1 (periode 2024-12-01), shares of types 7-13 in the
--   executive room 19001 and the plain room 19002; two doctors named
--   "dr. Hadi Pratama" (19011, 19012); two paramedic shares of one service;
--   closing "RM/2024/12" with lines with and without a share; visit
--   DEMO-HR-PD-3 cancelled (its line is left out of the closing report).

-- --- employees, positions, rooms --------------------------------------------------------
INSERT INTO pendidikan_m (id, pendidikan) VALUES (19001, 'S1 Keperawatan'), (19002, 'D3 Kebidanan');
INSERT INTO pegawai_m (id, namalengkap, nippns, objectpendidikanterakhirfk) VALUES
  (19001, 'Ns. Rina Kartika', '198501012010012001', 19001),
  (19002, 'Siti Aminah, Amd.Keb', '199002022015032002', 19002),
  (19003, 'dr. Bambang Wijaya, Sp.PD', '197003031998031003', NULL),
  (19011, 'dr. Hadi Pratama', '197504042005011004', NULL),
  (19012, 'dr. Hadi Pratama', '198005052008011005', NULL),
  (19013, 'dr. Lestari Dewi', NULL, NULL);
INSERT INTO jabatan_m (id, namajabatan) VALUES
  (19001, 'Perawat Pelaksana'), (19002, 'Ketua Tim'), (19003, 'Bidan'), (19004, 'Kepala Bagian Diklat'),
  (19005, 'Dokter Spesialis');
INSERT INTO mappegawaijabatantounitkerja_m (id, objectpegawaifk, objectjabatanfk) VALUES
  (19001, 19001, 19001), (19002, 19001, 19002), (19003, 19002, 19003), (19004, 19003, 19004), (19005, 19003, 19005);
INSERT INTO asalproduk_m (id, asalproduk) VALUES (19001, 'Internal');
INSERT INTO narasumber_m (id, namalengkap) VALUES (19001, 'Prof. Dr. Suryadi Hartono');
INSERT INTO ruangan_m (id, namaruangan, objectdepartemenfk, objectpegawaikepalafk, iseksekutif) VALUES
  (19001, 'Paviliun Eksekutif', 18, NULL, true),
  (19002, 'Poli Jantung', 18, NULL, false),
  (19003, 'Diklat', 18, 19003, false);
INSERT INTO pasien_m (id, nocm, namapasien) VALUES (19001, '19000001', 'Andi Saputra'), (19002, '19000002', 'Wati Lestari');
INSERT INTO produk_m (id, namaproduk) VALUES (19001, 'Konsultasi Spesialis Jantung'), (19002, 'Echocardiografi');

-- --- training -------------------------------------------------------------------------------
INSERT INTO strukplanning_t (norec, noplanning, tglpengajuan, namaplanning, deskripsiplanning, tempat, keteranganlainnya,
                             tglsiklusawal, tglsiklusakhir, objectruanganfk, narasumberfk) VALUES
  ('DEMO-HR-SP-1', 'PL-19001', '2026-11-20 09:00', 'Pelatihan Bantuan Hidup Dasar', 'Bagian Diklat', 'Aula Lantai 3',
   'Peserta membawa alat tulis', '2026-12-14 08:00', '2026-12-16 16:00', 19003, 19001),
  ('DEMO-HR-SP-2', 'PL-19002', '2026-11-21 09:00', 'Pelatihan Komunikasi Efektif', 'Bagian Diklat', 'Ruang Rapat',
   NULL, '2027-01-30 08:00', '2027-02-02 16:00', 19003, 19001);
INSERT INTO strukplanningdetail_t (norec, noplanningfk, pegawaifk, asalprodukfk) VALUES
  ('DEMO-HR-SPD-1', 'DEMO-HR-SP-1', 19001, 19001), ('DEMO-HR-SPD-2', 'DEMO-HR-SP-1', 19002, 19001);
INSERT INTO strukagenda_t (norec, noplanningfk) VALUES ('DEMO-HR-SA-1', 'DEMO-HR-SP-1');
INSERT INTO strukagendadetail_t (norec, strukagendafk, tglpelatihan, sesikegiatan, keterangan, jpl) VALUES
  ('DEMO-HR-SAD-1', 'DEMO-HR-SA-1', '2026-12-14 08:00', 'Pembukaan', NULL, 1),
  ('DEMO-HR-SAD-2', 'DEMO-HR-SA-1', '2026-12-14 09:00', 'Materi: Resusitasi Jantung Paru', NULL, 3),
  ('DEMO-HR-SAD-3', 'DEMO-HR-SA-1', '2026-12-16 14:00', 'Praktik dan Penutupan', NULL, 2);
INSERT INTO evaluasinarasumber_t (norec, noplanningfk, tglevaluasi, materi, narasumberfk, saran, totalnilai) VALUES
  ('DEMO-HR-EN-1', 'DEMO-HR-SP-1', '2026-12-16 15:00', 'Bantuan Hidup Dasar', 19001, 'Waktu praktik ditambah', 52);
INSERT INTO evaluasinarasumberdetail_t (norec, evaluasinarasumberfk, penguasaanmateri, ketepatanwaktu,
  sistematikapenyajian, penggunaanmetodedanalatbantu, empati, penggunaanbahasa, pemberianmotivasi, isimateri,
  penyajianmateri, dapatditerapkanklinik, kesempatantanyajawab, pencapaiantujuanpembelajaran, penampilanfasilitator,
  kerjasamaantartimpengajar) VALUES
  ('DEMO-HR-END-1', 'DEMO-HR-EN-1', 4, 4, 4, 3, 4, 4, 3, 4, 4, 4, 3, 4, 4, 3),
  ('DEMO-HR-END-2', 'DEMO-HR-EN-1', 3, 4, 3, 3, 4, 3, 4, 4, 3, 4, 4, 3, 4, 4);
INSERT INTO evaluasipenyelenggara_t (norec, noplanningfk, tglevaluasi, materi, narasumberfk, saran, totalnilai) VALUES
  ('DEMO-HR-EP-1', 'DEMO-HR-SP-1', '2026-12-16 15:00', 'Bantuan Hidup Dasar', 19001, NULL, 25);
INSERT INTO evaluasipenyelenggaradetail_t (norec, evaluasipenyelenggarafk, efektivitaspenyelenggaraan, persiapan,
  dapatditerapkanklinik, hubunganpeserta, hubunganantarpeserta, kebersihan, kebersihantoilet) VALUES
  ('DEMO-HR-EPD-1', 'DEMO-HR-EP-1', 4, 4, 4, 3, 4, 3, 3);

-- --- remuneration ---------------------------------------------------------------------------
INSERT INTO pasiendaftar_t (norec, noregistrasi, tglregistrasi, tglpulang, nocmfk) VALUES
  ('DEMO-HR-PD-1', '2412019001', '2024-12-02 08:00', '2024-12-31 14:00', 19001),
  ('DEMO-HR-PD-2', '2412019002', '2024-12-03 09:00', '2024-12-05 10:00', 19002),
  ('DEMO-HR-PD-3', '2412019003', '2024-12-04 09:00', '2024-12-04 12:00', 19002);
INSERT INTO batalregistrasi_t (norec, pasiendaftarfk) VALUES ('DEMO-HR-BR-3', 'DEMO-HR-PD-3');
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk) VALUES
  ('DEMO-HR-APD-1', 'DEMO-HR-PD-1', 19001), ('DEMO-HR-APD-2', 'DEMO-HR-PD-2', 19002),
  ('DEMO-HR-APD-3', 'DEMO-HR-PD-3', 19002);
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargasatuan, isparamedis, iscito) VALUES
  ('DEMO-HR-PP-1', 'DEMO-HR-APD-1', 19001, '2024-12-02 09:00', 1, 250000, false, false),
  ('DEMO-HR-PP-2', 'DEMO-HR-APD-2', 19002, '2024-12-03 10:00', 1, 600000, true, true),
  ('DEMO-HR-PP-3', 'DEMO-HR-APD-3', 19001, '2024-12-04 09:30', 1, 250000, false, false);
INSERT INTO strukpagu_t (norec, periodeawal) VALUES ('DEMO-HR-SPG-1', '2024-12-01');
INSERT INTO strukdetailpagu_t (norec, strukpagufk, pelayananpasienfk, produkfk, ruanganfk, dokterid, jenispagufk,
                               jenispagunilai, tglpelayanan) VALUES
  ('DEMO-HR-SDP-1', 'DEMO-HR-SPG-1', 'DEMO-HR-PP-1', 19001, 19001, 19011, 7, 100000, '2024-12-02 09:00'),
  ('DEMO-HR-SDP-2', 'DEMO-HR-SPG-1', 'DEMO-HR-PP-1', 19001, 19001, 19011, 10, 5000, '2024-12-02 09:00'),
  ('DEMO-HR-SDP-3', 'DEMO-HR-SPG-1', 'DEMO-HR-PP-1', 19001, 19001, 19011, 11, 3000, '2024-12-02 09:00'),
  ('DEMO-HR-SDP-4', 'DEMO-HR-SPG-1', 'DEMO-HR-PP-1', 19001, 19001, 19011, 12, 2000, '2024-12-02 09:00'),
  ('DEMO-HR-SDP-5', 'DEMO-HR-SPG-1', 'DEMO-HR-PP-2', 19002, 19002, 19012, 7, 240000, '2024-12-03 10:00'),
  ('DEMO-HR-SDP-6', 'DEMO-HR-SPG-1', 'DEMO-HR-PP-2', 19002, 19002, 19012, 8, 30000, '2024-12-03 10:00'),
  ('DEMO-HR-SDP-7', 'DEMO-HR-SPG-1', 'DEMO-HR-PP-2', 19002, 19002, 19012, 8, 20000, '2024-12-03 10:00'),
  ('DEMO-HR-SDP-8', 'DEMO-HR-SPG-1', 'DEMO-HR-PP-2', 19002, 19002, 19012, 9, 10000, '2024-12-03 10:00'),
  ('DEMO-HR-SDP-9', 'DEMO-HR-SPG-1', 'DEMO-HR-PP-2', 19002, 19002, 19012, 13, 1000, '2024-12-03 10:00'),
  ('DEMO-HR-SDP-10', 'DEMO-HR-SPG-1', 'DEMO-HR-PP-3', 19001, 19002, 19013, 7, 100000, '2024-12-04 09:30');
INSERT INTO strukclosing_t (norec, noclosing, tglclosing) VALUES ('DEMO-HR-SC-1', 'RM/2024/12', '2024-12-28 10:00');
INSERT INTO detailjenispagu_t (id, detailjenispagu) VALUES (19001, 'Jasa Pelayanan'), (19002, 'Insentif');
INSERT INTO detailpegawaipagu_t (norec, strukclosingfk, norec_sdp, pegawaiid, jenis, jenispaginilaitotal, jpid, djpid) VALUES
  ('DEMO-HR-DPP-1', 'DEMO-HR-SC-1', 'DEMO-HR-SDP-1', 19011, NULL, 100000, 1, 19001),
  ('DEMO-HR-DPP-2', 'DEMO-HR-SC-1', 'DEMO-HR-SDP-5', 19012, NULL, 240000, 1, 19001),
  ('DEMO-HR-DPP-3', 'DEMO-HR-SC-1', 'DEMO-HR-SDP-10', 19013, NULL, 100000, 1, 19001),
  ('DEMO-HR-DPP-4', 'DEMO-HR-SC-1', NULL, 19011, 'Insentif Kinerja', 150000, 2, 19002);
