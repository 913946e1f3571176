/*
 * Tests the report engine's layout and binding on named templates. Layout covers bands in order
 * with group headers, footers and sums, page breaks that repeat the page header and footer, and
 * objects that grow and push what lies below them, across pages when needed. Binding covers
 * formulas read from the row set, case-insensitive column names, errors that name the template and
 * the object, format handlers, hidden sections and objects, subreports with their own rows, row
 * copies and limited sums. Each test builds a `Report` by template name, gives it rows through
 * `Database().SetRows`, sets texts or handlers, and then inspects the `RenderedDocument` that
 * `render()` returns.
 */
#include "common/error/ComError.h"
#include "platform/document/DocumentPainter.h"
#include "platform/report/Report.h"
#include "tests/platform/report/ReportTestSupport.h"

#include <gtest/gtest.h>

using namespace platform::report;
using platform::document::PlacedItem;
using platform::document::RenderedDocument;
using reporttest::errorOf;
using reporttest::rowsOf;

namespace {

// Five rows in two rooms. `perRoom` adds that many rows for a third room at 10.0 each, so
// `billRows(70)` gives 75 rows.
RowSet billRows(int perRoom = 0) {
    RowSet rows = rowsOf({"ruangan", "layanan", "jumlah", "total"}, {{"Anggrek", "Visite", 1, 1000.0},
                                                                     {"Anggrek", "Infus", 2, 1500.0},
                                                                     {"Anggrek", "Kamar", 1, 500.0},
                                                                     {"Bougenvil", "Visite", 1, 300.0},
                                                                     {"Bougenvil", "Obat", 4, 200.0}});
    for (int i = 0; i < perRoom; ++i)
        rows.rows << QVariantList{"Cempaka", QStringLiteral("Layanan %1").arg(i), 1, 10.0};
    return rows;
}

// Returns -1 when the item is absent, so a missing band breaks the strict ordering check below.
double topOf(const RenderedDocument& doc, const QString& name, int page = 0) {
    const PlacedItem* item = doc.find(name, page);
    return item ? item->rect.top() : -1;
}

} // namespace

TEST(ReportLayout, BandsInOrderWithGroupsAndSums) {
    // US formatting gives comma thousands and a dot decimal, as in "3,000.00". The old default
    // locale comes back when `us` goes out of scope.
    reporttest::UsLocale us;
    Report report("tplTagihan");
    report.Database().SetRows(billRows());
    report.SetText("txtNamaRs", "RSUD VELMARA");
    const RenderedDocument doc = report.render();
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(doc.pageSizeMm, QSizeF(148, 210));
    EXPECT_EQ(doc.textOf("txtNamaRs"), "RSUD VELMARA");
    EXPECT_EQ(doc.textsOf("fldRuangan"), QStringList({"Anggrek", "Bougenvil"}));
    // The group sums are Anggrek 1000 + 1500 + 500 = 3000 and Bougenvil 300 + 200 = 500.
    EXPECT_EQ(doc.textsOf("fldTotalRuangan"), QStringList({"3,000.00", "500.00"}));
    EXPECT_EQ(doc.textsOf("fldTotalRuanganAtas"), QStringList({"3,000.00", "500.00"}))
        << "a group header shows its group's sum";
    EXPECT_EQ(doc.textOf("fldTotalSemua"), "3,500.00");
    EXPECT_EQ(doc.textOf("fldJumlahBaris"), "5");
    EXPECT_EQ(doc.textsOf("fldNo"), QStringList({"1", "2", "3", "4", "5"}));
    EXPECT_EQ(doc.textsOf("fldTotal"), QStringList({"1,000.00", "1,500.00", "500.00", "300.00", "200.00"}));
    EXPECT_EQ(doc.textOf("fldHalaman"), "Halaman 1 dari 1");
    // report header, page header, group header, details, group footer, report footer, page footer
    const QList<double> tops = {topOf(doc, "txtJudul"),   topOf(doc, "fldHalaman"),  topOf(doc, "fldRuangan"),
                                topOf(doc, "fldLayanan"), topOf(doc, "txtSubtotal"), topOf(doc, "txtTotal"),
                                topOf(doc, "fldHal")};
    // Each band's top must lie strictly below the previous band's top.
    for (int i = 1; i < tops.size(); ++i)
        EXPECT_LT(tops[i - 1], tops[i]) << "band " << i;
    // The page footer stands at the foot of the page.
    EXPECT_NEAR(doc.find("fldHal")->rect.bottom(), 210 - 10, 0.01);
    // Amounts are right-aligned in their column.
    EXPECT_TRUE(doc.find("fldTotal")->align & Qt::AlignRight);
}

