-- The masters of the demo hospital that the documents' queries name by id,
-- and the few shared rows every department's demo rows use. The fixed ids
-- are the hospital's own (db/README.md lists their meaning); shared rows that
-- no query names by id take ids from 1000 to 1999. Department demo files
-- point at these rows and never insert them again.

-- Departments. "Instalasi Rawat Inap" is compared by name on the bill recaps.
-- Inpatient care is 16 with 35 on the bills, 16 with 17 and 26 on the
-- revenue reports, 16 with 26 on the fee-for-service reports.
INSERT INTO departemen_m (id, namadepartemen) VALUES
  (3, 'Instalasi Laboratorium'),
  (16, 'Instalasi Rawat Inap'),
  (17, 'Instalasi Perawatan Intensif'),
  (18, 'Instalasi Rawat Jalan'),
  (24, 'Instalasi Gawat Darurat'),
  (25, 'Instalasi Bedah Sentral'),
  (26, 'Instalasi Perinatologi'),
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
  (1009, 'Rehabilitasi Medik', 28),
  -- the radiology room the fee-for-service reports name
  (35, 'Radiologi Sentral', 27),
  -- two rooms of the executive ward Rerivazu (491 and 510 to 534)
  (491, 'Rerivazu Poli Jantung', 18),
  (512, 'Rerivazu Poli Kulit', 18);
-- The main store: the goods-issue recap lists the issues it sends.
INSERT INTO ruangan_m (id, namaruangan, kdruangan) VALUES (50, 'Gudang Farmasi', 'GF');
-- The kinds of goods request the requisition recap counts (1 and 2).
INSERT INTO jenis_permintaan_m (id, name) VALUES (1, 'Amprahan Rutin'), (2, 'Amprahan Cito');

-- Patient groups: 1 pays itself; 2, 4 and 15 are BPJS (2 and 15 take the
-- registration slip's queue kind 2); 3 an insurer, 5 a company (the
-- receipts of company-guaranteed patients select 5). The pharmacy's
-- documents compare the name "BPJS" of group 2.
INSERT INTO kelompokpasien_m (id, kelompokpasien) VALUES
  (1, 'Umum/Pribadi'), (2, 'BPJS'), (3, 'Asuransi Lain'), (4, 'BPJS Non PBI'), (5, 'Perusahaan'),
  (6, 'Perjanjian'), (15, 'BPJS PBI');

-- The sex code is what the PACS order files carry.
INSERT INTO jeniskelamin_m (id, jeniskelamin, reportdisplay, kodeexternal) VALUES
  (1, 'Laki-laki', 'L', 'M'), (2, 'Perempuan', 'P', 'F');

INSERT INTO kelas_m (id, namakelas) VALUES
  (1001, 'Kelas I'), (1002, 'Kelas II'), (1003, 'Kelas III'), (1004, 'VIP');

INSERT INTO rekanan_m (id, namarekanan) VALUES (1001, 'BPJS Kesehatan');

-- Payment methods: 1 is cash, every higher id another method.
INSERT INTO carabayar_m (id, carabayar) VALUES (1, 'Tunai'), (2, 'Kartu Debit');

-- A patient's identity masters (the summary list and the admission sheet).
INSERT INTO agama_m (id, agama) VALUES (1001, 'Islam'), (1002, 'Kristen'), (1003, 'Katolik'), (1004, 'Hindu');
INSERT INTO pekerjaan_m (id, pekerjaan) VALUES (1001, 'Wiraswasta'), (1002, 'Pegawai Negeri'), (1003, 'Pelajar');
INSERT INTO kebangsaan_m (id, name) VALUES (1001, 'WNI'), (1002, 'WNA');
INSERT INTO statusperkawinan_m (id, statusperkawinan) VALUES (1001, 'Belum Kawin'), (1002, 'Kawin');
INSERT INTO pendidikan_m (id, pendidikan) VALUES (1001, 'SMA'), (1002, 'S1');

-- Product groups the revenue reports split amounts by: 25 the registration
-- products, 26 consultations, the rest procedures; the receipt details also
-- sum the sales of 24 pharmacy, 20 laundry and 16 mortuary.
INSERT INTO kelompokproduk_m (id, kelompokproduk) VALUES
  (1, 'Tindakan Medis'), (2, 'Tindakan Keperawatan'), (3, 'Laboratorium'), (4, 'Radiologi'),
  (8, 'Tindakan Operatif'), (9, 'Rehabilitasi Medik'), (10, 'Hemodialisa'), (11, 'Endoskopi'),
  (13, 'Tindakan Gigi'), (14, 'Tindakan Lain'), (25, 'Pendaftaran'), (26, 'Konsultasi'),
  (16, 'Pemulasaraan Jenazah'), (20, 'Laundry'), (24, 'Farmasi'),
  -- equipment rent, the volume report's "Sewa Alat"
  (34, 'Sewa Alat');

-- Product kinds: kind 97 is drugs (the revenue reports leave it out); 100 the
-- doctors' visits (type-one services of the inpatient fee-for-service
-- reports). 1001 and 1002 are the kinds of the registration products and of
-- the administration fees.
INSERT INTO jenisproduk_m (id, jenisproduk, objectkelompokprodukfk) VALUES
  (97, 'Obat', 14), (100, 'Visite', NULL), (1001, 'Karcis', 25), (1002, 'Administrasi', 14),
  -- the columns of the revenue recaps: 99 and 25 accommodation, 101 visits,
  -- 102 and 15 procedures (15 only in the daily detail), 27666 equipment rent
  (99, 'Akomodasi', 25), (25, 'Sewa Kamar', 25), (101, 'Visite Dokter', 26), (102, 'Tindakan Medis', 1),
  (15, 'Tindakan Rehabilitasi Medik', 9), (27666, 'Sewa Alat Medis', 34);
