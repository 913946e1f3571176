/*
 * Supplies the procurement suites with their own SQL rows in place of the logistics ones. Only the
 * suite load differs. SetUpTestSuite runs this script through loadFixture and stores the result in
 * the values member it inherits from LogisticsTest. The inherited SetUp and TearDown then build
 * and drop each test's environment over these rows, with the same printers and version.
 */
#include "tests/departments/logistics/ProcurementFixture.h"

namespace logisticstest {

namespace {

// Rows the procurement letters and the monthly export read. PO-1's lines are 2 x 5,500,000 =
// 11,000,000, and 30 ordered with 25 confirmed at 55,000. TR-1's second line is 2.5 units at
// 100.25 less 0.25, that is 100 each and 250 in all. KR-1's price of 6,105,000 equals 5,500,000
// plus the 605,000 tax of TR-1's first line. One product name holds a comma, another a non-ASCII
// letter, and product 3 is disabled, so each of those cases has a row.
const char* kFixture = R"sql(
INSERT INTO departemen_m (id, namadepartemen) VALUES (1, 'Instalasi Farmasi');
INSERT INTO ruangan_m (id, namaruangan, kdruangan, objectdepartemenfk) VALUES
  (50, 'Gudang Farmasi', 'GF', 1), (62, 'Bagian Umum', 'BU', 1);
INSERT INTO satuanstandar_m (id, satuanstandar) VALUES (1, 'Unit'), (2, 'Rim'), (3, 'Tablet');
INSERT INTO kelompokproduk_m (id, kelompokproduk) VALUES (14, 'Lain');
INSERT INTO jenisproduk_m (id, jenisproduk, objectkelompokprodukfk) VALUES (97, 'Obat', 14), (98, 'Tanpa kelompok', NULL);
INSERT INTO detailjenisproduk_m (id, detailjenisproduk, objectjenisprodukfk) VALUES
  (474, 'Resep', 97), (11, 'Barang', 97), (12, 'Tanpa kelompok', 98);
INSERT INTO produk_m (id, namaproduk, kdproduk, kodebmn, objectsatuanstandarfk, objectdetailjenisprodukfk,
                      statusenabled) VALUES
  (1, 'Komputer Kantor, Paket', 'KOM-1', '3.10.01.02.001', 1, 11, true),
  (2, 'Obat Batuk Café', 'OB-2', 'AB12', 3, 474, true),
  (3, 'Barang Lama', 'BL-3', '9.99.99.99.999', 1, 11, false),
  (4, 'Barang Tanpa Kelompok', 'BT-4', '8.88', 1, 12, true);
INSERT INTO rekanan_m (id, namarekanan, kdrekanan, alamatlengkap, telepon) VALUES
  (1, 'CV Sinar', 'R1', 'Jl. Asia Afrika 7', '022-777'), (2, 'PT Tanpa Telepon', 'R2', 'Jl. Braga 1', NULL);
INSERT INTO jabatan_m (id, namajabatan) VALUES
  (7, 'Kepala Bagian Umum'), (733, 'Kuasa Pengguna Anggaran'), (140, 'Pengguna Anggaran'), (999, 'Staf');
INSERT INTO jabatanppk_m (id, namajabatan) VALUES (1, 'Pejabat Pembuat Komitmen');
-- 1 with NIP and position, 2 with a NIP only, 3 with neither, 4 with a
-- position only, 41 the activity proposal's signatory.
INSERT INTO pegawai_m (id, namalengkap, nippns, objectjabatanstrukturalfk, objectjabatanfungsionalfk) VALUES
  (1, 'Bambang Sutrisno', '111', 7, NULL), (2, 'Rina Marlina', '222', NULL, NULL), (3, 'Agus Salim', NULL, NULL, NULL),
  (4, 'Dewi Anggraini', NULL, 7, NULL), (41, 'dr. Wulan', '414141', NULL, 733), (5, 'Hadi Verifikator', '555', NULL, NULL);
INSERT INTO mapjabatanppktopegawai_m (id, objectpegawaifk, objectjabatanppkfk) VALUES (1, 1, 1);
INSERT INTO strukverifikasi_t (norec, noverifikasi, tglverifikasi, objectpegawaipjawabfk) VALUES
  ('V-1', 'VER-1', '2024-03-08 10:15', 5);

-- PO-1 two lines with officer 1; PO-2 without lines, officer 2, login 0;
-- PO-3 one line over 15 digits, officer 3, no login number; PO-4 without
-- officers; PO-5 with officer 4.
INSERT INTO strukorder_t (norec, noorder, noorderintern, noorderhps, noorderrfq, nokontrakspk, nourutlogin, tglorder,
                          tglvalidasi, tglhps, tglkontrak, keteranganorder, keterangankeperluan, keteranganlainnya,
                          namarekanansales, alamat, alamattempattujuan, totalbiayakirim, status, objectruanganfk,
                          objectruangantujuanfk, objectpegawaiorderfk, objectpegawaispkfk, objectpegawaihpsfk,
                          objectpetugasfk, objectrekananfk, objectsrukverifikasifk) VALUES
  ('PO-1', 'SPPB-1', 'UPB-1', 'HPS-1', 'RFQ-1', 'SPK-1', 5, '2024-03-06 09:00', '2024-03-20', '2024-03-07',
   '2024-03-12', 'Pengadaan komputer', 'Penggantian', 'Kirim 14 hari', 'Budi Sales', 'Jl. Asia Afrika 7',
   'Gudang Umum', 250000, 'Disetujui', 62, 50, 1, 1, 1, 1, 1, 'V-1'),
  ('PO-2', 'SPPB-2', 'UPB-2', 'HPS-2', NULL, NULL, 0, '2024-03-07 09:00', NULL, NULL, NULL, 'Tanpa baris', NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, 62, 50, 2, 2, 2, 2, 2, NULL),
  ('PO-3', 'SPPB-3', 'UPB-3', 'HPS-3', NULL, NULL, NULL, '2024-03-08 09:00', NULL, NULL, NULL, 'Besar', NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, 62, 50, 3, 3, 3, 3, NULL, NULL),
  ('PO-4', 'SPPB-4', 'UPB-4', 'HPS-4', NULL, NULL, NULL, '2024-03-09 09:00', NULL, NULL, NULL, 'Tanpa petugas',
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, 62, 50, NULL, NULL, NULL, NULL, NULL, NULL),
  ('PO-5', 'SPPB-5', 'UPB-5', 'HPS-5', NULL, NULL, 12, '2024-03-10 09:00', NULL, NULL, NULL, 'Jabatan saja',
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, 62, 50, 4, 4, 4, 4, NULL, NULL);
INSERT INTO orderpelayanan_t (norec, strukorderfk, objectprodukfk, objectsatuanstandarfk, qtyproduk,
                              qtyprodukkonfirmasi, hargasatuan, hargadiscount, hargappn, tglpelayananakhir,
                              deskripsiprodukquo) VALUES
  ('PO-1-1', 'PO-1', 1, 1, 2, 2, 5500000, 0, 0, '2024-03-26', 'Core i5, RAM 8 GB'),
  ('PO-1-2', 'PO-1', 2, 2, 30, 25, 55000, 0, 0, '2024-03-27', '500 lembar'),
  ('PO-3-1', 'PO-3', 1, 1, 1, 1, 1234567890123.45, 0, 0, NULL, NULL);

-- The export's month. Receipts: TR-1 from partner 1 with two lines (one of
-- a fraction), TR-2 without partner at 23:59:00 on the last day, TR-3 at
-- 23:59:30, TR-4 in April, TR-5 of a product no longer enabled, TR-6 of a
-- product without product group. Issues: KR-1 in March, KR-2 in May. Items
-- of prescription R-1: one from TR-1, one without its receipt, one of a
-- product that is no prescription item.
INSERT INTO kelompoktransaksi_m (id, kelompoktransaksi) VALUES (35, 'Penerimaan'), (2, 'Pengeluaran'), (9, 'Resep');
INSERT INTO strukpelayanan_t (norec, nostruk, tglstruk, objectkelompoktransaksifk, objectruanganfk, objectrekananfk)
VALUES
  ('TR-1', 'RS/2403/00001', '2024-03-05 10:00:00', 35, 50, 1),
  ('TR-2', 'R1', '2024-03-31 23:59:00', 35, 50, NULL),
  ('TR-3', 'RS/2403/00003', '2024-03-31 23:59:30', 35, 50, 1),
  ('TR-4', 'RS/2404/00004', '2024-04-01 00:00:00', 35, 50, 1),
  ('TR-5', 'RS/2403/00005', '2024-03-10 10:00:00', 35, 50, 1),
  ('TR-6', 'RS/2403/00006', '2024-03-11 10:00:00', 35, 50, 1),
  ('KR-1', 'KRM/2403/0009', '2024-03-15 13:45:10', 2, 50, NULL),
  ('KR-2', 'KRM/2405/0001', '2024-05-10 08:00:00', 2, 50, NULL);
INSERT INTO strukpelayanandetail_t (norec, nostrukfk, objectprodukfk, objectsatuanstandarfk, qtyproduk, hargasatuan,
                                    hargadiscount, hargappn) VALUES
  ('TR-1-1', 'TR-1', 1, 1, 2, 5500000, 0, 605000),
  ('TR-1-2', 'TR-1', 2, 3, 2.5, 100.25, 0.25, 0),
  ('TR-2-1', 'TR-2', 1, 1, 1, 3250000, 0, 0),
  ('TR-3-1', 'TR-3', 1, 1, 1, 100, 0, 0),
  ('TR-4-1', 'TR-4', 1, 1, 1, 100, 0, 0),
  ('TR-5-1', 'TR-5', 3, 1, 1, 100, 0, 0),
  ('TR-6-1', 'TR-6', 4, 1, 1, 100, 0, 0),
  ('KR-1-1', 'KR-1', 1, 1, 1, 6105000, 0, 0),
  ('KR-2-1', 'KR-2', 2, 3, 4, 50, 0, 0);
INSERT INTO strukresep_t (norec, noresep, ruanganfk) VALUES ('R-1', 'R/2403/0312', 50);
INSERT INTO pelayananpasien_t (norec, produkfk, jumlah, tglpelayanan, hargasatuan, hargadiscount, strukresepfk,
                               strukterimafk, kdkelompoktransaksi, satuanviewfk) VALUES
  ('PP-1', 2, 3, '2024-03-20 10:05:00', 200, 20, 'R-1', 'TR-1', 9, 3),
  ('PP-2', 2, 1, '2024-03-20 10:06:00', 200, 0, 'R-1', NULL, 9, 3),
  ('PP-3', 1, 1, '2024-03-20 10:07:00', 200, 0, 'R-1', 'TR-1', 9, 1);
)sql";

} // namespace

// Hides LogisticsTest::SetUpTestSuite. Google Test calls the static of the suite's own fixture
// class, so suites on ProcurementTest get these rows and the logistics suites keep theirs.
void ProcurementTest::SetUpTestSuite() {
    // Overwrites the shared static member and replaces whatever an earlier logistics suite stored;
    // every SetUp of this suite passes these values to setUpEnvironment.
    values = testsupport::department::loadFixture(kFixture);
}

} // namespace logisticstest
