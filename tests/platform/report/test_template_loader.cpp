/*
 * Tests parseTemplate, which turns template XML into a definition of page geometry, sections and
 * placed objects, and Report, which loads a template by name. The wrap helper places a body inside
 * a named A5 template, so each case only has to write its section content. The error cases run
 * through table-driven loops that check each message starts with the template's name and contains
 * the listed fragments. The layout cases compare the rectangles, rules, fonts and pen widths the
 * loader computed against worked values. One test writes a block file to a temporary folder and
 * passes that folder so <include> can find it.
 */
#include "common/error/ComError.h"
#include "platform/report/Report.h"
#include "platform/report/TemplateLoader.h"
#include "tests/platform/report/ReportTestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform::report;
using reporttest::errorOf;

namespace {

QByteArray wrap(const QString& body, const QString& name = "tplX") {
    return QStringLiteral("<template name=\"%1\" page=\"A5\">\n%2\n</template>").arg(name, body).toUtf8();
}

} // namespace

TEST(TemplateLoader, ErrorsNameTheTemplateAndWhatIsWrong) {
    struct Case {
        const char* what;
        QByteArray xml;
        QStringList expected;
    };
    // The section itself is valid, so any error in a case that uses it comes from the markup
    // substituted for %1.
    const QString section = "<section name=\"Section1\" kind=\"details\" height=\"10\">%1</section>";
    const QList<Case> cases = {
        {"unknown element", wrap(section.arg("<txt name=\"txtA\"/>")), {"unknown element <txt>", "line 2"}},
        {"unknown attribute",
         wrap(section.arg("<text name=\"txtA\" x=\"0\" y=\"0\" w=\"10\" h=\"5\" colour=\"red\"/>")),
         {"unknown attribute colour on <text>"}},
        {"unknown template attribute", "<template name=\"tplX\" paper=\"A4\"/>", {"unknown attribute paper"}},
        {"a number with a unit",
         wrap(section.arg("<text name=\"txtA\" x=\"0\" y=\"0\" w=\"10\" h=\"5mm\"/>")),
         {"h=\"5mm\" is not a number"}},
        {"a missing height",
         wrap(section.arg("<text name=\"txtA\" x=\"0\" y=\"0\" w=\"10\"/>")),
         {"<text> needs h"}},
        {"a name that is not the file's",
         wrap("", "tplY"),
         {"name=\"tplY\" differs from the file's name \"tplX\""}},
        {"sections out of band order",
         wrap("<section name=\"S1\" kind=\"details\" height=\"5\"/><section name=\"S2\" kind=\"pageHeader\" "
              "height=\"5\"/>"),
         {"section S2 stands after S1", "band order"}},
        {"a duplicate object",
         wrap(section.arg("<text name=\"txtA\" x=\"0\" y=\"0\" w=\"10\" h=\"5\"/><text name=\"txtA\" x=\"0\" "
                          "y=\"5\" w=\"10\" h=\"5\"/>")),
         {"object txtA is declared twice"}},
        {"an undeclared group",
         wrap("<section name=\"GH\" kind=\"groupHeader\" group=\"grpX\" height=\"5\"/>"),
         {"section GH names group \"grpX\", which is not declared"}},
        {"an unknown kind", wrap("<section name=\"S\" kind=\"detail\" height=\"5\"/>"), {"kind=\"detail\""}},
        {"a formula of another form",
         wrap(section.arg("<field name=\"fldA\" x=\"0\" y=\"0\" w=\"10\" h=\"5\" source=\"{ado.a} + 1\"/>")),
         {"source=\"{ado.a} + 1\""}},
        {"a sum that is not declared",
         wrap(section.arg("<field name=\"fldA\" x=\"0\" y=\"0\" w=\"10\" h=\"5\" source=\"{@Total}\"/>")),
         {"names no sum or count"}},
        {"a missing block", wrap(section.arg("<include name=\"nosuch\"/>")), {"block nosuch not found"}},
        {"text between elements", wrap(section.arg("Hello")), {"text outside an attribute", "Hello"}},
        {"broken XML", "<template name=\"tplX\">\n<section>\n</template>", {"line 3"}},
        {"a position inside a container",
         wrap(section.arg("<rows><row label=\"Nama\"><text name=\"txtNama\" x=\"3\"/></row></rows>")),
         {"<text> inside a container takes no x"}},
        {"a bad barcode symbology",
         wrap(section.arg("<barcode name=\"bar\" symbology=\"qr\" x=\"0\" y=\"0\" w=\"10\" h=\"5\"/>")),
         {"symbology=\"qr\""}},
        {"a bad page", "<template name=\"tplX\" page=\"B9\"/>", {"page=\"B9\""}},
        {"too many cells",
         wrap(section.arg("<cells widths=\"10 10\" h=\"5\"><text/><text/><text/></cells>")),
         {"beyond the 2 columns"}},
    };
    // Each case parses under the name tplX. The message is the error text that errorOf captures
    // from the throwing call. It must start with the tplX: prefix and contain every listed part,
    // which lets one case check both the element named and its line.
    for (const Case& c : cases) {
        const QString message = errorOf([&] { parseTemplate(c.xml, "tplX", "tplX.xml"); });
        EXPECT_TRUE(message.startsWith("tplX: ")) << c.what << ": " << message.toStdString();
        for (const QString& part : c.expected)
            EXPECT_TRUE(message.contains(part))
                << c.what << ": " << message.toStdString() << "\n  wants: " << part.toStdString();
    }
}

