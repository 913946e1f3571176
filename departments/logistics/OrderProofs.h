#pragma once
// One goods order (a strukorder_t header with its orderpelayanan_t lines),
// read by one query for two documents: the goods-order proof with four
// officers looked up by employee id, and the goods-issue list with two
// officers' names and a note as the caller gives them.
#include "departments/logistics/LogisticsWindows.h"

#include <QString>

class frmCetakBuktiOrderBarang : public logistics::ProofWindow {
    Q_OBJECT
public:
    // The printer list opens with the printer stored in the per-user store.
    frmCetakBuktiOrderBarang();

    // strNoKirim: the order's norec. The pegawai... values are employee ids
    // (empty for none), the jabatan... values positions as printed; test is
    // not read; strUser the printed-by name.
    void Cetak(QString& view, QString& strNoKirim, QString& pegawaiMengetahui, QString& pegawaiMeminta,
               QString& jabatanMeminta, QString& jabatanMengetahui, QString& pegawaiPenyerah,
               QString& pegawaiPenerima, QString& JabatanPenyerah, QString& JabatanPenerima, QString& test,
               QString& strUser);
};

class frmCetakDaftarPengeluaranBarang : public logistics::ProofWindow {
    Q_OBJECT
public:
    // strNoKirim: the order's norec; pegawaiMegetahui and pegawaiMeminta are
    // printed as given, as is the note keterangan.
    void Cetak(QString& strNoKirim, QString& pegawaiMegetahui, QString& pegawaiMeminta, QString& keterangan,
               QString& view, QString& strUser);
};

namespace logistics {
// The order query of both documents, with the order's norec as $1.
extern const QString kOrderSql;
} // namespace logistics
