-- Demo rows for the procurement letters and the state-asset export, ids from
-- 20700 to 20799 and norecs beginning DEMO-LG-ORDER- (the procurement order)
-- and DEMO-LG-BMN- (the goods movements of the export). Employee 41 (the
-- activity proposal's signatory), the transaction groups 35 and 2, the
-- prescription detail type 474 and the main store (room 50) are shared masters.
--   cetak-spk, cetak-hps, cetak-usulanpermintaanbarang,
--   cetak-usulanpelaksanaankegiatan, cetak-SPPB        DEMO-LG-ORDER-1 (two lines)
--   simakbmn cetak-simak-txt                           2024-03-01 to 2024-03-31: three receipt
--                                                      lines (one receipt without partner), two
--                                                      issue lines, two dispensed items

INSERT INTO satuanstandar_m (id, satuanstandar) VALUES (20701, 'Unit'), (20702, 'Rim'), (20703, 'Tablet');
INSERT INTO jenisproduk_m (id, jenisproduk, objectkelompokprodukfk) VALUES (20701, 'Barang Persediaan', 14);
INSERT INTO detailjenisproduk_m (id, detailjenisproduk, objectjenisprodukfk) VALUES (20701, 'Alat Tulis Kantor', 20701);
INSERT INTO produk_m (id, namaproduk, kdproduk, kodebmn, objectsatuanstandarfk, objectdetailjenisprodukfk) VALUES
  (20701, 'Komputer PC All-in-One', 'KOM-001', '3.10.01.02.001', 20701, 20701),
  (20702, 'Kertas HVS A4 70 g', 'ATK-012', '1.01.03.01.004', 20702, 20701),
  (20703, 'Paracetamol 500 mg', 'OBT-500', '1.01.03.05.001', 20703, 474),
  (20704, 'Printer Laser A4, Duplex', 'KOM-014', '3.10.02.03', 20701, 20701);
INSERT INTO rekanan_m (id, namarekanan, kdrekanan, alamatlengkap, telepon) VALUES
  (20701, 'CV Sinar Komputindo', 'RK-0701', 'Jl. Asia Afrika No. 77, Bandung', '(022) 555-0777');
INSERT INTO jabatan_m (id, namajabatan) VALUES (20701, 'Kepala Bagian Umum'), (20702, 'Kepala Subbagian Rumah Tangga');
INSERT INTO jabatanppk_m (id, namajabatan) VALUES (20701, 'Pejabat Pembuat Komitmen'), (20702, 'Pejabat Pengadaan');
-- 20701 the work-order officer, 20702 the price-estimate officer (no NIP),
-- 20703 the proposal officer, 20704 the orderer, 20705 the verifier.
INSERT INTO pegawai_m (id, namalengkap, nippns, objectjabatanstrukturalfk) VALUES
  (20701, 'Drs. Bambang Sutrisno, M.M.', '196805121994031004', 20701),
  (20702, 'Rina Marlina, S.E.', NULL, NULL),
  (20703, 'Agus Salim, S.Kom', '198507232010011007', 20702),
  (20704, 'Dewi Anggraini, S.T.', '198911022014022003', NULL),
  (20705, 'Hadi Purnomo, S.H.', '197912152006041002', NULL);
INSERT INTO mapjabatanppktopegawai_m (id, objectpegawaifk, objectjabatanppkfk) VALUES
  (20701, 20701, 20701), (20702, 20704, 20702);

-- The procurement order with its verification and two lines.
INSERT INTO strukverifikasi_t (norec, noverifikasi, tglverifikasi, objectpegawaipjawabfk) VALUES
  ('DEMO-LG-ORDER-1-VER', 'VER/2403/0042', '2024-03-08 10:15', 20705);
INSERT INTO strukorder_t (norec, noorder, noorderintern, noorderhps, noorderrfq, nokontrakspk, nourutlogin,
                          tglorder, tglvalidasi, tglhps, tglkontrak, keteranganorder, keterangankeperluan,
                          keteranganlainnya, namarekanansales, alamat, alamattempattujuan, totalbiayakirim,
                          totalhargasatuan, status, objectruanganfk, objectruangantujuanfk, objectpegawaiorderfk,
                          objectpegawaispkfk, objectpegawaihpsfk, objectpetugasfk, objectrekananfk,
                          objectsrukverifikasifk) VALUES
  ('DEMO-LG-ORDER-1', 'SPPB/2403/0007', 'UPB/2403/0007', 'HPS/2403/0007', 'RFQ-0007', 'SPK/2403/0007', 3,
   '2024-03-06 09:00', '2024-03-20 00:00', '2024-03-07 00:00', '2024-03-12 00:00',
   'Pengadaan perangkat komputer ruang administrasi', 'Penggantian perangkat yang rusak',
   'Pengiriman paling lambat 14 hari kalender', 'Budi Hartanto (CV Sinar Komputindo)',
   'Jl. Asia Afrika No. 77, Bandung', 'Gudang Umum RSUD, Jl. Merdeka No. 10', 250000, 12650000, 'Disetujui',
   20602, 50, 20704, 20701, 20702, 20703, 20701, 'DEMO-LG-ORDER-1-VER');
INSERT INTO orderpelayanan_t (norec, strukorderfk, objectprodukfk, objectsatuanstandarfk, qtyproduk,
                              qtyprodukkonfirmasi, hargasatuan, hargadiscount, hargappn, tglpelayananakhir,
                              deskripsiprodukquo) VALUES
  ('DEMO-LG-ORDER-1-L1', 'DEMO-LG-ORDER-1', 20701, 20701, 2, 2, 5500000, 0, 0, '2024-03-26 00:00',
   'Intel Core i5, RAM 8 GB, SSD 512 GB, layar 23,8 inci'),
  ('DEMO-LG-ORDER-1-L2', 'DEMO-LG-ORDER-1', 20702, 20702, 30, 25, 55000, 0, 0, '2024-03-26 00:00',
   '70 gram, 500 lembar per rim');

-- The export's March: a receipt from the partner (two lines), a receipt
-- without partner dated 23:59:00 on the last day, an issue with two lines,
-- and a prescription whose two items came with the first receipt.
INSERT INTO strukpelayanan_t (norec, nostruk, tglstruk, objectkelompoktransaksifk, objectruanganfk,
                              objectrekananfk) VALUES
  ('DEMO-LG-BMN-TERIMA-1', 'BMN/2403/00021', '2024-03-04 09:30:00', 35, 50, 20701),
  ('DEMO-LG-BMN-TERIMA-2', 'HIBAH-7', '2024-03-31 23:59:00', 35, 50, NULL),
  ('DEMO-LG-BMN-KIRIM-1', 'KRM/2403/00055', '2024-03-15 13:45:10', 2, 50, NULL);
INSERT INTO strukpelayanandetail_t (norec, nostrukfk, objectprodukfk, objectsatuanstandarfk, qtyproduk, hargasatuan,
                                    hargadiscount, hargappn) VALUES
  ('DEMO-LG-BMN-TERIMA-1-D1', 'DEMO-LG-BMN-TERIMA-1', 20701, 20701, 2, 5500000, 0, 605000),
  ('DEMO-LG-BMN-TERIMA-1-D2', 'DEMO-LG-BMN-TERIMA-1', 20703, 20703, 1000, 150.50, 0.50, 0),
  ('DEMO-LG-BMN-TERIMA-2-D1', 'DEMO-LG-BMN-TERIMA-2', 20704, 20701, 1, 3250000, 0, 0),
  ('DEMO-LG-BMN-KIRIM-1-D1', 'DEMO-LG-BMN-KIRIM-1', 20701, 20701, 1, 6105000, 0, 0),
  ('DEMO-LG-BMN-KIRIM-1-D2', 'DEMO-LG-BMN-KIRIM-1', 20702, 20702, 5, 55000, 0, 0);
INSERT INTO kelompoktransaksi_m (id, kelompoktransaksi) VALUES (20701, 'Penjualan Resep');
INSERT INTO strukresep_t (norec, noresep, ruanganfk, tglresep) VALUES
  ('DEMO-LG-BMN-RESEP-1', 'R/2403/0312', 50, '2024-03-20 10:00');
INSERT INTO pelayananpasien_t (norec, produkfk, jumlah, tglpelayanan, hargasatuan, hargadiscount, strukresepfk,
                               strukterimafk, kdkelompoktransaksi, satuanviewfk) VALUES
  ('DEMO-LG-BMN-PP-1', 20703, 10, '2024-03-20 10:05:00', 200, 0, 'DEMO-LG-BMN-RESEP-1', 'DEMO-LG-BMN-TERIMA-1',
   20701, 20703),
  ('DEMO-LG-BMN-PP-2', 20703, 6, '2024-03-20 10:06:00', 200, 20, 'DEMO-LG-BMN-RESEP-1', 'DEMO-LG-BMN-TERIMA-1',
   20701, 20703);