TEST(TemplateLoader, PageSizesOrientationAndMargins) {
    struct Case {
        QString attributes;
        QSizeF page;
        double bodyWidth;
    };
    // Body width is the page width less both side margins. The default gives 210 − 2·10 = 190 on
    // A4. With four margins the second and fourth are the sides, so 210 − 10 − 12 = 188. With two
    // margins the second is the side, so 215 − 2·15 = 185. One value sets every side, so 80 − 2·2
    // = 76. Landscape swaps width and height.
    const QList<Case> cases = {
        {"page=\"A4\"", {210, 297}, 190},
        {"page=\"A4\" orientation=\"landscape\"", {297, 210}, 277},
        {"page=\"A5\" orientation=\"landscape\" margins=\"8 10 8 12\"", {210, 148}, 188},
        {"page=\"80x30\" margins=\"2\"", {80, 30}, 76},
        {"page=\"Folio\" margins=\"10 15\"", {215, 330}, 185},
    };
    for (const Case& c : cases) {
        // Only the template tag's attributes vary; an empty template is enough to compute page
        // geometry.
        const auto def = parseTemplate(QStringLiteral("<template name=\"t\" %1/>").arg(c.attributes).toUtf8(),
                                       "t", "t.xml");
        EXPECT_EQ(def->orientedPageSize(), c.page) << c.attributes.toStdString();
        EXPECT_DOUBLE_EQ(def->bodyWidth(), c.bodyWidth) << c.attributes.toStdString();
    }
}

TEST(TemplateLoader, ContainersPlaceTheirObjects) {
    const auto def = parseTemplate(wrap(R"(
      <section name="S" kind="details" height="30">
        <rows x="5" y="2" w="100" labelWidth="30" rowHeight="6">
          <row label="Nama"><text name="txtNama"/></row>
          <row label="Alamat" height="10"><text name="txtAlamat" wrap="true"/></row>
          <row label="Umur"><field name="fldUmur" source="{ado.umur}"/></row>
        </rows>
        <cells x="0" y="24" h="5" widths="10 * 30" gap="2" aligns="right left right">
          <text name="c1"/><text name="c2"/><text name="c3"/>
        </cells>
      </section>)"),
                                   "tplX", "tplX.xml");
    // Row objects start at x + labelWidth + 3, which is 5 + 30 + 3 = 38, and end at the right edge
    // of the rows, giving 100 − 30 − 3 = 67. Each row starts where the previous one ended: 2, then
    // 2 + 6 = 8, then 8 + 10 = 18. A row's own height overrides rowHeight.
    EXPECT_EQ(def->object("txtNama")->rect, QRectF(38, 2, 67, 6));
    EXPECT_EQ(def->object("txtAlamat")->rect, QRectF(38, 8, 67, 10));
    EXPECT_EQ(def->object("fldUmur")->rect, QRectF(38, 18, 67, 6));
    // A5 portrait with 10 mm margins: 128 mm wide; the star column takes what is left.
    EXPECT_EQ(def->object("c1")->rect, QRectF(0, 24, 10, 5));
    // The star column gets the body width less the fixed columns and the two gaps: 128 − 10 − 30 −
    // 2·2 = 84. Each cell starts at the previous end plus the gap: 0 + 10 + 2 = 12, then 12 + 84 +
    // 2 = 98.
    EXPECT_EQ(def->object("c2")->rect, QRectF(12, 24, 84, 5));
    EXPECT_EQ(def->object("c3")->rect, QRectF(98, 24, 30, 5));
    // aligns gives one alignment per cell, in order, so c2 is left-aligned and c3 right-aligned.
    EXPECT_TRUE(def->object("c3")->align & Qt::AlignRight);
    EXPECT_TRUE(def->object("c2")->align & Qt::AlignLeft);
}

