-- A BPJS inpatient stay of the demo hospital that prints every bill: a
-- consultation, three nights in a first-class room upgraded from the second
-- class the insurance guarantees, doctor's visits, laboratory and radiology,
-- prescribed drugs (one a chronic medicine) and consumables, administration,
-- stamp duty and an ambulance fare; a deposit of 500,000, discounts on the
-- medical fee and on another component, and the insurance as guarantor with
-- its SEP number. The bill lines in temp_billing_t are what the hospital's
-- back end writes for the registration before the cashier prints.
-- The stay is in room Melati of department 16 (inpatient), patient group 2
-- (BPJS), profile 21 (020_masters.sql). Own rows: ids 9400-9499, norecs
-- beginning DEMO-BB- (shared with 041_billdetails_recaps.sql).

INSERT INTO pasien_m (id, nocm, namapasien, tgllahir, objectjeniskelaminfk)
VALUES (9402, '00101001', 'Siti Rahmawati', '1968-08-17', 2);
INSERT INTO alamat_m (id, nocmfk, alamatlengkap) VALUES (9402, 9402, 'Jl. Cempaka No. 5, Taman Sari');

INSERT INTO pasiendaftar_t (norec, noregistrasi, tglregistrasi, tglpulang, nocmfk, objectruanganlastfk,
                            objectkelompokpasienlastfk, objectkelasfk, objectrekananfk, kdprofile)
VALUES ('DEMO-BB-PD-0101', '2403000101', '2024-03-04 08:30', '2024-03-07 12:00', 9402, 1002, 2, 1001, 1001, 21);
INSERT INTO pemakaianasuransi_t (norec, noregistrasifk, nosep)
VALUES ('DEMO-BB-PA-0101', 'DEMO-BB-PD-0101', '0301R0010324V004521');
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk) VALUES
  ('DEMO-BB-APD-0101', 'DEMO-BB-PD-0101'), ('DEMO-BB-APD-0102', 'DEMO-BB-PD-0101');

-- The stay's products; product 402611 is the deposit and 10011572 the
-- inpatient administration fee (020_masters.sql).
INSERT INTO produk_m (id, namaproduk) VALUES
  (9411, 'Konsultasi Dokter Spesialis Penyakit Dalam (Rawat Inap)'), (9412, 'Akomodasi Kamar Kelas I'),
  (9413, 'Visite Dokter Spesialis (Rawat Inap)'), (9414, 'Laboratorium Darah Lengkap'), (9415, 'Rontgen Thorax PA'),
  (9416, 'Amlodipin 10 mg (Rawat Inap)'), (9417, 'Paracetamol 500 mg (Rawat Inap)'), (9418, 'Infus Set Dewasa'),
  (9419, 'Biaya Materai'), (9420, 'Tarif Ambulan Pulang Dalam Kota');
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, hargajual, iskronis) VALUES
  ('DEMO-BB-PP-01', 'DEMO-BB-APD-0101', 9411, 150000, false),
  ('DEMO-BB-PP-02', 'DEMO-BB-APD-0102', 9412, 450000, false),
  ('DEMO-BB-PP-03', 'DEMO-BB-APD-0102', 9413, 100000, false),
  ('DEMO-BB-PP-04', 'DEMO-BB-APD-0102', 9414, 95000, false),
  ('DEMO-BB-PP-05', 'DEMO-BB-APD-0102', 9415, 150000, false),
  ('DEMO-BB-PP-06', 'DEMO-BB-APD-0102', 9416, 1200, true),
  ('DEMO-BB-PP-07', 'DEMO-BB-APD-0102', 9417, 500, false),
  ('DEMO-BB-PP-08', 'DEMO-BB-APD-0102', 9418, 25000, false),
  ('DEMO-BB-PP-09', 'DEMO-BB-APD-0102', 10011572, 25000, false),
  ('DEMO-BB-PP-10', 'DEMO-BB-APD-0102', 9419, 10000, false),
  ('DEMO-BB-PP-11', 'DEMO-BB-APD-0102', 9420, 200000, false),
  ('DEMO-BB-PP-90', 'DEMO-BB-APD-0101', 402611, 500000, NULL);
-- Component 35 is the medical fee.
INSERT INTO pelayananpasiendetail_t (norec, pelayananpasien, komponenhargafk, hargadiscount) VALUES
  ('DEMO-BB-PPD-01', 'DEMO-BB-PP-01', 35, 25000),
  ('DEMO-BB-PPD-03', 'DEMO-BB-PP-03', 35, 25000),
  ('DEMO-BB-PPD-05', 'DEMO-BB-PP-05', 36, 10000);

