#pragma once
// The pharmacy counter router (route "\printvb\farmasiApotik"): prescription
// receipts, the cost detail of a registration, the return receipt and the
// raw ZPL dispensing labels, by its action table. The label routine lives on
// this router and is public, so another router can print labels too.
#include <QByteArray>
#include <QString>
#include <QStringList>

class frmFarmasiApotik {
public:
    // The reply body for the URL-decoded query text of one request.
    static QByteArray farmasiApotik(const QString& QueryText);

    // Prints the dispensing label of every item of the prescription whose
    // norec is `strNorec`, `copies` times each, every copy one raw ZPL job on
    // the printer of job kind "CetakLabelEtiket" (the drawing printer keeps
    // that choice for the rest of the run; without a match the labels go to
    // the printer it designates). A key without items, or a copy count of 0
    // or less, prints nothing and tells the router so.
    static void cetakEtiket(QString& strNorec, short& copies);

    // The fourteen lines of one label, data fields escaped so that nothing in
    // them can act as a printer command; a null column is an empty text.
    struct EtiketRow {
        QString noresep, tglresep, aturanpakai, keteranganpakai2, namaproduk, namapasien, tgllahir,
            keterangan;
    };
    static QStringList etiketLines(const EtiketRow& row);
};