TEST(ReportLayout, PageBreaksRepeatPageHeaderAndFooter) {
    Report report("tplTagihan");
    report.Database().SetRows(billRows(70));
    const RenderedDocument doc = report.render();
    ASSERT_GE(doc.pageCount(), 3);
    const int pages = doc.pageCount();
    // 5 + 70 rows. Each must appear exactly once, and numbering must run on across the breaks up
    // to 75.
    EXPECT_EQ(doc.textsOf("fldLayanan").size(), 75) << "no line lost or doubled at a break";
    EXPECT_EQ(doc.textsOf("fldNo").back(), "75");
    for (int p = 0; p < pages; ++p) {
        EXPECT_EQ(doc.textOf("fldHalaman", p), QStringLiteral("Halaman %1 dari %2").arg(p + 1).arg(pages));
        EXPECT_EQ(doc.textOf("fldHal", p), QString::number(p + 1));
        // Body items stay between the page header and the page footer.
        const double header = doc.find("fldHalaman", p)->rect.top();
        // Body items must end at least 1 mm above the top of the page footer.
        const double footer = doc.find("fldHal", p)->rect.top() - 1;
        for (const PlacedItem& item : doc.pages[p].items) {
            // Only items of Section3 are checked against the header and footer.
            if (item.section != "Section3") continue;
            EXPECT_GT(item.rect.top(), header);
            EXPECT_LE(item.rect.bottom(), footer + 0.01) << item.name.toStdString() << " on page " << p + 1;
        }
    }
    EXPECT_EQ(doc.textsOf("txtJudul").size(), 1) << "the report header comes once";
    EXPECT_TRUE(doc.pages.back().items.size() > 0);
    // The report footer appears on the last page.
    EXPECT_TRUE(doc.find("txtTotal", pages - 1)) << "the report footer ends the last page";
}

TEST(ReportLayout, CanGrowPushesObjectsBelowAndFlowsAcrossPages) {
    Report report("tplGrow");
    const QString shortNote = "Pasien kontrol ulang.";
    QStringList words;
    // 400 distinct words, so any word lost, doubled or moved shows when the parts are joined back.
    for (int i = 0; i < 400; ++i)
        words << QStringLiteral("kata%1").arg(i);
    const QString longNote = words.join(' ');
    report.Database().SetRows(
        rowsOf({"judul", "catatan"}, {{"Satu", shortNote}, {"Dua", QVariant()}, {"Tiga", longNote}}));
    const RenderedDocument doc = report.render();

    const PlacedItem* first = doc.find("fldCatatan", 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text, shortNote);
    EXPECT_NEAR(first->rect.height(), 5, 0.01) << "a short text keeps its height";
    EXPECT_EQ(doc.textsOf("fldCatatan").at(1), "-") << "the null formula's text";

    // The long note: its parts run over several pages, every word once, in order.
    QStringList parts = doc.textsOf("fldCatatan").mid(2);
    ASSERT_GE(parts.size(), 2);
    // Joined and split again, the parts must give back exactly the original words.
    EXPECT_EQ(parts.join(' ').split(' ', Qt::SkipEmptyParts), words);
    EXPECT_GE(doc.pageCount(), 3);
    for (int p = 0; p < doc.pageCount(); ++p) {
        EXPECT_EQ(doc.textOf("txtKepala", p), "CATATAN") << "page header on page " << p + 1;
        EXPECT_EQ(doc.textOf("fldHal", p), QString::number(p + 1));
    }
    // The signature under the long note moved down below its last part.
    const QStringList ttd = doc.textsOf("txtTtd");
    ASSERT_EQ(ttd.size(), 3);
    const int lastPage = doc.pageCount() - 1;
    const PlacedItem* tail = nullptr;
    // The loop keeps the last `fldCatatan` on the last page, which is the final part of the long
    // note.
    for (const PlacedItem& item : doc.pages[lastPage].items)
        if (item.name == "fldCatatan") tail = &item;
    ASSERT_TRUE(tail);
    const PlacedItem* sign = doc.find("txtTtd", lastPage);
    ASSERT_TRUE(sign);
    EXPECT_GE(sign->rect.top(), tail->rect.bottom() - 0.01);
}