INSERT INTO temp_billing_t (noregistrasi, nocm, namapasienjk, unit, namakamar, namakelaspd, dokterpj, tglregistrasi,
    tglmasukranap, tglpulang, namarekanan, tipepasien, nobilling, objectdepartemenfk, totalprekanan, totalppenjamin,
    totalbiayatambahan, totalharusdibayar, totaldibayar, "user",
    tglpelayanan, jenisprodukmaster, jenisproduk, namaproduk, namakelas, dokter, jumlah, hargajual, diskon, total,
    ruangantindakan, norec_pp, penulisresep, statusklaim, nama_kelasasal, hargajual_kelasasal, total_kelasasal)
SELECT '2403000101', '00101001', 'Siti Rahmawati (P)', 'Rawat Inap', 'Melati 204', 'Kelas I',
       'dr. Arif Wibowo, Sp.PD', timestamp '2024-03-04 08:30', timestamp '2024-03-04 13:30',
       timestamp '2024-03-07 12:00', 'BPJS Kesehatan', 'BPJS', 'BL2403000101', 16, 1500000, 1500000, 0, 448400, 0,
       'kasir.dewi', l.*
FROM (VALUES
  (timestamp '2024-03-04 09:15', 'Tindakan', 'Konsultasi', 'Konsultasi Dokter Spesialis Penyakit Dalam', 'Kelas I',
   'dr. Arif Wibowo, Sp.PD', 1, 150000, 25000, 150000, 'Poli Penyakit Dalam', 'DEMO-BB-PP-01', NULL, 'DIKLAIM',
   'Kelas II', 150000, 150000),
  ('2024-03-04 14:00', 'Akomodasi', 'Kamar', 'Akomodasi Kamar Kelas I', 'Kelas I', NULL, 3, 450000, 0, 1350000,
   'Melati', 'DEMO-BB-PP-02', NULL, 'DIKLAIM', 'Kelas II', 300000, 900000),
  ('2024-03-05 08:00', 'Tindakan', 'Visite', 'Visite Dokter Spesialis', 'Kelas I', 'dr. Arif Wibowo, Sp.PD', 2,
   100000, 25000, 200000, 'Melati', 'DEMO-BB-PP-03', NULL, 'DIKLAIM', 'Kelas II', 80000, 160000),
  ('2024-03-04 10:30', 'Penunjang', 'Laboratorium', 'Laboratorium Darah Lengkap', 'Kelas I', 'dr. Maya, Sp.PK', 1,
   95000, 0, 95000, 'Laboratorium', 'DEMO-BB-PP-04', NULL, '', 'Kelas II', 95000, 95000),
  ('2024-03-04 11:00', 'Penunjang', 'Radiologi', 'Rontgen Thorax PA', 'Kelas I', 'dr. Bayu, Sp.Rad', 1, 150000,
   10000, 150000, 'Radiologi', 'DEMO-BB-PP-05', NULL, 'DIKLAIM', 'Kelas II', 150000, 150000),
  ('2024-03-06 09:00', 'Obat', 'Obat', 'Obt Amlodipin 10 mg', 'Kelas I', NULL, 30, 1200, 0, 36000,
   'Instalasi Farmasi Rawat Inap', 'DEMO-BB-PP-06', 'dr. Arif Wibowo, Sp.PD', 'TIDAK DIKLAIM', 'Kelas II', 1200, 36000),
  ('2024-03-05 09:00', 'Obat', 'Obat', 'Obt Paracetamol 500 mg', 'Kelas I', NULL, 10, 500, 0, 5000,
   'Instalasi Farmasi Rawat Inap', 'DEMO-BB-PP-07', 'dr. Arif Wibowo, Sp.PD', 'DIKLAIM', 'Kelas II', 500, 5000),
  ('2024-03-04 15:00', 'Alkes', 'Alat Kesehatan', 'Alk Infus Set Dewasa', 'Kelas I', NULL, 2, 25000, 0, 50000,
   'Melati', 'DEMO-BB-PP-08', 'dr. Arif Wibowo, Sp.PD', 'DIKLAIM', 'Kelas II', 25000, 50000),
  ('2024-03-07 10:00', 'Administrasi', 'Administrasi', 'Biaya Administrasi', 'Kelas I', NULL, 1, 25000, 0, 25000,
   'Kasir Rawat Inap', 'DEMO-BB-PP-09', NULL, 'DIKLAIM', 'Kelas II', 25000, 25000),
  ('2024-03-07 10:00', 'Administrasi', 'Administrasi', 'Biaya Materai', 'Kelas I', NULL, 1, 10000, 0, 10000,
   'Kasir Rawat Inap', 'DEMO-BB-PP-10', NULL, 'DIKLAIM', 'Kelas II', 10000, 10000),
  ('2024-03-07 11:00', 'Ambulans', 'Ambulans', 'Tarif Ambulan Pulang Dalam Kota', 'Kelas I', NULL, 1, 200000, 0,
   200000, 'IGD', 'DEMO-BB-PP-11', NULL, 'TIDAK DIKLAIM', 'Kelas II', 200000, 200000)
) AS l;
