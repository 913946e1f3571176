-- The masters of the demo hospital that the documents' queries name by id,
-- and the few shared rows every department's demo rows use. The fixed ids
-- are the hospital's own (db/README.md lists their meaning); shared rows that
-- no query names by id take ids from 1000 to 1999. Department demo files
-- point at these rows and never insert them again.

-- Departments. "Instalasi Rawat Inap" is compared by name on the bill recaps.
INSERT INTO departemen_m (id, namadepartemen) VALUES
  (3, 'Instalasi Laboratorium'),
  (16, 'Instalasi Rawat Inap'),
  (18, 'Instalasi Rawat Jalan'),
  (24, 'Instalasi Gawat Darurat'),
  (25, 'Instalasi Bedah Sentral'),
  (27, 'Instalasi Radiologi'),
  (28, 'Instalasi Rehabilitasi Medik'),
  (35, 'Instalasi Rawat Intensif');

-- Rooms of those departments, by name as the bill lines name them.
INSERT INTO ruangan_m (id, namaruangan, objectdepartemenfk) VALUES
  (1001, 'Anggrek', 16),
  (1002, 'Melati', 16),
  (1003, 'Poli Penyakit Dalam', 18),
  (1004, 'IGD', 24),
  (1005, 'Laboratorium', 3),
  (1006, 'Radiologi', 27),
  (1007, 'ICU', 35),
  (1008, 'Kamar Operasi', 25),
  (1009, 'Rehabilitasi Medik', 28);

-- Patient groups: 1 pays itself; 2 and 4 are BPJS; 3 and 5 other payers.
INSERT INTO kelompokpasien_m (id, kelompokpasien) VALUES
  (1, 'Umum/Pribadi'), (2, 'BPJS'), (3, 'Perusahaan'), (4, 'BPJS Non PBI'), (5, 'Asuransi Lain');

INSERT INTO jeniskelamin_m (id, jeniskelamin, reportdisplay) VALUES (1, 'Laki-laki', 'L'), (2, 'Perempuan', 'P');

INSERT INTO kelas_m (id, namakelas) VALUES
  (1001, 'Kelas I'), (1002, 'Kelas II'), (1003, 'Kelas III'), (1004, 'VIP');

INSERT INTO rekanan_m (id, namarekanan) VALUES (1001, 'BPJS Kesehatan');

-- Product kinds: kind 97 is drugs; detailed kind 474 prescriptions.
INSERT INTO jenisproduk_m (id, jenisproduk) VALUES (97, 'Obat');
INSERT INTO detailjenisproduk_m (id, detailjenisproduk, objectjenisprodukfk) VALUES (474, 'Resep', 97);

-- Products with a fixed meaning.
INSERT INTO produk_m (id, namaproduk, objectdetailjenisprodukfk) VALUES
  (402611, 'Deposit Pasien', NULL),
  (395, 'Karcis Pendaftaran', NULL),
  (10013116, 'Embos Kartu Pasien', NULL),
  (10011571, 'Biaya Administrasi Rawat Jalan', NULL),
  (10011572, 'Biaya Administrasi Rawat Inap', NULL);

-- Causes of death: 4 is "other", for which the death certificate prints the
-- registration's free text.
INSERT INTO penyebabkematian_m (id, penyebabkematian) VALUES
  (1, 'Penyakit'), (2, 'Kecelakaan'), (3, 'Bunuh diri'), (4, 'Lain-lain');

-- Incident kinds, by the id the monthly safety census sorts them by.
INSERT INTO jeniskeselamatan_m (id, jeniskeselamatan, nourut) VALUES
  (1, 'Sentinel', 1), (2, 'Kejadian Tidak Diharapkan (KTD)', 2), (3, 'Kejadian Tidak Cedera (KTC)', 3),
  (4, 'Kejadian Nyaris Cedera (KNC)', 4), (5, 'Kondisi Potensial Cedera (KPC)', 5);