TEST(ReportLayout, GrowingRowPushesTheRowsBelow) {
    Report report("tplKuitansi");
    report.SetText("txtTerbilang",
                   "SATU JUTA DUA RATUS TIGA PULUH EMPAT RIBU LIMA RATUS ENAM PULUH TUJUH RUPIAH "
                   "DAN DELAPAN PULUH SEMBILAN SEN SERTA KATA-KATA LAIN YANG PANJANG SEKALI");
    const RenderedDocument doc = report.render();
    ASSERT_EQ(doc.pageCount(), 1) << "a template without a command renders its page once";
    const PlacedItem* words = doc.find("txtTerbilang");
    const PlacedItem* purpose = doc.find("txtKeperluan");
    ASSERT_TRUE(words && purpose);
    // The long text made the object taller than 6 mm.
    EXPECT_GT(words->rect.height(), 6);
    // The next row starts exactly where the grown row ends.
    EXPECT_NEAR(purpose->rect.top(), words->rect.bottom(), 0.01);
    EXPECT_NEAR(doc.find("txtPembayar")->rect.left(), 10 + 40 + 3, 0.01) << "margin, label and colon";
    // The label and the colon of the row that moved moved with it.
    bool labelMoved = false;
    // The label with this text must share the moved row's top.
    for (const PlacedItem& item : doc.pages[0].items)
        if (item.text == "Untuk pembayaran") labelMoved = qAbs(item.rect.top() - purpose->rect.top()) < 0.01;
    EXPECT_TRUE(labelMoved);
}

TEST(ReportLayout, MultiLineTextWithCrLf) {
    Report report("tplKuitansi");
    report.SetText("txtKeperluan", "Baris satu\r\nBaris dua\r\nBaris tiga");
    const RenderedDocument doc = report.render();
    EXPECT_EQ(doc.textOf("txtKeperluan"), "Baris satu\r\nBaris dua\r\nBaris tiga");
    EXPECT_GT(doc.find("txtKeperluan")->rect.height(), 10) << "three lines grow the object";
}

// Two columns match "NAMAPASIEN" without regard to case, and the first one, "NamaPasien", supplies
// the value.
TEST(ReportBinding, ColumnsByNameWithoutCaseFirstWins) {
    Report report("tplLabel");
    report.Database().SetRows(
        rowsOf({"NamaPasien", "namapasien", "barnoreg", "nocm"}, {{"BUDI", "KEDUA", "*R1*", "1"}}));
    report.SetUnboundFieldSource("fldNama", "{Ado.NAMAPASIEN}");
    EXPECT_EQ(report.render().textOf("fldNama"), "BUDI");
}

// A plain column that is null shows as empty. `isnull` picks the literal, spaces kept, or the
// column. A numeric 0 shows as "0", and keywords and column names are read without regard to case.
TEST(ReportBinding, FormulasOfTheDocuments) {
    struct Case {
        QString formula;
        QVariant value;
        QString shown;
    };
    const QList<Case> cases = {
        {"{ado.namapasien}", "SITI", "SITI"},
        {"{ado.namapasien}", QVariant(), ""},
        {R"(if isnull({ado.namapasien}) then "" else {ado.namapasien} )", QVariant(), ""},
        {R"(if isnull({ado.namapasien})  then " - " else {ado.namapasien} )", QVariant(), " - "},
        {R"(if isnull({ado.namapasien})  then " - " else {ado.namapasien} )", "ANI", "ANI"},
        {R"(if isnull({ado.namapasien}) then " " else {ado.namapasien} )", QVariant(), " "},
        {R"(IF ISNULL({Ado.namapasien}) THEN 0 ELSE {ado.namapasien})", QVariant(), "0"},
    };
    for (const Case& c : cases) {
        Report report("tplLabel");
        report.Database().SetRows(rowsOf({"namapasien", "barnoreg", "nocm"}, {{c.value, "", ""}}));
        report.SetUnboundFieldSource("fldNama", c.formula);
        EXPECT_EQ(report.render().textOf("fldNama"), c.shown) << c.formula.toStdString();
    }
    Report report("tplLabel");
    // This formula is refused when it is bound, and the message names both the template and the
    // field.
    const QString bad = errorOf(
        [&] { report.SetUnboundFieldSource("fldNama", R"(if isnull({ado.a}) then "" else {ado.b})"); });
    EXPECT_TRUE(bad.contains("tplLabel") && bad.contains("fldNama")) << bad.toStdString();
}

