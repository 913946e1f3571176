/*
 * Itemised bill of the lines with claim status TIDAK DIKLAIM: an ItemisedBillWindow built with
 * Lines::Unclaimed, whose print call passes its arguments unchanged to printItemisedBill.
 */
#include "departments/billdetails/frmCRCetakRincianBiayaNoKlaim.h"

frmCRCetakRincianBiayaNoKlaim::frmCRCetakRincianBiayaNoKlaim() : ItemisedBillWindow(Lines::Unclaimed) {}

void frmCRCetakRincianBiayaNoKlaim::CetakRincianBiaya(QString& strNoregistrasi, QString& strNoStruk,
                                                      QString& strNoKwitansi, QString& strIdPegawai,
                                                      QString& view) {
    printItemisedBill(strNoregistrasi, strNoStruk, strNoKwitansi, strIdPegawai, view);
}
