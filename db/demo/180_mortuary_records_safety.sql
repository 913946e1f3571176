-- Demo rows of the mortuary letters, the medical resumes, the daily inpatient
-- census and the patient-safety documents. Ids 18000-18099, norecs DEMO-RM-.
--
--   /printvb/jenazah?cetak-surat-keterangan-meninggal=1&a=2412018001&b=18001&c=petugas&d=false
--   /printvb/jenazah?cetak-surat-serah-terima-jenazah=1&a=2412018001&b=petugas&c=false
--   /printvb/jenazah?cetak-surat-permohonan-tindakan-pada-jenazah=1&a=DEMO-RM-SP-1&b=18001&c=false
--   /printvb/rekammedis?cetak-resume-rj=00018002&b=false
--   /printvb/rekammedis?cetak-resume-ri=00018001&b=DEMO-RM-RI-1&c=&d=false
--   /printvb/rekammedis?cetak-lap-sensus-harian=1&a=2024-12-01&b=2024-12-31&c=false
--   /printvb/pmkp?cetak-lap-sensus-keselamatan-Harian=1&a=2024-12-01&b=2024-12-31&c=&d=Sri%20Wahyuni&e=false
--   /printvb/pmkp?cetak-lap-sensus-keselamatan-bulanan=1&a=2024-12-01&b=2024-12-31&c=&d=Sri%20Wahyuni&e=false
--   /printvb/pmkp?cetak-lap-sensus-keselamatan-tahunan=1&a=2024-01-01&b=2024-12-31&c=&d=Sri%20Wahyuni&e=false
--   /printvb/pmkp?cetak-lap-insiden-keomite-mutu=1&a=DEMO-RM-LI-1&b=false

INSERT INTO pegawai_m (id, namalengkap, nippns) VALUES
  (18001, 'dr. Rahmat Hidayat, Sp.PD', '197803122005011002'),
  (18002, 'Ns. Lestari Wulandari', '198506172010012003'),
  (18003, 'Agus Salim', '198101052009011004'),
  (18004, 'Bambang Sutrisno', NULL),
  (18005, 'Dedi Kurniawan', NULL);

INSERT INTO hubungankeluarga_m (id, hubungankeluarga) VALUES (18001, 'Anak'), (18002, 'Istri');
INSERT INTO agama_m (id, agama) VALUES (18001, 'Islam'), (18002, 'Kristen');
INSERT INTO kebangsaan_m (id, name) VALUES (18001, 'WNI');
INSERT INTO pekerjaan_m (id, pekerjaan) VALUES (18001, 'Pensiunan'), (18002, 'Guru');
INSERT INTO statusperkawinan_m (id, statusperkawinan) VALUES (18001, 'Kawin');
INSERT INTO kotakabupaten_m (id, namakotakabupaten) VALUES (18001, 'Kota Sekar Wangi');
INSERT INTO kecamatan_m (id, namakecamatan) VALUES (18001, 'Sukamaju');
INSERT INTO desakelurahan_m (id, namadesakelurahan) VALUES (18001, 'Mekarsari');
INSERT INTO diagnosa_m (id, kddiagnosa, namadiagnosa) VALUES
  (18001, 'I50.0', 'Congestive heart failure'), (18002, 'I10', 'Essential (primary) hypertension'),
  (18003, 'E11.9', 'Type 2 diabetes mellitus without complications');
INSERT INTO insidenkeselamatan_m (id, jeniskesalamatanfk, namakeselamatan, nourut) VALUES
  (18001, 2, 'Pasien jatuh', 1), (18002, 3, 'Salah pemberian obat', 2), (18003, 4, 'Salah identifikasi pasien', 3);
INSERT INTO jabatan_m (id, namajabatan) VALUES (18001, 'Perawat Pelaksana');

-- Patients: 18001 died in care; 18002 and 18003 lie in the inpatient rooms.
INSERT INTO pasien_m (id, nocm, namapasien, tgllahir, objectjeniskelaminfk, nobpjs, nosuratkematian,
                      objectkebangsaanfk, objectagamafk, objectpekerjaanfk, objectstatusperkawinanfk, namakeluarga,
                      tempatlahir, notelepon, nohp, noidentitas, paspor) VALUES
  (18001, '00018001', 'Hartono Wijaya', '1950-05-17', 1, '0001234567890', 'SKM/2024/12/001', 18001, 18001, 18001,
   18001, 'Wijaya', 'Sekar Wangi', '(0264) 555-0110', '0812-1111-2222', '3275011705500001', NULL),
  (18002, '00018002', 'Siti Rahayu', '1972-09-03', 2, NULL, NULL, 18001, 18001, 18002, 18001, 'Rahayu',
   'Bandung', NULL, '0813-3333-4444', '3275014309720002', 'C1234567'),
  (18003, '00018003', 'Joko Prasetyo', '1988-01-21', 1, NULL, NULL, 18001, 18002, NULL, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL);
