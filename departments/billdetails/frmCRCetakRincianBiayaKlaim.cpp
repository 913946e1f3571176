/*
 * Itemised bill of the lines whose claim status is blank or DIKLAIM: an ItemisedBillWindow built
 * with Lines::Claimed, whose print call passes its arguments unchanged.
 */
#include "departments/billdetails/frmCRCetakRincianBiayaKlaim.h"

frmCRCetakRincianBiayaKlaim::frmCRCetakRincianBiayaKlaim() : ItemisedBillWindow(Lines::Claimed) {}

void frmCRCetakRincianBiayaKlaim::CetakRincianBiaya(QString& strNoregistrasi, QString& strNoStruk,
                                                    QString& strNoKwitansi, QString& strIdPegawai,
                                                    QString& view) {
    printItemisedBill(strNoregistrasi, strNoStruk, strNoKwitansi, strIdPegawai, view);
}
