#pragma once
// The proofs of one goods issue (a strukkirim_t header with its
// kirimproduk_t lines) on one template: the issue proof, one line per issued
// product, batch and expiry date with the stock of that batch left in the
// sending room and three signatories; and the package proof, one line per
// product with its price and placeholder signatories.
#include "departments/logistics/LogisticsWindows.h"

#include <QString>

class frmCetakBuktiPengeluaranBarang : public logistics::ProofWindow {
    Q_OBJECT
public:
    // strNoKirim: the norec; the pegawai... values are employee ids
    // (empty for none), the Jabatan... values the positions as printed; test
    // is not read; strUser the printed-by name.
    void Cetak(QString& view, QString& strNoKirim, QString& pegawaiPenyerah, QString& pegawaiMengetahui,
               QString& pegawaiPenerima, QString& JabatanPenyerah, QString& jabatanMengetahui,
               QString& JabatanPenerima, QString& test, QString& strUser);
    void CetakPaket(QString& strNoKirim, QString& view, QString& strUser);
};
