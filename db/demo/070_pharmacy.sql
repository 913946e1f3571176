-- Demo rows for the pharmacy's documents, ids from 9700 and norecs beginning
-- DEMO-FA- (clear of the other demo files):
--   farmasiApotik cetak-strukresep, -strukresep_old, -label-etiket   DEMO-FA-SR-1 (a ready-made item, a mixture, the fee)
--   farmasiApotik cetak-strukresep-ok                                DEMO-FA-SR-2 (BPJS chronic)
--   farmasiApotik cetak-strukresep, -strukresep_old                  NonLayananDEMO-FA-SP-1 (an "OB" sale)
--   farmasiApotik cetak-strukresep-all                               2405009701
--   farmasiApotik cetak-struk-retur                                  DEMO-FA-RT-1
--   farmasi cetak-buktiantrianfarmasi                                R/2405/9701 (sent as R\2405\9701), 2405009701
--   farmasi cetak-formulir-delegasi-pemberi-obat                     2405009701
-- Sexes, patient groups (1 general, 2 BPJS), the guarantor 1001, the packaging
-- kinds (1 a mixture's ingredient, 2 a ready-made item) and the prescription
-- fee 10013803 are the shared masters of 020_masters.sql.

INSERT INTO pegawai_m (id, namalengkap) VALUES
  (9701, 'dr. Hana Pratiwi'), (9702, 'dr. Bima Santoso, Sp.PD'), (9703, 'Apt. Rina Kusuma'), (9704, 'Ns. Dedi Irawan');
INSERT INTO ruangan_m (id, namaruangan) VALUES (9701, 'Poli Penyakit Dalam'), (9702, 'Apotek Rawat Jalan');
INSERT INTO satuanstandar_m (id, satuanstandar) VALUES (9701, 'Tablet'), (9702, 'Kapsul'), (9703, 'Gram');
INSERT INTO routefarmasi (id, name) VALUES (9701, 'Oral');
INSERT INTO produk_m (id, namaproduk, keterangan) VALUES
  (9701, 'Paracetamol 500 mg', 'Sesudah makan'), (9702, 'Amoxicillin 500 mg', 'Habiskan'),
  (9703, 'Laktosa', NULL), (9704, 'Metformin 500 mg', 'Bersama makan');

INSERT INTO pasien_m (id, nocm, namapasien, tgllahir, objectjeniskelaminfk, nohp, notelepon) VALUES
  (9701, '00970001', 'Sri Wahyuni', '2000-03-15', 2, '0812-9700-0001', '022-9701'),
  (9702, '00970002', 'Agus Salim', '1970-01-01', 1, NULL, NULL);
INSERT INTO alamat_m (id, nocmfk, alamatlengkap, mobilephone2) VALUES
  (9701, 9701, 'Jl. Mawar 1, Velmara', '0812-9700-0001'), (9702, 9702, 'Jl. Kenanga 2, Velmara', NULL);

INSERT INTO pasiendaftar_t (norec, noregistrasi, tglregistrasi, nocmfk, objectruanganlastfk,
                            objectkelompokpasienlastfk, objectpegawaifk, objectrekananfk, statusschedule, statuspasien)
VALUES
  ('DEMO-FA-PD-1', '2405009701', '2024-05-20 09:00', 9701, 9701, 1, 9702, NULL, 'DEMO-FA-RSV-1', 'BARU'),
  ('DEMO-FA-PD-2', '2405009702', '2024-05-20 09:30', 9702, 9701, 2, 9702, 1001, NULL, 'LAMA');
INSERT INTO antrianpasienregistrasi_t (norec, noreservasi, tanggalreservasi) VALUES
  ('DEMO-FA-APR-1', 'DEMO-FA-RSV-1', '2024-05-19 15:00');
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk, objectpegawaifk, noantrian) VALUES
  ('DEMO-FA-APD-1', 'DEMO-FA-PD-1', 9701, 9702, 7), ('DEMO-FA-APD-2', 'DEMO-FA-PD-2', 9701, 9702, 8);

INSERT INTO strukresep_t (norec, noresep, tglresep, ruanganfk, penulisresepfk, pasienfk, isklaim, daribillgantung,
                          isobatkronis) VALUES
  ('DEMO-FA-SR-1', 'R/2405/9701', '2024-05-20 10:00', 9702, 9701, 'DEMO-FA-APD-1', NULL, NULL, NULL),
  ('DEMO-FA-SR-2', 'R/2405/9702', '2024-05-20 10:30', 9702, 9701, 'DEMO-FA-APD-2', true, false, true);
