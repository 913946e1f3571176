-- Demo rows of the dental chart: an outpatient visit at the dental clinic
-- whose patient has a stored chart of three teeth (36 with caries on the
-- left surface and a metal filling in the centre, 11 not yet erupted, 47
-- missing with its bridge).
--   /formvb/rawat-jalan?form-odontogram=1&a=DEMO-APD-GIGI-1&b=17&c=4
-- Ids from 21100 to 21199 and norecs beginning DEMO-OD- (the visit keeps the
-- key the web application's example names, DEMO-APD-GIGI-1). Chart keys are
-- ten digits by design (the newest chart is the greatest key); the demo's
-- lie in the id block: 0000021101 and up.

INSERT INTO ruangan_m (id, namaruangan, objectdepartemenfk) VALUES (21101, 'Poli Gigi dan Mulut', 18);
INSERT INTO pegawai_m (id, namalengkap) VALUES (21101, 'drg. Ratna Kusuma');
INSERT INTO pasien_m (id, nocm, namapasien, tgllahir, objectjeniskelaminfk, objectpekerjaanfk) VALUES
  (21101, '00211001', 'Dewi Anggraini', '1990-03-14', 2, 1002);
INSERT INTO alamat_m (id, nocmfk, alamatlengkap, kecamatan, kotakabupaten) VALUES
  (21101, 21101, 'Jl. Kenanga No. 12', 'Coblong', 'Kota Velmara');
INSERT INTO pasiendaftar_t (norec, noregistrasi, tglregistrasi, nocmfk, objectruanganlastfk,
                            objectkelompokpasienlastfk) VALUES
  ('DEMO-OD-PD-1', '2412211001', '2024-12-02 09:15:00', 21101, 21101, 1);
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk, objectkelasfk, objectpegawaifk,
                                      tglregistrasi) VALUES
  ('DEMO-APD-GIGI-1', 'DEMO-OD-PD-1', 21101, 1003, 21101, '2024-12-02 09:15:00');

INSERT INTO catatanodonto_t (norec, kdprofile, statusenabled, noregistrasifk, nocmfk, objectruanganfk,
                             kodeexternal, keterangan, objectpegawaifk, objectdokterfk, tglperiksa) VALUES
  ('0000021101', 0, true, 'DEMO-APD-GIGI-1', 21101, 21101, '', 'Karies gigi 36, kontrol 2 minggu', 21101,
   21101, '2024-12-02');
INSERT INTO detailcatatanodonto_t (norec, kdprofile, statusenabled, belumerupsi, erupsisebagian, anomalibentuk,
  calculus, kariesdepan, karieskiri, karieskanan, kariesatas, kariesbawah, nonvital,
  tambalanlogamdepan, tambalanlogamkiri, tambalanlogamkanan, tambalanlogamatas, tambalanlogambawah,
  tambalannonlogamdepan, tambalannonlogamkiri, tambalannonlogamkanan, tambalannonlogamatas, tambalannonlogambawah,
  mahkotalogamdepan, mahkotalogamkiri, mahkotalogamkanan, mahkotalogamatas, mahkotalogambawah,
  mahkotanonlogamdepan, mahkotanonlogamkiri, mahkotanonlogamkanan, mahkotanonlogamatas, mahkotanonlogambawah,
  sisaakar, catatanodontofk, nodiagramodonto, gigihilang, jembatan, gigitiruanlepas) VALUES
  ('0000021101', 0, true, 'T', 'T', 'T', 'T', 'T', 'Y', 'T', 'T', 'T', 'T',
   'Y', 'T', 'T', 'T', 'T', 'T', 'T', 'T', 'T', 'T', 'T', 'T', 'T', 'T', 'T', 'T', 'T', 'T', 'T', 'T',
   'T', '0000021101', 36, 'T', 'T', 'T'),
  ('0000021102', 0, true, 'Y', 'T', 'T', 'T', 'T', 'T', 'T', 'T', 'T', 'T',
   'T', 'T', 'T', 'T', 'T', 'T', 'T', 'T', 'T', 'T', 'T', 'T', 'T', 'T', 'T', 'T', 'T', 'T', 'T', 'T',
   'T', '0000021101', 11, 'T', 'T', 'T'),
  ('0000021103', 0, true, 'T', 'T', 'T', 'T', 'T', 'T', 'T', 'T', 'T', 'T',
   'T', 'T', 'T', 'T', 'T', 'T', 'T', 'T', 'T', 'T', 'T', 'T', 'T', 'T', 'T', 'T', 'T', 'T', 'T', 'T',
   'T', '0000021101', 47, 'Y', 'Y', 'T');
