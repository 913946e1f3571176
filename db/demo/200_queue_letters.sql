-- The queue tickets' and the registration letters' demo rows. Ids 20100-20199,
-- norecs 'DEMO-QL-'. Masters by fixed id from 020_masters.sql: rooms 1003
-- (Poli Penyakit Dalam) and 1004 (IGD); sexes 1, 2; occupation 1001.
--
-- What prints what:
--   /printvb/cetak-antrian?cetak=2&x=DEMO-QL-A-1                   two walk-in tickets (A-007, UMUM)
--   /printvb/cetak-antrian-online?cetak=1&x=DEMO-QL-B-1&y=RSV-20101  online ticket (B-012)
--   /printvb/Pendaftaran?cetak-antrian-baru=1&a=DEMO-QL-C-1         kiosk ticket (C-003, PASIEN BPJS)
--   /printvb/Pendaftaran?cetak-surat-sks=1&a=DEMO-QL-SK-1&b=&c=false             health certificate
--   /printvb/Pendaftaran?cetak-suratketerangansakit=1&a=DEMO-QL-SK-2&b=&c=false  sick-leave letter
--   /printvb/Pendaftaran?cetak-surat-skbn=1&a=DEMO-QL-SK-3&b=&c=false            drug-free certificate
--   /printvb/Pendaftaran?cetak-surat-skbw=1&a=DEMO-QL-SK-4&b=&c=false            colour-blindness certificate
--   /printvb/Pendaftaran?cetak-akte=1&a=DEMO-QL-AK-1&b=false                     birth statement
--   /printvb/Pendaftaran?cetak-suratkontrol-bpjs=1&a=DEMO-QL-SK-5&b=&c=false     control-visit letter
--   /printvb/Pendaftaran?cetak-suratPerjanjian=1&a=DEMO-QL-PP-1&b=Rina&c=false   appointment letter
--   /printvb/Pendaftaran?cetak-suratPerjanjian-bypasienID=1&a=20101&b=Rina&c=false   the patient's latest (PJ-20102)
-- (c=true, or any other view, previews.)

INSERT INTO pegawai_m (id, namalengkap, nippns) VALUES
  (20101, 'dr. Hana Wirawan', '198503172010012003'), (20102, 'dr. Dimas Prakoso, Sp.PD', NULL),
  (20103, 'Bd. Lestari Ayu', NULL);

INSERT INTO butawarna_m (id, butawarna) VALUES
  (20101, 'Tidak Buta Warna'), (20102, 'Buta Warna Parsial'), (20103, 'Buta Warna Total');

-- The registration queue of today: letters A to D, some called, one of yesterday.
INSERT INTO antrianpasienregistrasi_t (norec, noreservasi, tanggalreservasi, noantrian, jenis, objectruanganfk,
                                       statuspanggil) VALUES
  ('DEMO-QL-A-1', NULL, date_trunc('minute', now()), 7, 'A', 1003, '0'),
  ('DEMO-QL-A-2', NULL, date_trunc('minute', now()), 8, 'A', 1003, '0'),
  ('DEMO-QL-A-3', NULL, date_trunc('minute', now()) - interval '1 day', 6, 'A', 1003, '0'),
  ('DEMO-QL-A-4', NULL, date_trunc('minute', now()), 5, 'A', 1003, '1'),
  ('DEMO-QL-B-1', 'RSV-20101', date_trunc('minute', now()), 12, 'B', 1003, '0'),
  ('DEMO-QL-C-1', NULL, date_trunc('minute', now()), 3, 'C', 1004, '0'),
  ('DEMO-QL-D-1', NULL, date_trunc('minute', now()), 41, 'D', NULL, '0');

INSERT INTO pasien_m (id, nocm, namapasien, tgllahir, objectjeniskelaminfk, objectpekerjaanfk, tempatlahir,
                      namakeluarga) VALUES
  (20101, '00201010', 'Rudi Hartono', '1988-04-21', 1, 1001, 'Sekar Wangi', 'Hartono'),
  (20102, '00201020', 'Wulan Sari', '1996-10-02', 2, NULL, 'Lembah Hijau', NULL);