INSERT INTO alamat_m (id, nocmfk, alamatlengkap, objectkotakabupatenfk, objectkecamatanfk, objectdesakelurahanfk) VALUES
  (18001, 18001, 'Jl. Flamboyan No. 12, Sekar Wangi', 18001, 18001, 18001),
  (18002, 18001, 'Jl. Kenanga No. 3 (alamat lama)', NULL, NULL, NULL),
  (18003, 18002, 'Perum Griya Asri Blok C-7', 18001, 18001, 18001);

INSERT INTO kamar_m (id, namakamar, objectruanganfk, objectkelasfk, qtybed) VALUES
  (18001, 'Anggrek 1', 1001, 1001, 4), (18002, 'Anggrek 2', 1001, 1002, 6), (18003, 'Melati 1', 1002, 1003, 8);

INSERT INTO pasiendaftar_t (norec, noregistrasi, tglregistrasi, tglpulang, nocmfk, objectruanganlastfk,
                            objectkelompokpasienlastfk, objectpegawaifk, objectkelasfk, tglmeninggal,
                            objectpenyebabkematianfk, keteranganpenyebabkematian, objectdokterpemeriksafk) VALUES
  ('DEMO-RM-PD-1', '2412018001', '2024-12-01 09:15', '2024-12-05 14:30:05', 18001, 1002, 2, 18001, 1003,
   '2024-12-05 14:30:05', 4, 'Gagal jantung kongestif', 18001),
  ('DEMO-RM-PD-2', '2412018002', '2024-12-10 08:00', NULL, 18002, 1001, 1, 18001, 1001, NULL, NULL, NULL, NULL),
  ('DEMO-RM-PD-3', '2412018003', '2024-12-11 10:00', NULL, 18003, 1001, 1, 18001, 1002, NULL, NULL, NULL, NULL),
  ('DEMO-RM-PD-RJ', '2411018004', '2024-11-20 09:00', '2024-11-20 11:00', 18002, 1003, 1, 18001, NULL, NULL, NULL,
   NULL, NULL);
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk, objectkelasfk) VALUES
  ('DEMO-RM-APD-1', 'DEMO-RM-PD-1', 1002, 1003), ('DEMO-RM-APD-RJ', 'DEMO-RM-PD-RJ', 1003, NULL);

INSERT INTO suratpelimpahanjenazah_t (norec, pasiendaftarfk, petugasruanganfk, petugasjenazahfk, jabatanfk, umur,
                                      penanggungjawab, noidentitas, objecthubungankeluargafk) VALUES
  ('DEMO-RM-SL-1', 'DEMO-RM-PD-1', 18002, 18003, 18001, '39', 'Andi Wijaya', '3275010101800003', 18001);
INSERT INTO suratpermohonanjenazah_t (norec, pasiendaftarfk, nosurat, penanggungjawab, objectjeniskelaminfk,
                                      objecthubungankeluargafk, alamat, petugassatu, petugasdua, petugastiga,
                                      petugasempat, petugaslima, covid, noncovid, pemulasaraanjenazah, pengkafanan,
                                      plastisisasi, kantongjenazah, petijenazah, disinfektanjenazah,
                                      pelayanankerohanian, transportasiambulan, disinfektanambulan) VALUES
  ('DEMO-RM-SP-1', 'DEMO-RM-PD-1', 'SPJ/2024/12/001', 'Andi Wijaya', 1, 18001, 'Jl. Flamboyan No. 12, Sekar Wangi',
   18003, 18004, 18005, NULL, NULL, false, true, true, true, false, true, false, true, true, true, false);