TEST(ReportBinding, MissingColumnsAreErrorsUnlessTolerated) {
    {
        Report report("tplLabel");
        report.Database().SetRows(rowsOf({"namapasien", "barnoreg", "nocm"}, {{"A", "", ""}}));
        // The message names the template, the field, the missing column and the command's columns
        // as a comma-separated list.
        const QString message = errorOf([&] { report.SetUnboundFieldSource("fldNama", "{ado.nama}"); });
        for (const char* part : {"tplLabel", "fldNama", "nama", "namapasien, barnoreg, nocm"})
            EXPECT_TRUE(message.contains(part)) << message.toStdString();
        // `Binding::Tolerated` lets a missing column render as empty instead of failing.
        report.SetUnboundFieldSource("fldNama", "{ado.nama}", Binding::Tolerated);
        EXPECT_EQ(report.render().textOf("fldNama"), "");
    }
    {
        // Bound before the command is known: the check happens when the report is laid out.
        Report report("tplLabel");
        report.SetUnboundFieldSource("fldNama", "{ado.nama}");
        report.Database().SetRows(rowsOf({"namapasien", "barnoreg", "nocm"}, {{"A", "", ""}}));
        const QString message = errorOf([&] { report.render(); });
        EXPECT_TRUE(message.contains("fldNama") && message.contains("nama")) << message.toStdString();
    }
    {
        // The template's own binding to a column the command lacks.
        Report report("tplLabel");
        report.Database().SetRows(rowsOf({"namapasien", "nocm"}, {{"A", ""}}));
        const QString message = errorOf([&] { report.render(); });
        // The template's own field `barNoReg` is named in the message, together with the column it
        // needed.
        EXPECT_TRUE(message.contains("barNoReg") && message.contains("barnoreg")) << message.toStdString();
    }
}

TEST(ReportBinding, ConstantsAndUnknownNames) {
    reporttest::UsLocale us;
    Report report("tplTagihan");
    report.Database().SetRows(billRows());
    // A value set directly replaces the computed sum and is formatted like it: 1234.5 becomes
    // "1,234.50".
    report.SetFieldValue("fldTotalSemua", 1234.5);
    EXPECT_EQ(report.render().textOf("fldTotalSemua"), "1,234.50");

    struct Case {
        const char* what;
        std::function<void()> call;
        QString object;
    };
    // Every misuse raises a report error whose message begins with the template name and names the
    // object at fault.
    const QList<Case> cases = {
        {"SetText on a missing object", [&] { report.SetText("txtTidakAda", "x"); }, "txtTidakAda"},
        {"SetText on a field", [&] { report.SetText("fldTotal", "x"); }, "fldTotal"},
        {"SetText in the wrong section", [&] { report.SetText("Section3", "txtJudul", "x"); }, "txtJudul"},
        {"SetText in a missing section", [&] { report.SetText("Section9", "txtJudul", "x"); }, "Section9"},
        {"binding a text object", [&] { report.SetUnboundFieldSource("txtJudul", "{ado.ruangan}"); },
         "txtJudul"},
        {"hiding a missing section", [&] { report.SetSectionVisible("Section99", false); }, "Section99"},
        {"hiding a missing object", [&] { report.SetObjectVisible("lblX", false); }, "lblX"},
        {"a missing subreport", [&] { report.Subreport("Subreport9"); }, "Subreport9"},
        {"a handler of a missing section", [&] { report.OnFormat("SectionX", [](FormatContext&) {}); },
         "SectionX"},
    };
    for (const Case& c : cases) {
        const QString message = errorOf(c.call);
        EXPECT_TRUE(message.startsWith("tplTagihan: ") && message.contains(c.object))
            << c.what << ": " << message.toStdString();
    }
    // `SetText` with a section succeeds when the text object really is in that section.
    report.SetText("Section1", "txtJudul", "RINCIAN");
    EXPECT_EQ(report.text("txtJudul"), "RINCIAN");
}