INSERT INTO alamat_m (id, nocmfk, alamatlengkap) VALUES
  (20101, 20101, 'Jl. Cempaka 12, Sekar Wangi'), (20102, 20102, 'Jl. Dahlia 3, Lembah Hijau');

INSERT INTO pasiendaftar_t (norec, noregistrasi, tglregistrasi, nocmfk, objectruanganlastfk) VALUES
  ('DEMO-QL-PD-1', '2412020101', '2024-12-02 09:00', 20101, 1003),
  ('DEMO-QL-PD-2', '2412020102', '2024-12-03 10:30', 20102, 1003);

-- A letter of each kind.
INSERT INTO suratketerangan_t (norec, nosurat, pasiendaftarfk, dokterfk, tglsurat, kesimpulan, keterangan,
                               keperluansurat, beratbadan, tinggibadan, lamaistrahat, tglawal, tglakhir, ismorphine,
                               isamphetamine, ismariyuana, ismetamphetemaine, iscocaine, isbenzodizepin, butawarnafk,
                               idkeluhan, keluhan, keluhanlainnya, hasilpemeriksaan) VALUES
  ('DEMO-QL-SK-1', 'SKS/20101/XII/2024', 'DEMO-QL-PD-1', 20101, '2024-12-02 14:35', 'Sehat jasmani', NULL,
   'Melamar pekerjaan', 72, 171, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  ('DEMO-QL-SK-2', 'SKS201/XII/2024', 'DEMO-QL-PD-2', 20101, '2024-12-03 11:00', NULL, NULL, NULL, NULL, NULL, '3',
   '2024-12-03', '2024-12-05', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  ('DEMO-QL-SK-3', 'SKBN/20103/2024', 'DEMO-QL-PD-1', 20101, '2024-12-02 20:05', NULL, NULL, NULL, NULL, NULL, NULL,
   NULL, NULL, false, false, false, false, false, NULL, NULL, NULL, NULL, NULL, NULL),
  ('DEMO-QL-SK-4', 'SKBW/20104/2024', 'DEMO-QL-PD-2', 20101, '2024-12-03 10:45', NULL, NULL, 'Pendaftaran sekolah',
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 20101, NULL, NULL, NULL, NULL),
  ('DEMO-QL-SK-5', 'SK/BPJS/20105', 'DEMO-QL-PD-1', 20102, '2024-12-02 10:00', NULL, NULL, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 'Nyeri ulu hati', 'Mual', 'Gastritis, kontrol 2 minggu');

-- A birth in the ward.
INSERT INTO aktekelahiran_t (norec, noakte, normbayi, jeniskelaminbayi, tgllahirbayi, beratbayi, panjangbayi,
                             kelahiranke, jeniskelahiran, namaibu, normibu, tgllahiribu, pekerjaanibu, ktpibu,
                             namaayah, tgllahirayah, pekerjaanayah, ktpayah, alamat, kelurahan, kecamatan, kabupaten,
                             propinsi, objectpegawaifk) VALUES
  ('DEMO-QL-AK-1', '474/20101/2024', '00201030', 'Perempuan', '2024-12-04 19:30', '3150', '49', '1', 'Spontan',
   'Wulan Sari', '00201020', '1996-10-02', 'Karyawan Swasta', '3204010210960001', 'Rudi Hartono', '1988-04-21',
   'Wiraswasta', '3204012104880002', 'Jl. Dahlia 3', 'Lembah Hijau', 'Sekar', 'Sekar Wangi', 'Jawa Barat', 20103);

-- Two appointments of Rudi: the one entered later prints for his id.
INSERT INTO pasienperjanjian_t (norec, noperjanjian, objectpasienfk, objectdokterfk, objectruanganfk, tglinput,
                                tglperjanjian, keterangan) VALUES
  ('DEMO-QL-PP-1', 'PJ-20101', 20101, 20102, 1003, '2024-12-02 09:40', '2024-12-16 08:30', 'Bawa hasil laboratorium'),
  ('DEMO-QL-PP-2', 'PJ-20102', 20101, 20102, 1003, '2024-12-02 11:15', '2024-12-30 09:00', NULL);
