-- The masters of the demo hospital that the documents' queries name by id,
-- and the few shared rows every department's demo rows use. Shared rows that
-- no query names by id take ids from 1000 to 1999. Department demo files
-- point at these rows and never insert them again.

-- Departments: 16 inpatient, 18 outpatient, 24 emergency.
INSERT INTO departemen_m (id, namadepartemen) VALUES
  (16, 'Instalasi Rawat Inap'),
  (18, 'Instalasi Rawat Jalan'),
  (24, 'Instalasi Gawat Darurat');

INSERT INTO ruangan_m (id, namaruangan, objectdepartemenfk) VALUES
  (1001, 'Anggrek', 16),
  (1003, 'Poli Penyakit Dalam', 18),
  (1004, 'IGD', 24);

-- Patient groups: 1 pays itself; 2 and 15 are BPJS (the registration slip's queue kind 2).
INSERT INTO kelompokpasien_m (id, kelompokpasien) VALUES (1, 'Umum/Pribadi'), (2, 'BPJS'), (15, 'BPJS PBI');

INSERT INTO jeniskelamin_m (id, jeniskelamin, reportdisplay) VALUES (1, 'Laki-laki', 'L'), (2, 'Perempuan', 'P');

INSERT INTO kelas_m (id, namakelas) VALUES (1001, 'Kelas I');

INSERT INTO rekanan_m (id, namarekanan) VALUES (1001, 'BPJS Kesehatan');

-- The patient deposit, never listed on a slip or bill line.
INSERT INTO produk_m (id, namaproduk) VALUES (402611, 'Deposit Pasien');
