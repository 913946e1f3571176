#pragma once
// Where a chart lives in the hospital database: the header row of
// catatanodonto_t and one row per tooth in detailcatatanodonto_t. Reads go
// through the shared connection; a save writes the header and every tooth row
// in one transaction on the chart's own connection (ChartConnection.h), so a
// chart is stored whole or not at all.
#include "departments/dental/OdontogramModel.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <array>
#include <optional>

namespace dental {

// The header of the chart window, read for a visit.
struct VisitHeader {
    QString noregistrasi, nocm, namapasien, kelompokpasien, namakelas, jeniskelamin;
    QString tglregistrasi; // as text
    QString thn, bln, hari; // the age on the registration date, split
};
// The visit (antrianpasiendiperiksa_t.norec); empty when it is not found.
std::optional<VisitHeader> readVisitHeader(const QString& visitKey);

// Splits an age text ("12 thn 3 bln 4 hari") into its three numbers; a unit
// the text leaves out (its value is zero) gives "0", an empty text three
// empty texts.
std::array<QString, 3> splitAge(const QString& ageText);

// A stored tooth.
struct StoredTooth {
    int tooth = 0;
    std::array<bool, FlagCount> flags{};
};
struct StoredChart {
    QString norec;
    QList<StoredTooth> teeth;
    QVariant note; // keterangan; null when it has none
};
// The latest chart of the patient of medical-record number `nocm`; empty when
// the patient has none.
std::optional<StoredChart> readLatestChart(const QString& nocm);

// The stored columns of a tooth row after norec, kdprofile and statusenabled,
// by flag (-1 for catatanodontofk, -2 for nodiagramodonto), in table order.
const QList<int>& toothRowColumns();

// What a save writes, besides the tooth records.
struct ChartHeader {
    QString visitKey;
    qint64 userId = 0;
    qint64 doctorId = 0;
    QString note;
    QDate examined;
};

// The outcome of a save, for the window's messages.
struct SaveOutcome {
    enum class Kind { Saved, NoNote, NoVisit, NoConnection, Failed } kind = Kind::Failed;
    QString chartKey;     // the header key when it was saved
    QString reason;       // the database's text of a failure
    int toothRows = 0;
};

// Writes a new chart of the touched teeth of `model`. The keys come from
// NextCode on the shared connection; the rows go through `connectionText`
// (the chart connection) in one transaction.
SaveOutcome saveChart(const ChartHeader& header, const OdontogramModel& model, const QString& connectionText);

// The ten-digit key made of a NextCode value.
QString tenDigits(const QString& code);

// The query of the print preview: the stored chart $1 (catatanodonto_t.norec)
// with its visit, patient, doctor, room and the room's department.
QString previewQuery();
// The check of the print: a row when patient $1 has a saved chart.
QString latestNoteQuery();

} // namespace dental