INSERT INTO resumemedis_t (norec, noregistrasifk, keteranganlainnya, tglresume, pegawaifk, diagnosisawal, icd,
                           jenispemeriksaan, riwayatlalu, statusenabled) VALUES
  ('DEMO-RM-RJ-1', 'DEMO-RM-APD-RJ', 'RawatJalan', '2024-11-20 10:15', 18001, 'Hipertensi esensial', 'I10',
   'Pemeriksaan fisik, EKG', 'Hipertensi sejak 2015', true),
  ('DEMO-RM-RJ-2', 'DEMO-RM-APD-RJ', 'RawatJalan', '2024-11-20 14:40', 18001, 'Kontrol tekanan darah', 'I10',
   'Tensi', '-', true),
  ('DEMO-RM-RJ-3', 'DEMO-RM-APD-RJ', 'RawatJalan', '2024-11-20 15:00', 18001, 'Dibatalkan', NULL, NULL, NULL, false);
INSERT INTO resumemedis_t (norec, noregistrasifk, keteranganlainnya, kddiagnosismasuk, kddiagnosisawal,
                           kddiagnosistambahan, alasandirawat, ringkasanriwayatpenyakit, pemeriksaanfisik, terapi,
                           hasilkonsultasi, tindakanprosedur, kondisiwaktukeluar, pengobatandilanjutkan,
                           tglkontrolpoli, rumahsakittujuan) VALUES
  ('DEMO-RM-RI-1', 'DEMO-RM-APD-1', 'RawatInap', 18001, 18001, 18002, 'Sesak napas berat',
   'Sesak napas memberat sejak 3 hari, riwayat hipertensi', 'Rotgen', 'Furosemid, oksigen',
   'Konsul jantung: gagal jantung kongestif', 'Pemasangan kateter urin', 'Meninggal', NULL, NULL, NULL);
INSERT INTO resumemedisdetail_t (norec, resumefk, namaobat, jumlah, dosis, frekuensi, carapemberian) VALUES
  ('DEMO-RM-RD-1', 'DEMO-RM-RI-1', 'Furosemid 40 mg', '6', '40 mg', '2x sehari', 'Intravena'),
  ('DEMO-RM-RD-2', 'DEMO-RM-RI-1', 'Captopril 25 mg', '9', '25 mg', '3x sehari', 'Oral');

INSERT INTO laporaninsideninternal_t (norec, noregistrasifk, insidenkeselamatanfk, namapasien, nocm, tglahir,
                                      tglmasuk, ruanganfk, jeniskelaminfk, penanggungbiayapasienfk, umur, tglinsiden,
                                      insiden, kronologisinsiden, jenisinsiden, pelaporinsiden, insidenpenyangkut,
                                      tempatinsiden, jiwa, unitterkait, akibatinsiden, penanganan, dilakukanoleh,
                                      kejadiansama, langkahpenanganan, pembuatlaporan, penerimalaporan, tgllapor,
                                      tglterima, grading) VALUES
  ('DEMO-RM-LI-1', 'DEMO-RM-PD-2', 18001, 'Siti Rahayu', '00018002', '1972-09-03', '2024-12-10 08:00:00',
   1001, 2, 1, '6', '2024-12-12 14:30:05', 'Pasien jatuh dari tempat tidur',
   'Pasien turun sendiri dari tempat tidur tanpa pendamping dan terjatuh', '2', '1', '1',
   'Ruang Anggrek kamar 1', '2', 'Instalasi Rawat Inap', '4', 'Pemeriksaan fisik, kompres dingin', '3', '2',
   'Pemasangan pagar tempat tidur, edukasi keluarga', 'Ns. Lestari Wulandari', 'Komite Mutu', '2024-12-12',
   '2024-12-13', '2'),
  ('DEMO-RM-LI-2', 'DEMO-RM-PD-3', 18002, 'Joko Prasetyo', '00018003', '1988-01-21', '2024-12-11 10:00:00',
   1001, 1, 1, '5', '2024-12-14 09:00:00', 'Obat tertukar dengan pasien lain', 'Obat oral diberikan ke pasien sebelah',
   '3', '1', '1', 'Ruang Anggrek kamar 2', '2', 'Farmasi', '5', 'Obat ditarik sebelum diminum', '3', '2',
   'Double check identitas', 'Ns. Lestari Wulandari', 'Komite Mutu', '2024-12-14', '2024-12-15', '1');
INSERT INTO lembarkerjainvestigasi_t (norec, laporaninsidenfk, regrading) VALUES
  ('DEMO-RM-LK-1', 'DEMO-RM-LI-1', 'Hijau'), ('DEMO-RM-LK-2', 'DEMO-RM-LI-2', 'Biru');
