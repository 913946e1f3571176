#include "tools/cppt_ranap_template/RanapTemplate.h"

#include "departments/progressnotes/table/SectionTable.h"

#include <QStringList>

namespace tools {

namespace {

using namespace progressnotes;

// The ten columns of an entry, after its number: what each of its ten items
// holds, in the order of its ids.
constexpr const char* kColumns[] = {
    "Tanggal",     "Jam",      "PPA",           "S (Subjektif)",   "O (Objektif)",
    "A (Asesmen)", "P (Plan)", "Instruksi PPA", "Verifikasi DPJP", "Tgl. Verifikasi"};
constexpr const char* kWidths = "6 22 9 18 33 33 30 33 33 31 20";
constexpr double kEntryHeight = 5.2;

QString columnHeads(const QString& y) {
    QString out =
        QStringLiteral(
            R"(    <cells x="0" widths="%1" gap="0.5" y="%2" h="7" size="7" bold="true" border="true" valign="middle" aligns="%3">)")
            .arg(QString::fromLatin1(kWidths), y, QStringLiteral("center ").repeated(11).trimmed());
    out += QStringLiteral("<text text=\"No\"/>");
    for (const char* column : kColumns)
        out += QStringLiteral("<text text=\"%1\"/>").arg(QString::fromLatin1(column));
    return out + QStringLiteral("</cells>\n");
}

QString header() {
    QString out;
    out += QStringLiteral(R"(  <section name="HeaderSection" kind="reportHeader" height="52.0">
    <text name="txtPemerintahan" x="0" y="0" w="*" h="4" size="8" align="center"/>
    <text name="txtNamaRs" x="0" y="4" w="*" h="6" size="12" bold="true" align="center"/>
    <text name="txtAlamatRs" x="0" y="10" w="*" h="4" size="7" align="center"/>
    <text name="txtTelpFax" x="0" y="14" w="*" h="3.5" size="7" align="center"/>
    <text name="txtEmail" x="0" y="17.5" w="*" h="3.5" size="7" align="center"/>
    <line x1="0" y1="21.5" x2="*" y2="21.5" width="0.6"/>
    <line x1="0" y1="22.3" x2="*" y2="22.3" width="0.2"/>
    <text x="0" y="23.5" w="*" h="5.5" text="CATATAN PERKEMBANGAN PASIEN TERINTEGRASI (CPPT) RAWAT INAP" size="11" bold="true" align="center"/>
    <box x="0" y="30" w="*" h="13" width="0.3"/>
    <rows x="2" y="31" w="135" labelWidth="30" rowHeight="5.5">
      <row label="No. Rekam Medis"><field name="fldNocm" bold="true"/></row>
      <row label="Nama Pasien"><field name="fldNamapasien" bold="true"/></row>
    </rows>
    <rows x="95" y="31" w="90" labelWidth="28" rowHeight="5.5">
      <row label="Jenis Kelamin"><field name="fldJk"/></row>
      <row label="Tanggal Lahir"><field name="fldTgllahir"/></row>
    </rows>
    <rows x="187" y="31" w="88" labelWidth="28" rowHeight="5.5">
      <row label="Tgl. Registrasi"><field name="fldTglregistrasi"/></row>
      <row label="Ruangan"><field name="fldNamaruangan"/></row>
    </rows>
)");
    out += columnHeads(QStringLiteral("44.5"));
    out += QStringLiteral("  </section>\n");
    return out;
}

// The head of pages 2 to 6: the page's title, the patient again (the sheets
// are filed one by one) and the column heads.
QString pageHead(int page) {
    QString out =
        QStringLiteral(
            R"(  <section name="PageHeadSection%1" kind="reportHeader" height="17.0" newPageBefore="true">
    <text x="0" y="0" w="*" h="5" text="CATATAN PERKEMBANGAN PASIEN TERINTEGRASI (CPPT) RAWAT INAP - LEMBAR %1" size="10" bold="true" align="center"/>
    <text x="0" y="5" w="24" h="4" text="No. Rekam Medis" size="8"/>
    <field x="24" y="5" w="40" h="4" source="{ado.nocm}" size="8" bold="true"/>
    <text x="70" y="5" w="20" h="4" text="Nama Pasien" size="8"/>
    <field x="90" y="5" w="90" h="4" source="{ado.namapasien}" size="8" bold="true"/>
)")
            .arg(page);
    out += columnHeads(QStringLiteral("9.5"));
    out += QStringLiteral("  </section>\n");
    return out;
}

QString entry(int page, int slot) {
    const QString name = pageTables()[page - 1][slot];
    QString out = QStringLiteral("  <section name=\"%1\" kind=\"reportHeader\" height=\"%2\">\n")
                      .arg(name, QString::number(kEntryHeight, 'f', 1));
    out +=
        QStringLiteral(
            R"(    <cells x="0" widths="%1" gap="0.5" y="0.3" h="4.6" size="7" border="false" aligns="center">)")
            .arg(QString::fromLatin1(kWidths));
    out += QStringLiteral("<text text=\"%1\"/>").arg(slot + 1);
    for (long long id : entryItems(page, slot))
        out += QStringLiteral("<text name=\"txt%1\" canGrow=\"true\"/>").arg(id);
    out += QStringLiteral("</cells>\n");
    out += QStringLiteral("    <line x1=\"0\" y1=\"%1\" x2=\"*\" y2=\"%1\" width=\"0.1\"/>\n")
               .arg(QString::number(kEntryHeight, 'f', 1));
    out += QStringLiteral("  </section>\n");
    return out;
}

} // namespace

QString ranapTemplateXml() {
    QString out = QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- Catatan perkembangan pasien terintegrasi (CPPT) rawat inap: six sheets of 24 entries.
     Written by tools/cppt_ranap_template from the section table; do not edit by hand. -->
<template name="crEmrCpptRanapFix" page="A4" orientation="landscape" margins="8 10 8 10" font="Tahoma" size="7">
)");
    out += header();
    for (int page = 1; page <= kPages; ++page) {
        if (page > 1) out += pageHead(page);
        for (int slot = 0; slot < kSlots; ++slot)
            out += entry(page, slot);
    }
    out += QStringLiteral(R"(  <section name="PageFooterSection" kind="pageFooter" height="5.0">
    <special what="pageNofM" x="0" y="0.5" w="*" h="4" size="7" align="right"/>
  </section>
</template>
)");
    return out;
}

} // namespace tools
