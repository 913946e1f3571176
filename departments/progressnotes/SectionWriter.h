#pragma once
// The rule by which a progress-note sheet writes one item into its section:
// the text of the item by its type, set on the object "txt" & item id in the
// named section. Each sheet's GetSection follows it; the sheets differ only
// in how much of a datetime value they read.
//
//   combobox   the text between the first and the second "~"; a value
//              without "~" has none and writes an empty text
//   datetime   "dd-MM-yyyy HH:mm" of the value read as a timestamp; a value
//              that does not read as one is written as stored
//   any other  the value as stored
#include <QDateTime>
#include <QString>

namespace platform::report {
class Report;
}

namespace progressnotes {

enum class DateTimeRead {
    FirstSixteen, // the first 16 characters (date, hour and minutes) are read
    Whole,        // the whole value is read
};

// The value as a timestamp: "yyyy-MM-dd", "yyyy-MM-dd HH:mm[:ss[.fff]]" or
// with "T" between date and time, optionally ending in "Z" or an offset (then
// it is written in local time). Invalid when the value reads as none.
QDateTime readTimestamp(const QString& value);

// The text an item of `typedata` with `value` gets.
QString sectionText(const QString& typedata, const QString& value, DateTimeRead read);

// Sets that text on "txt" & emrdfk in the section `namasection`. A section
// or object the template lacks raises common::ComError.
void writeSectionItem(platform::report::Report& report, const QString& namasection, const QString& typedata,
                      const QString& emrdfk, const QString& value, DateTimeRead read);

} // namespace progressnotes