TEST(ReportSections, HandlersReadRowsAndSumsAndWriteTexts) {
    reporttest::UsLocale us;
    Report report("tplTagihan");
    report.Database().SetRows(billRows());
    QStringList seen;
    // The handler for GF1 runs once per group, Anggrek then Bougenvil. `ctx.column` ignores case,
    // and `ctx.fieldValue` takes names with or without the "fld" prefix.
    report.OnFormat("GF1", [&](FormatContext& ctx) {
        seen << ctx.column("RUANGAN").toString();
        ctx.SetText("txtSubtotal", QStringLiteral("Subtotal %1: %2")
                                       .arg(ctx.column("ruangan").toString())
                                       .arg(ctx.fieldValue("TotalRuangan").toDouble()));
        // Hiding from inside the handler suppresses only this instance, the Bougenvil group
        // footer.
        if (ctx.column("ruangan") == "Bougenvil") ctx.SetSectionVisible(false);
    });
    report.OnFormat("Section4", [&](FormatContext& ctx) {
        ctx.SetText("txtTotal", QStringLiteral("TOTAL %1 / %2")
                                    .arg(ctx.fieldValue("fldTotalSemua").toDouble())
                                    .arg(ctx.fieldValue("JumlahBaris").toInt()));
    });
    const RenderedDocument doc = report.render();
    EXPECT_EQ(seen, QStringList({"Anggrek", "Bougenvil"}));
    EXPECT_EQ(doc.textsOf("txtSubtotal"), QStringList({"Subtotal Anggrek: 3000"}))
        << "the handler suppressed one instance";
    EXPECT_EQ(doc.textOf("txtTotal"), "TOTAL 3500 / 5");

    Report bad("tplTagihan");
    bad.Database().SetRows(billRows());
    // An unknown column read inside a handler surfaces as an error from `render`.
    bad.OnFormat("Section3", [](FormatContext& ctx) { ctx.column("tidakada"); });
    const QString message = errorOf([&] { bad.render(); });
    EXPECT_TRUE(message.contains("tidakada")) << message.toStdString();
}

TEST(ReportSections, HiddenSectionsAndObjects) {
    Report report("tplTagihan");
    report.Database().SetRows(billRows());
    report.SetSectionVisible("GH1", false);
    report.SetObjectVisible("fldJumlahBaris", false);
    RenderedDocument doc = report.render();
    EXPECT_FALSE(doc.hasItem("fldRuangan"));
    EXPECT_FALSE(doc.hasItem("fldJumlahBaris"));
    EXPECT_TRUE(doc.hasItem("fldTotalSemua"));
    // Visibility can be switched back on, and a later render of the same report shows both groups
    // again.
    report.SetSectionVisible("GH1", true);
    doc = report.render();
    EXPECT_EQ(doc.textsOf("fldRuangan").size(), 2);
}

TEST(ReportSections, SubreportWithItsOwnRowsShownOrHidden) {
    reporttest::UsLocale us;
    Report report("tplInduk");
    report.Database().SetRows(rowsOf({"nama"}, {{"BUDI"}}));
    Report& sub = report.Subreport("Subreport1");
    sub.Database().SetRows(
        rowsOf({"namarekanan", "totalppenjamin"}, {{"BPJS", 250000.0}, {"Jasa Raharja", 50000.0}}));
    report.SetSectionVisible("Section11", false);
    RenderedDocument doc = report.render();
    EXPECT_EQ(doc.textsOf("fldRekanan"), QStringList({"BPJS", "Jasa Raharja"}));
    // The subreport's own rows sum to 250000 + 50000 = 300000.
    EXPECT_EQ(doc.textOf("fldTotalPiutang"), "300,000.00");
    EXPECT_FALSE(doc.hasItem("txtTotalTotal")) << "the hidden totals section";
    // The subreport's rows push what stands under it.
    EXPECT_GE(doc.find("txtSetelah")->rect.top(), doc.find("fldTotalPiutang")->rect.bottom() - 0.01);

    // Hiding the subreport object drops its rows while the object below it still prints.
    report.SetObjectVisible("Subreport1", false);
    doc = report.render();
    EXPECT_FALSE(doc.hasItem("fldRekanan"));
    EXPECT_TRUE(doc.hasItem("txtSetelah"));
}

