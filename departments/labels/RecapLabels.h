#pragma once
// The query of the recap labels (by dosing time, and the blue recap): one
// distinct row per ready-made line and per distinct mixture line of a
// prescription, with the patient's age, the expiry and the usage texts. The
// windows differ in the joins they require, the fee, the name and the
// columns they add; this states those differences once.
#include <QString>

namespace labels {

struct RecapQuery {
    bool feeLeftOut = true;    // lines of the pharmacy service fee give no label
    bool unitsRequired = false; // a line without a unit shown (a mixture without its kind) gives no label
    bool nameWithSex = false;  // "<name> (<sex>)", the name alone without a sex row
    bool phoneAlwaysText = false; // the phone as the empty text when null (else only for the dosing time "-")
    QString dosingFlag;        // "ispagi", ...: only lines with the flag set; empty: every line
    QString waktuminum;        // the dosing time's texts as columns
    QString waktu;
    bool timeColumns = false;  // siang, pagi, malam, sore before satuanresep
    bool mixtureProductOptional = false; // a mixture line whose product row is missing still gives a label
    QString products;          // the checklist's condition or nothing
};

QString recapSql(const RecapQuery& query);

} // namespace labels
