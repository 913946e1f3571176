-- Demo rows for the labels, ids from 9900 to 9949 and norecs beginning
-- DEMO-LB- (the diet order lines are DEMO-GZ-OP-n, as the nutrition pages
-- send them):
--   farmasi cetak-LabelFarmasi, cetak-LabelFarmasiCeklis   DEMO-FA-SR-1 (the pharmacy's demo prescription)
--   gizi cetak-label-gizi                                  ,DEMO-GZ-OP-1,DEMO-GZ-OP-2 (two meals of an inpatient)

INSERT INTO jeniswaktu_m (id, jeniswaktu) VALUES
  (9901, 'Pagi'), (9902, 'Siang'), (9903, 'Sore'), (9904, 'Snack Pagi'), (9905, 'Snack Sore')
ON CONFLICT DO NOTHING;
INSERT INTO jenisdiet_m (id, jenisdiet) VALUES (9901, 'Rendah Garam'), (9902, 'Rendah Gula'), (9903, 'Lunak')
ON CONFLICT DO NOTHING;
INSERT INTO kategorydiet_m (id, kategorydiet) VALUES (9901, 'Diet Khusus') ON CONFLICT DO NOTHING;
INSERT INTO tempattidur_m (id, reportdisplay) VALUES (9901, 'Bed 03') ON CONFLICT DO NOTHING;

INSERT INTO pasien_m (id, nocm, namapasien, tgllahir, objectjeniskelaminfk) VALUES
  (9901, '00980001', 'Hendra Wijaya', '1965-11-20', 1)
ON CONFLICT DO NOTHING;
INSERT INTO alamat_m (id, nocmfk, alamatlengkap) VALUES (9901, 9901, 'Jl. Cempaka 8, Velmara') ON CONFLICT DO NOTHING;
INSERT INTO pasiendaftar_t (norec, noregistrasi, tglregistrasi, nocmfk, objectruanganlastfk) VALUES
  ('DEMO-LB-PD-1', '2405009801', '2024-05-18 14:00', 9901, 1002)
ON CONFLICT DO NOTHING;
-- The stay in Melati is open: the patient is still in the ward.
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk, tglkeluar, nobed) VALUES
  ('DEMO-LB-APD-1', 'DEMO-LB-PD-1', 1002, NULL, 9901)
ON CONFLICT DO NOTHING;
INSERT INTO strukorder_t (norec, noorder, noregistrasifk, tglorder, objectruanganfk) VALUES
  ('DEMO-LB-SO-1', 'GZ2405009801', 'DEMO-LB-PD-1', '2024-05-20 06:00', 1002)
ON CONFLICT DO NOTHING;
INSERT INTO strukkirim_t (norec, nokirim, tglkirim, qtyproduk) VALUES
  ('DEMO-LB-SK-1', 'KR2405009801', '2024-05-20 07:30', 1)
ON CONFLICT DO NOTHING;
INSERT INTO orderpelayanan_t (norec, noorderfk, strukorderfk, noregistrasifk, nocmfk, objectruanganfk, objectkelasfk,
                              objectjeniswaktufk, objectjenisdietfk, objectkategorydietfk, arrjenisdiet,
                              keteranganlainnya, strukkirimfk, qtyproduk) VALUES
  ('DEMO-GZ-OP-1', 'DEMO-LB-SO-1', 'DEMO-LB-SO-1', 'DEMO-LB-PD-1', 9901, 1002, 1001, 9901, 9901, 9901, '9901,9902',
   'Tanpa santan', 'DEMO-LB-SK-1', 1),
  ('DEMO-GZ-OP-2', 'DEMO-LB-SO-1', 'DEMO-LB-SO-1', 'DEMO-LB-PD-1', 9901, 1002, 1001, 9902, 9901, 9901, '9901',
   NULL, NULL, 1)
ON CONFLICT DO NOTHING;