INSERT INTO pelayananpasien_t (norec, noregistrasifk, strukresepfk, produkfk, tglpelayanan, jumlah, hargasatuan,
                               hargajual, hargadiscount, jasa, rke, jeniskemasanfk, satuanviewfk, qtydetailresep,
                               aturanpakai, keteranganpakai2) VALUES
  ('DEMO-FA-PP-1', 'DEMO-FA-APD-1', 'DEMO-FA-SR-1', 9701, '2024-05-20 10:05', 10, 1000, 1000, 100, 500, '1', 2, 9701,
   10, '3 x 1 tablet', 'Sesudah makan'),
  ('DEMO-FA-PP-2', 'DEMO-FA-APD-1', 'DEMO-FA-SR-1', 9702, '2024-05-20 10:05', 15, 2000, 2000, NULL, NULL, '2', 2, 9702,
   15, '3 x 1 kapsul', 'Habiskan'),
  ('DEMO-FA-PP-3', 'DEMO-FA-APD-1', 'DEMO-FA-SR-1', 9703, '2024-05-20 10:05', 0, 500, 500, NULL, 3000, '3', 1, 9703,
   0, '3 x 1 bungkus', NULL),
  ('DEMO-FA-PP-4', 'DEMO-FA-APD-1', 'DEMO-FA-SR-1', 10013803, '2024-05-20 10:05', 1, 5000, 5000, NULL, NULL, '1', 2,
   9701, 1, NULL, NULL),
  ('DEMO-FA-PP-5', 'DEMO-FA-APD-2', 'DEMO-FA-SR-2', 9704, '2024-05-20 10:35', 30, 1500, 1500, 0, 0, '1', 2, 9701, 30,
   '1 x 1 tablet', NULL);
INSERT INTO pelayananpasienobatkronis_t (norec, noregistrasifk, strukresepfk, produkfk, tglpelayanan, jumlah,
                                         hargasatuan, hargajual, hargadiscount, jasa, rke, jeniskemasanfk,
                                         satuanviewfk, qtydetailresep) VALUES
  ('DEMO-FA-PPK-1', 'DEMO-FA-APD-2', 'DEMO-FA-SR-2', 9704, '2024-05-20 10:40', 30, 1500, 1500, NULL, 1500, '1', 2,
   9701, 60);

INSERT INTO strukpelayanan_t (norec, nostruk, nostruk_intern, tglfaktur, tglstruk, namapasien_klien, noteleponfaks,
                              namatempattujuan, objectpegawaipenanggungjawabfk, objectruanganfk) VALUES
  ('DEMO-FA-SP-1', 'OB2405009701', '-', '2024-05-21', '2024-05-21 11:00', 'Pembeli Umum', '0813-9700-0009',
   'Klinik Sehat', 9703, 9702);
INSERT INTO strukpelayanandetail_t (norec, nostrukfk, objectprodukfk, qtyproduk, hargasatuan, hargadiscount,
                                    hargatambahan, resepke, objectjeniskemasanfk) VALUES
  ('DEMO-FA-SPD-1', 'DEMO-FA-SP-1', 9701, 5, 1000, NULL, NULL, '1', 2),
  ('DEMO-FA-SPD-2', 'DEMO-FA-SP-1', 9702, 2, 2000, 200, 500, '2', 2);

INSERT INTO strukretur_t (norec, noretur, tglretur, strukresepfk, objectpegawaifk, objectruanganfk, keteranganlainnya)
VALUES ('DEMO-FA-RT-1', 'RET/2405/9701', '2024-05-22 09:00', 'DEMO-FA-SR-1', 9703, 9702, 'Salah obat');
INSERT INTO pelayananpasienretur_t (norec, strukreturfk, produkfk, jeniskemasanfk, rke, jumlah, hargasatuan) VALUES
  ('DEMO-FA-PPR-1', 'DEMO-FA-RT-1', 9702, 2, '2', 5, 2000);

INSERT INTO antrianapotik_t (norec, noantri, jenis, tglresep, noresep) VALUES
  ('DEMO-FA-AA-1', '12', 'B', '2024-05-20 10:00', 'R/2405/9701');

INSERT INTO formulirobat_t (norec, norec_pd, alergi) VALUES ('DEMO-FA-FO-1', 'DEMO-FA-PD-1', 'Penisilin');
INSERT INTO formulirobatdetail_t (norec, formulirobatfk, produkfk, dosis, routefk, tglpelayanan, pegawaifarmasifk,
                                  perawatfk, ispagi, issiang, issore, ismalam) VALUES
  ('DEMO-FA-FOD-1', 'DEMO-FA-FO-1', 9701, '500 mg', 9701, '2024-05-20 14:30', 9703, 9704, 1, 1, 1, 0),
  ('DEMO-FA-FOD-2', 'DEMO-FA-FO-1', 9702, '500 mg', 9701, '2024-05-21 02:30', 9703, 9704, 0, 0, 0, 1);
