-- Demo rows for the labels, ids from 9900 to 9949 and norecs beginning
-- DEMO-LB- (the diet order lines are DEMO-GZ-OP-n, as the nutrition pages
-- send them):
--   farmasi cetak-LabelFarmasi, cetak-LabelFarmasiCeklis   DEMO-FA-SR-1 (the pharmacy's demo prescription)
--   farmasi cetak-LabelFarmasiKecil(-ceklis), cetak-LabelFarmasiRekap(-ceklis) (with a dosing time "Pagi", "Siang",
--     "Sore", "Malam" or "-"), cetak-LabelFarmasiBiru-ceklis  DEMO-FA-SR-1 (dosing times, expiries, stock batches)
--   farmasi cetak-LabelFarmasiOB, cetak-LabelFarmasiOBKecil     DEMO-LB-SP-1 (two drugs and a mixture sold over the counter)
--   gizi cetak-label-gizi                                  ,DEMO-GZ-OP-1,DEMO-GZ-OP-2 (two meals of an inpatient)

INSERT INTO jeniswaktu_m (id, jeniswaktu) VALUES
  (9901, 'Pagi'), (9902, 'Siang'), (9903, 'Sore'), (9904, 'Snack Pagi'), (9905, 'Snack Sore');
INSERT INTO jenisdiet_m (id, jenisdiet) VALUES (9901, 'Rendah Garam'), (9902, 'Rendah Gula'), (9903, 'Lunak');
INSERT INTO kategorydiet_m (id, kategorydiet) VALUES (9901, 'Diet Khusus');
INSERT INTO tempattidur_m (id, reportdisplay) VALUES (9901, 'Bed 03');

INSERT INTO pasien_m (id, nocm, namapasien, tgllahir, objectjeniskelaminfk) VALUES
  (9901, '00980001', 'Hendra Wijaya', '1965-11-20', 1);
INSERT INTO alamat_m (id, nocmfk, alamatlengkap) VALUES (9901, 9901, 'Jl. Cempaka 8, Velmara');
INSERT INTO pasiendaftar_t (norec, noregistrasi, tglregistrasi, nocmfk, objectruanganlastfk) VALUES
  ('DEMO-LB-PD-1', '2405009801', '2024-05-18 14:00', 9901, 1002);
-- The stay in Melati is open: the patient is still in the ward.
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk, tglkeluar, nobed) VALUES
  ('DEMO-LB-APD-1', 'DEMO-LB-PD-1', 1002, NULL, 9901);
INSERT INTO strukorder_t (norec, noorder, noregistrasifk, tglorder, objectruanganfk) VALUES
  ('DEMO-LB-SO-1', 'GZ2405009801', 'DEMO-LB-PD-1', '2024-05-20 06:00', 1002);
INSERT INTO strukkirim_t (norec, nokirim, tglkirim, qtyproduk) VALUES
  ('DEMO-LB-SK-1', 'KR2405009801', '2024-05-20 07:30', 1);
INSERT INTO orderpelayanan_t (norec, noorderfk, strukorderfk, noregistrasifk, nocmfk, objectruanganfk, objectkelasfk,
                              objectjeniswaktufk, objectjenisdietfk, objectkategorydietfk, arrjenisdiet,
                              keteranganlainnya, strukkirimfk, qtyproduk) VALUES
  ('DEMO-GZ-OP-1', 'DEMO-LB-SO-1', 'DEMO-LB-SO-1', 'DEMO-LB-PD-1', 9901, 1002, 1001, 9901, 9901, 9901, '9901,9902',
   'Tanpa santan', 'DEMO-LB-SK-1', 1),
  ('DEMO-GZ-OP-2', 'DEMO-LB-SO-1', 'DEMO-LB-SO-1', 'DEMO-LB-PD-1', 9901, 1002, 1001, 9902, 9901, 9901, '9901',
   NULL, NULL, 1);

