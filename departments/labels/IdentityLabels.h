#pragma once
// The identity label on Cr_cetakLabelIdentitasPaisien: one label naming the
// patient (or the buyer of a sale) and the transaction, on the printer of
// "LabelIdentitasPasien".
#include "departments/labels/LabelWindow.h"

namespace labels {

inline const QString kIdentityTemplate = QStringLiteral("Cr_cetakLabelIdentitasPaisien");
inline const QString kIdentityPrintKey = QStringLiteral("LabelIdentitasPasien");

} // namespace labels
