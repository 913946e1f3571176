#pragma once
// The date of printing on a letter: today as "dd MMMM yyyy" with the
// Indonesian month name, on one line of its box even in the month whose name
// is the longest.
#include "platform/document/RenderedDocument.h"
#include "platform/document/TextMetrics.h"

#include <QDate>
#include <QStringList>
#include <gtest/gtest.h>

namespace testsupport::department {

inline QString longIndonesianDate(const QDate& date) {
    static const QStringList months = {"Januari", "Februari", "Maret",     "April",   "Mei",      "Juni",
                                       "Juli",    "Agustus",  "September", "Oktober", "November", "Desember"};
    return QStringLiteral("%1 %2 %3")
        .arg(date.day(), 2, 10, QChar(u'0'))
        .arg(months.at(date.month() - 1))
        .arg(date.year());
}

inline void expectLongPrintDate(const platform::document::RenderedDocument& doc) {
    const QString today = longIndonesianDate(QDate::currentDate());
    const platform::document::PlacedItem* found = nullptr;
    for (const auto& page : doc.pages)
        for (const auto& item : page.items)
            if (!found && item.text == today) found = &item;
    ASSERT_TRUE(found) << doc.title.toStdString() << ": no print date " << today.toStdString() << " in\n"
                       << doc.allText().toStdString();
    const QString widest = longIndonesianDate(QDate(QDate::currentDate().year(), 9, 28));
    EXPECT_EQ(platform::document::textLines(widest, found->font, found->rect.width(), true).size(), 1)
        << doc.title.toStdString() << ": " << widest.toStdString() << " does not fit " << found->rect.width()
        << " mm";
}

} // namespace testsupport::department
