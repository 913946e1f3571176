/*
 * Prints the emergency medical assessment by handing one FilledForm to printForm. The FilledForm
 * holds the template, the items of forms 146 and 160, no letterhead, and a rule whose departures
 * group item ids by the objects they write.
 */
#include "departments/emr/frmCetakEmrAsesmenMedisGadar.h"

using namespace emr;

namespace {

// The 47 items with objects of their own, by kind.
const Ids kText = {4189, 4193, 4194, 4195, 4203, 4204, 4224, 4225, 4226, 4228,
                   4229, 4230, 4231, 4234, 4235, 4237, 4238, 4239, 4240};
const Ids kTick = {4190, 4191, 4197, 4201, 4206, 4209, 4212, 4213,  4214, 4215,
                   4219, 4220, 4221, 9044, 9050, 9052, 9055, 90000, 90002};
const Ids kTickWithText = {4198, 4199, 4202, 4207, 4210, 4216, 4222, 90003};
// Items 4824 to 4858 follow the standard rule; every other item changes nothing.
const Ids kRuleRange = {range(4824, 4858)};

// {id} in an object name stands for the item. So item 4190 writes chkItem4190, item 4198 writes
// both chkItem4198 and txtItem4198, and item 4192 alone writes a date object and a time object.
const FilledForm kForm = {
    .templateName = QStringLiteral("crEmrAsesmenMedisGadar"),
    .items = {.formIds = {146, 160}},
    .rule = {.skip = {},
             .checkbox = Checkbox::TickedUnlessEmpty,
             .departures =
                 {
                     {.ids = kText, .writes = {{As::Stored, QStringLiteral("txtItem{id}")}}},
                     {.ids = kTick, .writes = {{As::MarkIfOne, QStringLiteral("chkItem{id}")}}},
                     {.ids = kTickWithText,
                      .writes = {{As::ShowMark, QStringLiteral("chkItem{id}")},
                                 {As::Stored, QStringLiteral("txtItem{id}")}}},
                     {.ids = {4192},
                      .writes = {{As::SpacedDate, QStringLiteral("txtItem4192Date")},
                                 {As::Time, QStringLiteral("txtItem4192Time")}},
                      .whenUnreadable = QStringLiteral("txtItem4192Date")},
                     {.ids = kRuleRange.outside()},
                 }},
    .letterhead = Letterhead::None,
    .patient = {.oneRow = true},
};

} // namespace

// Passes only kPenolakanKey, as the other one-argument windows here do.
frmCetakEmrAsesmenMedisGadar::frmCetakEmrAsesmenMedisGadar() : FilledWindow(kPenolakanKey) {}

void frmCetakEmrAsesmenMedisGadar::Cetak(QString& nocm, QString& emr, QString& view) {
    printForm(kForm, nocm, emr, view);
}
