#pragma once
// The diet label on Cr_cetakLabelGiziXQJ: one label per ordered meal of the
// listed diet order lines whose patient is still in the order's room, in
// copies, printed on "LabelGizi" or previewed.
#include "departments/labels/LabelWindow.h"

#include <optional>

class frmCetakLabelGizi : public labels::LabelWindow {
    Q_OBJECT
public:
    frmCetakLabelGizi();

    // Noregistrasi: the norec values of the order lines, after one leading
    // character, separated by ",". view: exactly "false" prints, anything
    // else previews. qty: the copies of every label (see copiesOf).
    void Cetak(QString& Noregistrasi, QString& view, QString& qty);

    // The copies a qty asks for: its leading number less one, to the nearest
    // whole number with a half to the even one, is n; n of 1 or more gives
    // n + 1 copies, anything less one copy. Nothing when n does not fit the
    // 16 bits the count is kept in with room for the extra copy.
    static std::optional<int> copiesOf(const QString& qty);
};
