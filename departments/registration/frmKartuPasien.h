#pragma once
// The patient card: composed line by line on the drawing printer over the
// card background (other/KIB CETAK.jpg of the program's folder), with a
// Code 128-B bar code of the medical-record number. Always printed at once.
#include <QImage>
#include <QString>

class frmKartuPasien {
public:
    // strNocm holds the patient's id (pasien_m.id), despite its name. The
    // card goes to the printer of job kind "KartuPasien" as one job, sent
    // only once it is complete: a missing background, an unknown patient or
    // a record number that is not a number prints nothing.
    static void CetakKartu(QString& strNocm);

    // The bar-code picture of the card (2295 x 525 twips at pixel scale).
    static QImage DrawBarcode128(double value);
};
