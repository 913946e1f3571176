#pragma once
// The five letters of a procurement order (a strukorder_t header with its
// orderpelayanan_t lines): the work order, the own price estimate, the
// goods/services request proposal, the activity implementation proposal and
// the goods delivery request letter. Each is a proof window whose one print
// method states its query, its signatory texts and its bindings; the query
// gives one row per order line with the order's columns on each (one row with
// empty line columns for an order without lines), and an order that does not
// exist prints nothing ("Data tidak ditemukan").
#include "departments/logistics/LogisticsWindows.h"

#include <QString>

// The work order (SPK) to the partner, signed by the work-order officer, with
// the amount in words.
class frmCetakSPK : public logistics::ProofWindow {
    Q_OBJECT
public:
    void Cetak(QString& strNorec, QString& view);
};

// The own price estimate (HPS), signed by the price-estimate officer.
class frmCetakHargaPerkiraanSendiri : public logistics::ProofWindow {
    Q_OBJECT
public:
    void Cetak(QString& strNorec, QString& view);
};

// The goods/services request proposal, signed by the order's officer with
// his structural position, addressed to the partner.
class frmCetakUsulanPermintaanBarang : public logistics::ProofWindow {
    Q_OBJECT
public:
    void Cetak(QString& strNorec, QString& view);
};

// The activity implementation proposal with the verified quantities, signed
// by the one employee who holds that office (whatever the order).
class frmCetakUsulanPelaksanaanKegiatan : public logistics::ProofWindow {
    Q_OBJECT
public:
    void Cetak(QString& strNorec, QString& view);
};

// The goods delivery request letter (SPPB), signed by the orderer with his
// procurement position, with the amount in words.
class frmCetakSPPB : public logistics::ProofWindow {
    Q_OBJECT
public:
    void Cetak(QString& strNorec, QString& view);
};
