/*
 * The full itemised bill: an ItemisedBillWindow built with Lines::All, whose print call passes
 * every argument unchanged to printItemisedBill.
 */
#include "departments/billdetails/frmCRCetakRincianBiaya.h"

frmCRCetakRincianBiaya::frmCRCetakRincianBiaya() : ItemisedBillWindow(Lines::All) {}

void frmCRCetakRincianBiaya::CetakRincianBiaya(QString& strNoregistrasi, QString& strNoStruk,
                                               QString& strNoKwitansi, QString& strIdPegawai, QString& view) {
    printItemisedBill(strNoregistrasi, strNoStruk, strNoKwitansi, strIdPegawai, view);
}
