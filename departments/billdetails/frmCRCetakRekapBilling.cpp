/*
 * A recap window set up for crRekapBilling, with letterhead, hideSepWithoutRow on and the amount
 * in words in Section12. Printing and the words are done by BillRecapWindow.
 */
#include "departments/billdetails/frmCRCetakRekapBilling.h"

frmCRCetakRekapBilling::frmCRCetakRekapBilling()
    : BillRecapWindow({.templateName = QStringLiteral("crRekapBilling"),
                       .letterhead = true,
                       .hideSepWithoutRow = true,
                       .wordsSection = QStringLiteral("Section12"),
                       .wordsHandler = &frmCRCetakRekapBilling::Section12_Format}) {}

// strNoStruk and strNoKwitansi are ignored; printRecap gets only the registration, operator and
// view.
void frmCRCetakRekapBilling::CetakRincianBiaya(QString& strNoregistrasi, QString& strNoStruk,
                                               QString& strNoKwitansi, QString& strIdPegawai, QString& view) {
    Q_UNUSED(strNoStruk);
    Q_UNUSED(strNoKwitansi);
    printRecap(strNoregistrasi, strIdPegawai, view);
}

void frmCRCetakRekapBilling::Section12_Format(platform::report::FormatContext& section) {
    writeWords(section);
}
