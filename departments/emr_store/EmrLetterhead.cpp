/*
 * Fills the letterhead of the EMR sheets through report_window::fillLetterhead. The shape has a
 * government line, the address as stored, the phone in txtTelpFax, an empty contact and the e-mail
 * in txtEmail.
 */
#include "departments/emr_store/EmrLetterhead.h"

#include "departments/report_window/Letterhead.h"

namespace emr {

void fillLetterhead(platform::report::Report& report) {
    using Shape = report_window::LetterheadShape;
    report_window::fillLetterhead(report, Shape()
                                              .government()
                                              .address(Shape::Address::AsStored)
                                              .phone(QStringLiteral("txtTelpFax"))
                                              .contact({})
                                              .email(QStringLiteral("txtEmail")));
}

} // namespace emr
