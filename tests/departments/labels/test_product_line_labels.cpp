// The admin, chemotherapy and parenteral-nutrition labels: one label per
// line with its own product, the room of the visit, and the view rule.
#include "departments/labels/frmCetakLabelFarmasiAdmin.h"
#include "departments/labels/frmCetakLabelFarmasiKemo.h"
#include "departments/labels/frmCetakLabelFarmasiTPN.h"
#include "tests/departments/labels/LabelsFixture.h"

#include <QComboBox>

#include <functional>

namespace labelstest {
namespace {

using report_window::defaultInstance;
using report_window::lastOutcome;

class ProductLineLabels : public LabelsTest {
protected:
    // Each kind's lambda calls this template, which reaches the chosen window's CetakLabelFarmasi
    // with the same key and view.
    template <class Window> void print(QString norec, QString view) {
        report_window::beginCall();
        defaultInstance<Window>().CetakLabelFarmasi(norec, view);
        endRequest();
    }
    using Print = std::function<void(ProductLineLabels&, QString, QString)>;
    // bindsDate states whether the kind's labels carry fldTglResep texts. In the list below, only
    // admin's does.
    struct Kind {
        const char* name;
        Print print;
        bool bindsDate;
    };
    const std::vector<Kind> kinds = {
        {"admin", [](ProductLineLabels& t, QString n, QString v) { t.print<frmCetakLabelFarmasiAdmin>(n, v); }, true},
        {"kemo", [](ProductLineLabels& t, QString n, QString v) { t.print<frmCetakLabelFarmasiKemo>(n, v); }, false},
        {"tpn", [](ProductLineLabels& t, QString n, QString v) { t.print<frmCetakLabelFarmasiTPN>(n, v); }, false},
    };
};

// All three windows make one label per line, with each ingredient under its own product name
// rather than "Racikan". SR-C and an empty key print nothing. The first label's room must be Poli
// Anak.
TEST_F(ProductLineLabels, EveryLineIsALabelOfItsOwnProduct) {
    struct Case {
        QString norec;
        QStringList products; // sorted; empty: nothing printed
    };
    const std::vector<Case> cases = {
        // Three ready-made lines and four ingredients, each by its own name.
        {"SR-A",
         {"Amoxicillin 500 mg", "CTM 4 mg", "Laktosa", "Paracetamol 500 mg", "Paracetamol 500 mg", "Vitamin C",
          "Vitamin C"}},
        {"SR-B", {"CTM 4 mg", "Jasa Pelayanan Resep", "Laktosa"}},
        // The line of a visit without a room gets none.
        {"SR-D", {"Paracetamol 500 mg"}},
        {"SR-C", {}},
        {"", {}},
    };
    for (const Kind& kind : kinds)
        for (const Case& c : cases) {
            SCOPED_TRACE((QString(kind.name) + " " + c.norec).toStdString());
            recorder.clear();
            kind.print(*this, c.norec, "false");
            EXPECT_EQ(lastOutcome().delivered, !c.products.isEmpty());
            if (c.products.isEmpty()) {
                EXPECT_TRUE(recorder.jobs().isEmpty());
                continue;
            }
            ASSERT_EQ(recorder.jobs().size(), 1);
            const auto& doc = recorder.jobs().front().document;
            EXPECT_EQ(recorder.jobs().front().printer, "Label-Farmasi");
            QStringList products = doc.textsOf("fldNamaProduk");
            products.sort();
            EXPECT_EQ(products, c.products);
            EXPECT_EQ(doc.textOf("fldNamaRuangan", 0), "Poli Anak");
            // fldTglResep has texts exactly when the kind binds the date.
            EXPECT_EQ(doc.textsOf("fldTglResep").isEmpty(), !kind.bindsDate);
        }
}

// For the views "" and "true", every kind delivers without a job. The Kemo window's two previews
// carry the title "Orbalin" and preselect the Laporan-Penerimaan printer.
TEST_F(ProductLineLabels, AnyOtherViewPreviewsFromTheReceiptsPrinter) {
    for (const Kind& kind : kinds)
        for (const QString view : {"", "true"}) {
            SCOPED_TRACE((QString(kind.name) + " " + view).toStdString());
            recorder.clear();
            kind.print(*this, "SR-A", view);
            EXPECT_TRUE(lastOutcome().delivered);
            EXPECT_TRUE(recorder.jobs().isEmpty());
        }
    const auto shown = previews<frmCetakLabelFarmasiKemo>();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown.front()->windowTitle(), "Orbalin");
    EXPECT_EQ(shown.front()->cboPrinter().currentText(), "Laporan-Penerimaan");
}

} // namespace
} // namespace labelstest