TEST(ReportCopies, RowsRepeatedForCopies) {
    Report report("tplLabel");
    report.Database().SetRows(rowsOf({"namapasien", "barnoreg", "nocm"}, {{"BUDI", "*R1*", "1234"}}));
    // Each row is repeated three times. This template puts one row on a page, so three pages
    // result.
    report.SetRowCopies(3);
    const RenderedDocument doc = report.render();
    EXPECT_EQ(doc.textsOf("fldNama"), QStringList({"BUDI", "BUDI", "BUDI"}));
    EXPECT_EQ(doc.pageCount(), 3) << "one label per page";
}

TEST(ReportCopies, EmptyCommandPrintsNoDetails) {
    Report report("tplTagihan");
    // With no rows there is still one page, with no details and a count of "0".
    report.Database().SetRows(rowsOf({"ruangan", "layanan", "jumlah", "total"}, {}));
    const RenderedDocument doc = report.render();
    EXPECT_EQ(doc.pageCount(), 1);
    EXPECT_FALSE(doc.hasItem("fldLayanan"));
    EXPECT_EQ(doc.textOf("fldJumlahBaris"), "0");
}

TEST(ReportLayout, LinesOfCrLfTextContinueOnTheNextPage) {
    Report report("tplGrow");
    QStringList lines;
    for (int i = 0; i < 40; ++i) lines << QStringLiteral("Baris %1").arg(i);
    report.Database().SetRows(rowsOf({"judul", "catatan"}, {{"Satu", lines.join("\r\n")}}));
    const RenderedDocument doc = report.render();
    ASSERT_GE(doc.pageCount(), 2);
    QStringList shown;
    for (const QString& part : doc.textsOf("fldCatatan")) shown += part.split('\n');
    // Every line appears once and in order, however the parts were split across pages.
    EXPECT_EQ(shown, lines);
}

TEST(ReportSummaries, LimitedSumsNetAmountsAndDistinctCounts) {
    Report report("tplSaring");
    // dokter, noreg, komponen, harga, diskon, jumlah
    report.Database().SetRows(rowsOf({"dokter", "noreg", "komponen", "harga", "diskon", "jumlah"},
                                     {{"A", "R1", 35, 100, 10, 2},
                                      {"A", "R1", 25, 50, QVariant(), 1},
                                      {"A", "R2", 35, 200, QVariant(), QVariant()},
                                      {"A", QVariant(), 35, 10, 0, 1},
                                      {"B", "R1", 25, 40, 0, 3},
                                      {"B", "R3", QVariant(), 5, 0, 1}}));
    const RenderedDocument doc = report.render();
    QStringList jasa, jasaDua, pasien;
    for (const auto& page : doc.pages)
        for (const auto& item : page.items) {
            if (item.name == "fldJasa") jasa << item.text;
            if (item.name == "fldJasaDua") jasaDua << item.text;
            if (item.name == "fldPasien") pasien << item.text;
        }
    // A: (100-10)*2 + 200 (no quantity counts once) + 10 = 390; B has no component 35.
    EXPECT_EQ(jasa, (QStringList{"390", "0"}));
    // Either component, the price alone; a null component never matches.
    EXPECT_EQ(jasaDua, (QStringList{"360", "40"}));
    // Different registration numbers, nulls left out, counted again in each group.
    EXPECT_EQ(pasien, (QStringList{"2", "2"}));
    // Net is (harga - diskon) * jumlah, where a null discount counts as 0 and a null quantity
    // counts once.
    EXPECT_EQ(doc.textOf("fldBersih"), "565"); // 180 + 50 + 200 + 10 + 120 + 5
    // R1, R2 and R3 counted once each over the whole report, where the per-group counts gave 2 and
    // 2.
    EXPECT_EQ(doc.textOf("fldPasienSemua"), "3");
    EXPECT_EQ(doc.textOf("fldTerisi"), "5");
    EXPECT_EQ(doc.textOf("fldBaris"), "6");
}