TEST(TemplateLoader, CompiledTemplatesAndTheSharedLetterhead) {
    // The constructor receives only a template name, with no XML or path, and finds the template
    // itself. The letterhead lines must be present among its objects next to the template's own
    // fields and sections.
    Report report("tplTagihan");
    EXPECT_EQ(report.templateName(), "tplTagihan");
    for (const char* name : {"txtNamaRs", "txtAlamatRs", "txtKontakRs", "txtJudul", "fldTotalSemua"})
        EXPECT_TRUE(report.hasObject(name)) << name;
    EXPECT_TRUE(report.hasSection("GF1"));
    // An unknown template name throws, and the message must name the template that was asked for.
    const QString message = errorOf([] { Report missing("crTidakAda"); });
    EXPECT_TRUE(message.contains("crTidakAda")) << message.toStdString();
}

TEST(TemplateLoader, IncludeWithOffsetAndSuffix) {
    // The block file goes in a temporary folder, which is passed as the last argument of
    // parseTemplate so that <include name="ttd"> resolves to ttd.xml there.
    QTemporaryDir blocks;
    ASSERT_TRUE(blocks.isValid());
    QFile block(blocks.filePath("ttd.xml"));
    ASSERT_TRUE(block.open(QIODevice::WriteOnly));
    block.write(R"(<block name="ttd">
      <text name="txtTempat" x="0" y="0" w="*" h="5" align="center"/>
      <text name="txtPejabat" x="0" y="20" w="*" h="5" align="center"/>
    </block>)");
    block.close();
    // The first include shifts the block by x=5, y=30 and appends 2 to every object name. The
    // second include adds the block unchanged, so both copies sit in one section without a
    // duplicate-name error.
    const auto def = parseTemplate(wrap(R"(
      <section name="S" kind="details" height="60">
        <include name="ttd" x="5" y="30" suffix="2"/>
        <include name="ttd"/>
      </section>)"),
                                   "tplX", "tplX.xml", blocks.path());
    ASSERT_TRUE(def->object("txtTempat"));
    ASSERT_TRUE(def->object("txtTempat2"));
    // txtPejabat stands at y=20 in the block, so its shifted copy stands at 20 + 30 = 50.
    EXPECT_DOUBLE_EQ(def->object("txtPejabat2")->rect.top(), def->object("txtPejabat")->rect.top() + 30);
    EXPECT_DOUBLE_EQ(def->object("txtTempat2")->rect.left(), 5);
    // "*" widths run to the right edge of the page body from where the object stands.
    EXPECT_DOUBLE_EQ(def->object("txtTempat2")->rect.right(), def->bodyWidth());
}

