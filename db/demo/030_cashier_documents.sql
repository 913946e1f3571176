-- Demo rows for the cashier's other documents, one inpatient stay of the demo
-- hospital with everything the documents print:
--   cetak-kwitansiv2              2412000101 (the stay's payments), 2412000101DEMO-KS-SP-1 (its
--                                 one bill, naming the inpatient stay to discharge)
--   cetak-kwitansi-sbk            SBK2412000001
--   cetak-kip-pasien              2412000101
--   cetak-kwitansi-layanan        DEMO-KS-SBM-1 (payment norec)
--   cetak-kwitansi-layanan-piutang, -nonlayanan, cetak-suratTagihanDeposit   2412000101
--   cetak-bukti-iurbayar          IB2412000001
--   cetak-surat-perintah-bayar    SPB2412000001 LAYANAN, 2412000101 RESEP, DEMO-KS-OB-1 (any other kind)
-- The stay is in room Anggrek of department 16 (inpatient), patient group 2
-- (BPJS), class II upgraded to VIP, guarantor BPJS Kesehatan (020_masters.sql).
-- Own rows: ids 9100-9199, norecs beginning DEMO-KS-.

INSERT INTO pegawai_m (id, namalengkap) VALUES
  (9101, 'dr. Hendra Gunawan, Sp.PD'), (9102, 'Sri Wahyuni'), (9103, 'dr. Maya Lestari');
INSERT INTO loginuser_s (id, namauser, objectpegawaifk) VALUES (9101, 'sri.kasir', 9102);
INSERT INTO rekanan_m (id, namarekanan) VALUES (9101, 'PT Sarana Medika Utama');
INSERT INTO kamar_m (id, namakamar) VALUES (9101, 'Kamar Anggrek 3');
INSERT INTO asalrujukan_m (id, asalrujukan) VALUES (9101, 'Puskesmas Taman Sari');
INSERT INTO detailjenisproduk_m (id, detailjenisproduk) VALUES
  (9101, 'Jasa Medis'), (9102, 'Akomodasi'), (9103, 'Ambulans'), (9104, 'Obat');
INSERT INTO produk_m (id, namaproduk, objectdetailjenisprodukfk) VALUES
  (9101, 'Visite Dokter Spesialis', 9101), (9102, 'Kamar Rawat Inap Kelas II', 9102),
  (9103, 'Tarif Ambulance Dalam Kota', 9103), (9104, 'Paracetamol 500 mg', 9104), (9105, 'Infus RL 500 ml', 9104);
-- The pharmacy is the cashier's own: no query names its department by id.
INSERT INTO departemen_m (id, namadepartemen) VALUES (9114, 'Instalasi Farmasi');
INSERT INTO ruangan_m (id, namaruangan, objectdepartemenfk) VALUES (9103, 'Apotek Rawat Inap', 9114);

INSERT INTO pasien_m (id, nocm, namapasien, tgllahir, objectjeniskelaminfk, alamatrmh) VALUES
  (9101, '00091001', 'Siti Rahmawati', '1984-06-21', 2, 'Jl. Flamboyan 12, Lembah Hijau');
INSERT INTO alamat_m (id, nocmfk, alamatlengkap) VALUES (9101, 9101, 'Jl. Flamboyan 12, Lembah Hijau');

INSERT INTO pasiendaftar_t (norec, noregistrasi, tglregistrasi, tglpulang, nocmfk, objectruanganlastfk,
                            objectkelompokpasienlastfk, objectpegawaifk, objectkelasfk, objectrekananfk, kdprofile)
VALUES ('DEMO-KS-PD-1', '2412000101', '2024-12-02 19:40', '2024-12-06 11:15', 9101, 1001, 2, 9101, 1002, 1001, 34);
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk, objectasalrujukanfk, objectkelasfk,
                                      objectkamarfk)
VALUES ('DEMO-KS-APD-1', 'DEMO-KS-PD-1', 1001, 9101, 1002, 9101);

INSERT INTO strukpelayanan_t (norec, nostruk, noregistrasifk, nocmfk, objectruanganfk, namapasien_klien,
                              tglfaktur, tglstruk, nostruk_intern, objectrekananfk) VALUES
  ('DEMO-KS-SP-1', 'SPB2412000001', 'DEMO-KS-PD-1', 9101, 1001, NULL, NULL, '2024-12-06 10:00', NULL, NULL),
  ('DEMO-KS-SP-IUR', 'IB2412000001', 'DEMO-KS-PD-1', 9101, 1001, NULL, NULL, '2024-12-06 10:30', NULL, NULL),
  ('DEMO-KS-OB-1', 'OB2412000031', NULL, NULL, 9103, 'Bapak Yusuf', '2024-12-06', '2024-12-06 13:20', '31', NULL),
  ('DEMO-KS-SP-SBK', 'PB2412000009', NULL, NULL, NULL, NULL, NULL, '2024-12-04 09:00', NULL, 9101);
INSERT INTO strukresep_t (norec, noresep, ruanganfk) VALUES ('DEMO-KS-SR-1', 'R2412000044', 9103);

INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargajual, hargasatuan,
                               hargadiscount, jasa, isobat, strukfk, strukresepfk) VALUES
  ('DEMO-KS-PP-1', 'DEMO-KS-APD-1', 9101, '2024-12-03 08:00', 3, 175000, 175000, NULL, NULL, false, 'DEMO-KS-SP-1', NULL),
  ('DEMO-KS-PP-2', 'DEMO-KS-APD-1', 9102, '2024-12-06 08:00', 4, 350000, 350000, NULL, NULL, false, 'DEMO-KS-SP-1', NULL),
  ('DEMO-KS-PP-3', 'DEMO-KS-APD-1', 9105, '2024-12-02 20:00', 6, 18500, 18500, 500, NULL, true, 'DEMO-KS-SP-1', NULL),
  ('DEMO-KS-PP-4', 'DEMO-KS-APD-1', 9103, '2024-12-06 11:30', 1, 275000, 275000, 0, NULL, false, NULL, NULL),
  ('DEMO-KS-PP-5', 'DEMO-KS-APD-1', 9104, '2024-12-06 10:45', 10, 650, 650, NULL, NULL, true, NULL, 'DEMO-KS-SR-1');
INSERT INTO pelayananpasienpetugas_t (norec, pelayananpasien, objectpegawaifk, objectjenispetugaspefk)
VALUES ('DEMO-KS-PPP-1', 'DEMO-KS-PP-1', 9101, 4);

INSERT INTO strukpelayanandetail_t (norec, nostrukfk, objectprodukfk, qtyproduk, hargasatuan, hargadiscount,
                                    hargatambahan, qtyoranglast) VALUES
  ('DEMO-KS-SPD-1', 'DEMO-KS-OB-1', 9104, 10, 650, NULL, 550, NULL),
  ('DEMO-KS-SPD-2', 'DEMO-KS-OB-1', 9105, 2, 18500, NULL, NULL, NULL);

INSERT INTO strukpelayananpenjamin_t (norec, nostrukfk) VALUES ('DEMO-KS-SPP-1', 'DEMO-KS-SP-IUR');
INSERT INTO strukpelayananpenjamindetail_t (norec, strukpelayananpenjaminfk, kelasawalfk, kelastujuanfk,
                                            totaltagihankelasawal, totaltagihankelastujuan, totalppenjamin,
                                            totalharusdibayar, totaltagihan)
VALUES ('DEMO-KS-SPPD-1', 'DEMO-KS-SPP-1', 1002, 1004, 2450000, 3975000, 2450000, 1525000, 3975000);

-- The payment of the visit, and the lines the back end prepared for its receipt.
INSERT INTO strukbuktipenerimaan_t (norec, nosbm, nostrukfk, tglsbm, totaldibayar, totaluang, totalkembalian,
                                    keteranganlainnya, objectpegawaipenerimafk)
VALUES ('DEMO-KS-SBM-1', 'KL2412000017', 'DEMO-KS-SP-1', '2024-12-06 11:05', 1980450, 2000000, 19500,
        'Pembayaran Tagihan', 9101);
INSERT INTO temp_kwitansilayanan_t (norec, nosbmfk, noregistrasi, tglregistrasi, nocm, namapasien, tgllahir,
                                    tglkelahiran, jk, alamatlengkap, kelompokpasien, namapenjamin, asalrujukan,
                                    ruanganperiksa, ruangakhir, namakamar, namakelas, dpjp, namadokter, tglpelayanan,
                                    detailjenisproduk, namaproduk, jumlah, hargasatuan, diskon, total) VALUES
  ('DEMO-KS-TK-1', 'DEMO-KS-SBM-1', '2412000101', '2024-12-02 19:40', '00091001', 'Siti Rahmawati', '1984-06-21',
   '21-06-1984', 'P', 'Jl. Flamboyan 12, Lembah Hijau', 'BPJS', 'BPJS Kesehatan', 'Puskesmas Taman Sari',
   'Anggrek', 'Anggrek', 'Kamar Anggrek 3', 'Kelas II', 'dr. Hendra Gunawan, Sp.PD', 'dr. Hendra Gunawan, Sp.PD',
   '2024-12-03 08:00', 'Jasa Medis', 'Visite Dokter Spesialis', 3, 175000, 0, 525000),
  ('DEMO-KS-TK-2', 'DEMO-KS-SBM-1', '2412000101', '2024-12-02 19:40', '00091001', 'Siti Rahmawati', '1984-06-21',
   '21-06-1984', 'P', 'Jl. Flamboyan 12, Lembah Hijau', 'BPJS', 'BPJS Kesehatan', 'Puskesmas Taman Sari',
   'Anggrek', 'Anggrek', 'Kamar Anggrek 3', 'Kelas II', 'dr. Hendra Gunawan, Sp.PD', NULL,
   '2024-12-06 08:00', 'Akomodasi', 'Kamar Rawat Inap Kelas II', 4, 350000, 0, 1400000),
  ('DEMO-KS-TK-3', 'DEMO-KS-SBM-1', '2412000101', '2024-12-02 19:40', '00091001', 'Siti Rahmawati', '1984-06-21',
   '21-06-1984', 'P', 'Jl. Flamboyan 12, Lembah Hijau', 'BPJS', 'BPJS Kesehatan', 'Puskesmas Taman Sari',
   'Anggrek', 'Anggrek', 'Kamar Anggrek 3', 'Kelas II', 'dr. Hendra Gunawan, Sp.PD', NULL,
   '2024-12-02 20:00', 'Obat', 'Infus RL 500 ml', 3, 18500, 0, 55500);

-- A payment out to a supplier.
INSERT INTO strukbuktipengeluaran_t (norec, nosbk, nostrukfk, tglsbk, totaldibayar, keterangan,
                                     objectpegawaipembayarfk)
VALUES ('DEMO-KS-SBK-1', 'SBK2412000001', 'DEMO-KS-SP-SBK', '2024-12-04 09:30', 4750000,
        'pembelian tensimeter digital', 9101);
