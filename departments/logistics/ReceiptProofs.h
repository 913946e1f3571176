#pragma once
// The two proofs of one goods receipt (a strukpelayanan_t document with its
// strukpelayanandetail_t lines): the short receipt detail and the full
// receipt proof with realisation, discount and VAT per line, the amount in
// words and three signatories.
#include "departments/logistics/LogisticsWindows.h"

#include <QString>

class frmCetakBuktiPenerimaanBarang : public logistics::ProofWindow {
    Q_OBJECT
public:
    // strNores: the receipt's norec; strUser: the printed-by name. The sheet
    // shows the receipt's first line; a receipt without lines prints nothing.
    void Cetak(QString& strNores, QString& view, QString& strUser);
};

class frmCetakBuktiPenerimaanBarang2 : public logistics::ProofWindow {
    Q_OBJECT
public:
    // Penerima, Penyerah, pegawaiMengetahui: employee ids of the receiving,
    // handing-over and acknowledging officers (empty for none); jabatan1,
    // jabatan2, jabatanMengetahui their positions as printed; test is not read.
    void Cetak(QString& view, QString& strNores, QString& Penerima, QString& Penyerah,
               QString& pegawaiMengetahui, QString& jabatan1, QString& jabatan2, QString& jabatanMengetahui,
               QString& test, QString& strUser);

    // "# <words> #" of a receipt amount, the amount written as plain decimal text.
    static QString amountInWords(const QVariant& amount);
};