TEST(TemplateLoader, LetterheadStacksItsLinesOverTheWholeWidthAboveADoubleRule) {
    // The expected values for one letterhead line. The line's x and width come from the case, not
    // from here.
    struct Line {
        QString name;
        double y, h, size;
        bool bold = false, wrap = false;
    };
    // thickY and thinY are the y of the two rules and thickWidth is the thick rule's pen width. x
    // is the letterhead's own offset, which is 0 unless given.
    struct Case {
        const char* what;
        QString xml;
        QList<Line> lines;
        double thickY, thickWidth, thinY;
        double x = 0;
    };
    // With no lines given, four standard lines stack from 0: 4.5, then 4.5 + 7 = 11.5, then 16,
    // ending at 20.5. The thick rule lies 1 below at 21.5 and the thin rule 1 below that. In the
    // third case the stack starts at y=10 and ends at 10 + 5 + 8 = 23, and ruleGap=0.5 puts the
    // thick rule at 23.5.
    const QList<Case> cases = {
        {"the standard lines: government in the template's size, name, address, contact",
         "<letterhead/>",
         {{"txtPemerintahan", 0, 4.5, 10.5},
          {"txtNamaRs", 4.5, 7, 14, true},
          {"txtAlamatRs", 11.5, 4.5, 8, false, true},
          {"txtKontakRs", 16, 4.5, 8}},
         21.5, 0.6, 22.5},
        {"lines at 4.5 mm and 8 pt unless they say otherwise",
         R"(<letterhead><text name="txtNamaRs" h="7" size="13" bold="true"/>
              <text name="txtAlamatRs" wrap="true"/><text name="txtTelpRs"/></letterhead>)",
         {{"txtNamaRs", 0, 7, 13, true}, {"txtAlamatRs", 7, 4.5, 8, false, true}, {"txtTelpRs", 11.5, 4.5, 8}},
         17, 0.6, 18},
        {"its own rule gap and width, placed at an offset",
         R"(<letterhead x="4" y="10" ruleGap="0.5" ruleWidth="0.7">
              <text name="txtPemerintahan" h="5" size="10"/><text name="txtAlamatRs" h="8" wrap="true"/>
            </letterhead>)",
         {{"txtPemerintahan", 10, 5, 10}, {"txtAlamatRs", 15, 8, 8, false, true}},
         23.5, 0.7, 24.5, 4},
    };
    for (const Case& c : cases) {
        // The template sets size="10.5", which the government line takes, and holds only the
        // pageHeader section, so sections.front() is where the letterhead expands.
        const auto def = parseTemplate(
            QStringLiteral("<template name=\"tplX\" page=\"A5\" size=\"10.5\"><section name=\"S\" "
                           "kind=\"pageHeader\" height=\"40\">%1</section></template>")
                .arg(c.xml)
                .toUtf8(),
            "tplX", "tplX.xml");
        const QList<ObjectDef>& objects = def->sections.front().objects;
        // The letterhead expands into one text object per line, followed by the thick rule and
        // then the thin one. The indexing below relies on this order.
        ASSERT_EQ(objects.size(), c.lines.size() + 2) << c.what;
        for (int i = 0; i < c.lines.size(); ++i) {
            const Line& l = c.lines[i];
            const ObjectDef& o = objects[i];
            const std::string where = std::string(c.what) + ": " + l.name.toStdString();
            EXPECT_EQ(o.kind, ObjectKind::Text) << where;
            EXPECT_EQ(o.name, l.name) << where;
            // Every line spans from the letterhead's x to the right edge of the body and is
            // centred horizontally at the top.
            EXPECT_EQ(o.rect, QRectF(c.x, l.y, def->bodyWidth() - c.x, l.h)) << where;
            EXPECT_DOUBLE_EQ(o.font.pointSize, l.size) << where;
            EXPECT_EQ(o.font.bold, l.bold) << where;
            EXPECT_EQ(o.wrap, l.wrap) << where;
            EXPECT_EQ(o.align, int(Qt::AlignHCenter | Qt::AlignTop)) << where;
        }
        const ObjectDef& thick = objects[c.lines.size()];
        const ObjectDef& thin = objects[c.lines.size() + 1];
        EXPECT_EQ(thick.line, QLineF(c.x, c.thickY, def->bodyWidth(), c.thickY)) << c.what;
        EXPECT_DOUBLE_EQ(thick.penWidth, c.thickWidth) << c.what;
        EXPECT_EQ(thin.line, QLineF(c.x, c.thinY, def->bodyWidth(), c.thinY)) << c.what;
        // The thin rule's pen width is 0.2 in every case; only the thick rule follows ruleWidth.
        EXPECT_DOUBLE_EQ(thin.penWidth, 0.2) << c.what;
    }
}

TEST(TemplateLoader, LetterheadErrorsNameTheTemplate) {
    struct Case {
        const char* what;
        QString xml;
        QString expected;
    };
    // A letterhead line accepts a name and its own h, size, bold and wrap. Placement attributes
    // such as y and align are rejected. Line names share the template's object names, so a default
    // txtNamaRs clashes with a later object of the same name.
    const QList<Case> cases = {
        {"an unknown attribute", "<letterhead gap=\"1\"/>", "unknown attribute gap on <letterhead>"},
        {"an unknown line attribute", "<letterhead><text name=\"txtNamaRs\" align=\"left\"/></letterhead>",
         "unknown attribute align on <text>"},
        {"a line placed by hand", "<letterhead><text name=\"txtNamaRs\" y=\"3\"/></letterhead>",
         "unknown attribute y on <text>"},
        {"another element", "<letterhead><line x1=\"0\" y1=\"0\" x2=\"*\"/></letterhead>",
         "<letterhead> holds <text> lines, not <line>"},
        {"a line without a name", "<letterhead><text h=\"5\"/></letterhead>", "a letterhead line needs a name"},
        {"a name used again",
         "<letterhead/><text name=\"txtNamaRs\" x=\"0\" y=\"30\" w=\"10\" h=\"5\"/>",
         "object txtNamaRs is declared twice"},
    };
    for (const Case& c : cases) {
        const QString message = errorOf([&] {
            // Each case is placed inside a details section of height 40 in an A5 template named
            // tplX.
            parseTemplate(wrap(QStringLiteral("<section name=\"S\" kind=\"details\" height=\"40\">%1</section>")
                                   .arg(c.xml)),
                          "tplX", "tplX.xml");
        });
        EXPECT_TRUE(message.startsWith("tplX: ")) << c.what << ": " << message.toStdString();
        EXPECT_TRUE(message.contains(c.expected)) << c.what << ": " << message.toStdString();
    }
}