-- Detailed kinds: 474 prescriptions; 1296 administration fees and stamp duty
-- (the revenue report of those lines selects it); 1001 the registration
-- products, so the revenue reports count the ticket and the card embossing;
-- 1518 and 1519 the consumables the pharmacy's sales reports list apart.
INSERT INTO detailjenisproduk_m (id, detailjenisproduk, objectjenisprodukfk) VALUES
  (474, 'Resep', 97), (1296, 'Administrasi dan Materai', 1002), (1001, 'Karcis', 1001),
  (1518, 'Bahan Medis Habis Pakai', 97), (1519, 'Alat Kesehatan Habis Pakai', 97),
  -- 481 the inpatient doctors' services whose fees the medical-fee recap lists
  (481, 'Jasa Dokter Rawat Inap', 102);

-- Products with a fixed meaning: 400 the emergency doctor's fee the
-- emergency fee-for-service reports select, 10013803 the prescription
-- service fee the pharmacy's receipts leave out of the item lines.
INSERT INTO produk_m (id, namaproduk, objectdetailjenisprodukfk) VALUES
  (402611, 'Deposit Pasien', NULL),
  (395, 'Karcis Pendaftaran', 1001),
  (10013116, 'Embos Kartu Pasien', 1001),
  (10011571, 'Biaya Administrasi Rawat Jalan', NULL),
  (10011572, 'Biaya Administrasi Rawat Inap', NULL),
  (400, 'Jasa Dokter Jaga IGD', NULL),
  (10013803, 'Jasa Pelayanan Resep', NULL),
  (33625, 'Biaya Pendaftaran Poli', NULL),
  (28343, 'Konsultasi Dokter Spesialis Poli', NULL);

-- Packaging kinds of a dispensed line: 2 a ready-made item, 1 an ingredient
-- of a compounded mixture.
INSERT INTO jeniskemasan_m (id, jeniskemasan) VALUES (1, 'Racikan'), (2, 'Non Racikan');

-- Structural positions whose holders sign the reports: 82 the director, 155
-- the head of finance, 436 and 437 the heads of the outpatient and theatre
-- departments, 438 the fee verifier (held as an earlier post).
INSERT INTO jabatan_m (id, namajabatan) VALUES
  (82, 'Direktur'), (155, 'Kepala Bidang Keuangan'), (436, 'Kepala Instalasi Rawat Jalan'),
  (437, 'Kepala Instalasi Bedah Sentral'), (438, 'Verifikator Jasa'), (823, 'Kepala Instalasi Radiologi'),
  (853, 'Kepala Gudang Farmasi');
-- Functional positions: 733 and 140 are those in which employee 41 signs the
-- activity implementation proposals.
INSERT INTO jabatan_m (id, namajabatan) VALUES (733, 'Kuasa Pengguna Anggaran'), (140, 'Pengguna Anggaran');

-- The employee who signs the revenue recap by id.
INSERT INTO pegawai_m (id, namalengkap, nippns, objectjabatanstrukturalfk) VALUES
  (255, 'dr. Hendra Gunawan, Sp.PD', '197805122005011002', NULL);
-- The employee who signs the stock card history, by id and internal position 853.
INSERT INTO pegawai_m (id, namalengkap, nippns, objectjabataninternalfk) VALUES
  (285, 'Apt. Rudi Hartono, S.Farm', '198103152006041003', 853);
-- The employee who signs the activity implementation proposals, by id and
-- functional position 733.
INSERT INTO pegawai_m (id, namalengkap, nippns, objectjabatanfungsionalfk) VALUES
  (41, 'dr. Wulan Kusumawati, M.Kes', '197402102003122001', 733);

-- Transaction groups of goods movements: 35 goods receipt, 2 goods issue
-- (the state-asset export).
INSERT INTO kelompoktransaksi_m (id, kelompoktransaksi) VALUES (35, 'Penerimaan Barang'), (2, 'Pengeluaran Barang');

-- Causes of death: 4 is "other", for which the death certificate prints the
-- registration's free text.
INSERT INTO penyebabkematian_m (id, penyebabkematian) VALUES
  (1, 'Penyakit'), (2, 'Kecelakaan'), (3, 'Bunuh diri'), (4, 'Lain-lain');

-- Incident kinds, by the id the monthly safety census sorts them by.
INSERT INTO jeniskeselamatan_m (id, jeniskeselamatan, nourut) VALUES
  (1, 'Sentinel', 1), (2, 'Kejadian Tidak Diharapkan (KTD)', 2), (3, 'Kejadian Tidak Cedera (KTC)', 3),
  (4, 'Kejadian Nyaris Cedera (KNC)', 4), (5, 'Kondisi Potensial Cedera (KPC)', 5);

-- The folders the PACS takes its files from: 1223 the order files, 1224 the
-- result files (create them before trying the PACS actions).
INSERT INTO settingdatafixed_m (id, namafield, nilaifield, keteranganfungsi) VALUES
  (1223, 'FolderPacsOrder', '/var/tmp/printvb-pacs/order', 'Folder file order PACS'),
  (1224, 'FolderPacsResult', '/var/tmp/printvb-pacs/result', 'Folder file hasil PACS');
