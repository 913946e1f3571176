/*
 * A recap window set up for crRekapBiayaPelayanan, with no letterhead, hideSepWithoutRow off and
 * the amount in words in Section11. Printing and the words are done by BillRecapWindow.
 */
#include "departments/billdetails/frmCRCetakRekapBiaya.h"

frmCRCetakRekapBiaya::frmCRCetakRekapBiaya()
    : BillRecapWindow({.templateName = QStringLiteral("crRekapBiayaPelayanan"),
                       .letterhead = false,
                       .hideSepWithoutRow = false,
                       .wordsSection = QStringLiteral("Section11"),
                       .wordsHandler = &frmCRCetakRekapBiaya::Section11_Format}) {}

// strNoStruk and strNoKwitansi are ignored; printRecap gets only the registration, operator and
// view.
void frmCRCetakRekapBiaya::CetakRincianBiaya(QString& strNoregistrasi, QString& strNoStruk,
                                             QString& strNoKwitansi, QString& strIdPegawai, QString& view) {
    Q_UNUSED(strNoStruk);
    Q_UNUSED(strNoKwitansi);
    printRecap(strNoregistrasi, strIdPegawai, view);
}

void frmCRCetakRekapBiaya::Section11_Format(platform::report::FormatContext& section) {
    writeWords(section);
}
