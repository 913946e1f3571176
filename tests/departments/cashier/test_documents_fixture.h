#pragma once
// The test database, settings, letterhead and job recorder that the tests of
// the cashier's documents share: one fixture of hospital rows for all of them.
#include "departments/report_window/ReportForm.h"
#include "platform/printing/JobRecorder.h"
#include "tests/support/TestDatabase.h"

#include "platform/report/ReportViewer.h"

#include <QApplication>
#include <QComboBox>
#include <QList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

namespace cashierdocs {

// Printer of each job kind the documents use, as the drive-root settings file holds them.
inline const std::map<QString, QString> kPrinters = {
    {"Kwitansi", "Kasir-Epson"},
    {"LaporanPasienPulang", "Lap-Pulang"},
    {"KwitansiLayananRajal", "Kw-Rajal"},
    {"LaporanPasienPulangPiutang", "Lap-Piutang"},
    {"KwitansiLayananPiutang", "Kw-Piutang"},
    {"RincianBiayaPelayanan", "Rincian"},
    {"BuktiIurPasien", "Iur-Bayar"},
    {"SuratPerintahMembayar", "Spb"},
};

inline const QString kVersion = QStringLiteral("RS 2024-03-01 build 1.4.2");

class DocumentTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // The one job a direct print sent; fails the test when there is not exactly one.
    const platform::printing::RecordedJob& onlyJob();
    // Deferred deletions of the request that just ended.
    static void endRequest();

    // Shown preview windows of one class.
    template <class Window> QList<Window*> previews() {
        QList<Window*> shown;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* window = dynamic_cast<Window*>(widget); window && window->isVisible()) shown << window;
        }
        return shown;
    }

    static testsupport::DbValues values;
    QTemporaryDir dir;
    platform::printing::JobRecorder recorder;
};

using Texts = std::map<QString, QString>;

// Every expected text of `texts` in the document.
void expectTexts(const platform::document::RenderedDocument& doc, const Texts& texts);

} // namespace cashierdocs