-- The demo prescription's label columns: dosing times, doses, usage notes,
-- expiries, the prescription unit and the goods receipt its stock came from;
-- the batches of that receipt in the pharmacy room 9702.
INSERT INTO satuanresep_m (id, satuanresep) VALUES (9901, 'Bungkus');
INSERT INTO jenisracikan_m (id, jenisracikan) VALUES (9901, 'Puyer');
UPDATE produk_m SET kekuatan = 500 WHERE id IN (9701, 9702);
UPDATE produk_m SET kekuatan = 1 WHERE id = 9703;
UPDATE pelayananpasien_t SET ispagi = true, issiang = true, issore = false, ismalam = true,
       keteranganpakai = 'Sesudah makan', tglkadaluarsa = '2026-03-05 14:07', strukterimafk = 'DEMO-LB-TR-1'
 WHERE norec = 'DEMO-FA-PP-1';
UPDATE pelayananpasien_t SET ispagi = true, issiang = false, issore = true, ismalam = false,
       keteranganpakai = 'Habiskan', tglkadaluarsa = '2026-09-30 08:00', strukterimafk = 'DEMO-LB-TR-1'
 WHERE norec = 'DEMO-FA-PP-2';
UPDATE pelayananpasien_t SET ispagi = true, issiang = true, issore = true, ismalam = false, qtydetailresep = 1,
       dosis = 2, jenisobatfk = 9901, satuanresepfk = 9901, strukterimafk = 'DEMO-LB-TR-1'
 WHERE norec = 'DEMO-FA-PP-3';
INSERT INTO stokprodukdetail_t (norec, objectprodukfk, objectruanganfk, qtyproduk, tglkadaluarsa, nobatch,
                                nostrukterimafk) VALUES
  ('DEMO-LB-STK-1', 9701, 9702, 200, '2026-03-05 14:07', 'PCT2403', 'DEMO-LB-TR-1'),
  ('DEMO-LB-STK-2', 9702, 9702, 100, '2026-09-30 08:00', 'AMX2409', 'DEMO-LB-TR-1'),
  ('DEMO-LB-STK-3', 9703, 9702, 1000, NULL, 'LKT01', 'DEMO-LB-TR-1');

-- An over-the-counter sale of two drugs and a mixture of two items.
INSERT INTO strukpelayanan_t (norec, nostruk, nostruk_intern, tglfaktur, tglstruk, namapasien_klien,
                              namatempattujuan, objectruanganfk) VALUES
  ('DEMO-LB-SP-1', 'OB2405009901', '-', '2024-05-21', '2024-05-21 13:00', 'Pembeli Umum', 'Klinik Sehat', 9702);
INSERT INTO strukpelayanandetail_t (norec, nostrukfk, objectprodukfk, qtyproduk, hargasatuan, resepke,
                                    objectjeniskemasanfk, aturanpakai, qtydetailresep, dosis, ispagi, issiang,
                                    issore, ismalam, tglkadaluarsa, objectsatuanstandarfk, satuanresepfk) VALUES
  ('DEMO-LB-SPD-1', 'DEMO-LB-SP-1', 9701, 5, 1000, '1', 2, '3x1', NULL, NULL, true, true, false, true,
   '2026-03-05 14:07', 9701, NULL),
  ('DEMO-LB-SPD-2', 'DEMO-LB-SP-1', 9702, 2, 2000, '2', 2, '2x1', NULL, NULL, true, false, true, false,
   NULL, 9702, NULL),
  ('DEMO-LB-SPD-3', 'DEMO-LB-SP-1', 9703, 1, 500, '3', 1, '2x1', 1, 2, false, true, false, false, NULL, 9703, 9901),
  ('DEMO-LB-SPD-4', 'DEMO-LB-SP-1', 9701, 1, 1000, '3', 1, '2x1', 250, 500, false, true, false, false, NULL, 9703,
   9901);
