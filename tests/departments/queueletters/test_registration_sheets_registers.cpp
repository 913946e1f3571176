// The patient census, the BPJS census and the registered-patients register
// against the test database: which visits each lists for a table of filter
// sets, their headers, the period line and letterhead, and the periods that
// are no date.
#include "departments/queueletters/frmCRCetakDaftarPasien.h"
#include "departments/queueletters/frmCRCetakSensus.h"
#include "departments/queueletters/frmCRCetakSensusBPJS.h"
#include "tests/departments/queueletters/registration_sheets_fixture.h"

#include <QComboBox>

namespace sheetstest {
namespace {

enum class Register { Census, BpjsCensus, Registered };

struct Filters {
    QString from{}, to{}, room{}, department{}, group{}, employee = "2";
};

class Registers : public SheetsTest {
protected:
    void print(Register which, Filters f, QString view = "false") {
        switch (which) {
        case Register::Census:
            call<frmCRCetakSensus>(&frmCRCetakSensus::CetakSensus, f.from, f.to, f.room, f.department,
                                   f.group, f.employee, view);
            break;
        case Register::BpjsCensus:
            call<frmCRCetakSensusBPJS>(&frmCRCetakSensusBPJS::CetakSensusBPJS, f.from, f.to, f.room,
                                       f.department, f.group, f.employee, view);
            break;
        case Register::Registered:
            call<frmCRCetakDaftarPasien>(&frmCRCetakDaftarPasien::CetakPasienDaftar, f.from, f.to, f.room,
                                         f.department, f.group, f.employee, view);
            break;
        }
    }
    // The lines listed: record number and room of each, with the diagnosis in the census.
    static QStringList lines(Register which, const platform::document::RenderedDocument& doc) {
        const QStringList nocm = doc.textsOf("fldNocm");
        const QStringList room = doc.textsOf("fldRuangan");
        const QStringList diagnosis = which == Register::Census ? doc.textsOf("fldDiagnosa") : QStringList();
        QStringList out;
        for (int i = 0; i < nocm.size(); ++i)
            out << nocm.value(i) + " " + room.value(i) +
                       (diagnosis.isEmpty() ? QString() : " " + diagnosis.value(i));
        return out;
    }
};

const QString kBudi = "00012345", kSiti = "00020002";

TEST_F(Registers, WhatEachRegisterListsForAFilterSet) {
    struct Case {
        const char* what;
        Register which;
        Filters filters;
        QStringList listed;
    };
    const QString poli = "Poli Umum", mawar = "Mawar", lab = "Laboratorium Klinik", melati = "Melati",
                  perina = "Perina";
    const std::vector<Case> cases = {
        // Open registrations with a patient group, one line per visit and diagnosis remark,
        // the visit at 23:59:30 inside an end at 23:59; cancelled and discharged ones not.
        {"census, no filter",
         Register::Census,
         {"2023-11-20 00:00", "2023-11-21 23:59"},
         {kBudi + " " + poli + " -", kBudi + " " + mawar + " Demam", kBudi + " " + mawar + " Tifoid",
          kBudi + " " + lab + " -", kSiti + " " + melati + " -", kSiti + " " + lab + " -",
          kSiti + " " + poli + " -"}},
        // To the minute: 09:00 to 10:00 holds Siti's stay only.
        {"census to the minute",
         Register::Census,
         {"2023-11-21 09:00", "2023-11-21 10:00"},
         {kSiti + " " + melati + " -", kSiti + " " + lab + " -"}},
        {"census bare end date",
         Register::Census,
         {"2023-11-21", "2023-11-21"},
         {kSiti + " " + melati + " -", kSiti + " " + lab + " -", kSiti + " " + poli + " -"}},
        {"census room",
         Register::Census,
         {"2023-11-20 00:00", "2023-11-21 23:59", "2"},
         {kBudi + " " + mawar + " Demam", kBudi + " " + mawar + " Tifoid"}},
        {"census department",
         Register::Census,
         {"2023-11-20 00:00", "2023-11-21 23:59", "", "3"},
         {kBudi + " " + lab + " -", kSiti + " " + lab + " -"}},
        {"census group",
         Register::Census,
         {"2023-11-20 00:00", "2023-11-21 23:59", "", "", "1"},
         {kSiti + " " + melati + " -", kSiti + " " + lab + " -", kSiti + " " + poli + " -"}},
        // Every visit of the days, discharged too; two addresses give one line.
        {"BPJS census, no filter",
         Register::BpjsCensus,
         {"2023-11-19 13:00", "2023-11-20 08:00"},
         {kBudi + " " + perina, kBudi + " " + poli, kBudi + " " + lab, kBudi + " " + mawar}},
        {"BPJS census group",
         Register::BpjsCensus,
         {"2023-11-19", "2023-11-21", "", "", "1"},
         {kBudi + " " + perina, kSiti + " " + melati, kSiti + " " + lab, kSiti + " " + poli}},
        {"BPJS census room and department",
         Register::BpjsCensus,
         {"2023-11-19", "2023-11-21", "3", "3"},
         {kBudi + " " + lab, kSiti + " " + lab}},
        // Whole days; a registration without a patient group is listed without the group filter.
        {"register, no filter",
         Register::Registered,
         {"2023-11-21 10:00", "2023-11-21 10:00"},
         {kSiti + " " + lab, kSiti + " " + melati, kSiti + " " + poli, kSiti + " " + poli}},
        {"register group",
         Register::Registered,
         {"2023-11-21", "2023-11-21", "", "", "1"},
         {kSiti + " " + lab, kSiti + " " + melati, kSiti + " " + poli}},
        {"register two rooms",
         Register::Registered,
         {"2023-11-19", "2023-11-20", "", "16"},
         {kBudi + " " + mawar}},
        {"register department of perinatology",
         Register::Registered,
         {"2023-11-19", "2023-11-20", "", "26"},
         {kBudi + " " + perina}},
        {"nothing in the period", Register::Registered, {"2024-01-01", "2024-01-02"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        print(c.which, c.filters);
        ASSERT_TRUE(outcome().delivered) << outcome().reason.toStdString();
        QStringList listed = lines(c.which, onlyJob().document);
        QStringList expected = c.listed;
        // Visits of one registration (or of one moment) come in any order.
        listed.sort();
        expected.sort();
        EXPECT_EQ(listed, expected);
    }
}

TEST_F(Registers, HeadersAndPrintedBy) {
    struct Case {
        QString group, employee, type, printedBy;
    };
    const std::vector<Case> cases = {
        {"", "2", "SEMUA TIPE PASIEN", "RINA KARTIKA"}, {"1", "99", "TIPE PASIEN UMUM", "-"},
        {"9", "3", "TIPE PASIEN SEMUA", "-"},           {"77", "", "TIPE PASIEN -", "-"},
        {"", "abc", "SEMUA TIPE PASIEN", "-"}, // an id that is no number names nobody
    };
    for (const Case& c : cases) {
        for (Register which : {Register::Census, Register::BpjsCensus, Register::Registered}) {
            SCOPED_TRACE(c.group.toStdString() + " " + std::to_string(int(which)));
            print(which, {"2023-11-19", "2023-11-21", "", "", c.group, c.employee});
            ASSERT_TRUE(outcome().delivered) << outcome().reason.toStdString();
            expectTexts(onlyJob().document, {{"txtTipePasien", c.type}, {"txtDicetakOleh", c.printedBy}});
        }
    }
}

TEST_F(Registers, RegisterColumnsPeriodAndLetterhead) {
    print(Register::Registered, {"2023-11-20 08:15", "2023-11-20 09:00", "2"});
    ASSERT_TRUE(outcome().delivered);
    EXPECT_EQ(onlyJob().printer, "Daftar");
    const auto& doc = onlyJob().document;
    expectTexts(doc, {{"txtNamaRs", "Rumah Sakit Umum Daerah Velmara"},
                      {"txtAlamatRs", "Jl. Merdeka No. 10, 40111"},
                      {"txtTeleponRs", "Tlpn. (022) 555-0100, Fax. (022) 555-0101"},
                      {"txtKontakRs", "Email. info@velmara.example, Website www.velmara.example"},
                      {"txtPeriode", "20/11/2023 00:00:00  s/d  20/11/2023 23:59:59"},
                      {"fldUmur", "23 Tahun 10 Bulan 5 Hari "},
                      {"fldKelas", "Kelas I"},
                      {"fldDokter", "dr. Sari Utami"},
                      {"fldRekanan", "BPJS Kesehatan"},
                      {"fldAlamat", "Jl. Kenari 5"},
                      {"fldDepartemen", "Rawat Inap"},
                      {"fldTglPulang", ""}});
    // In the order of registration, a disabled one too; a patient without a sex is none.
    print(Register::Registered, {"2023-11-17", "2023-11-21"});
    EXPECT_EQ(onlyJob().document.textsOf("fldNoRegistrasi"),
              QStringList({"2311000106", "2311000105", "2311000101", "2311000101", "2311000101", "2311000102",
                           "2311000102", "2311000109", "2311000108"}));
    // Without class, doctor or guarantor: " - "; a discharged registration shows its time.
    print(Register::Registered, {"2023-11-19", "2023-11-19"});
    expectTexts(onlyJob().document, {{"fldKelas", " - "},
                                     {"fldDokter", " - "},
                                     {"fldRekanan", " - "},
                                     {"fldTglPulang", "19-11-2023 12:00"}});

    print(Register::BpjsCensus, {"2023-11-20 23:00", "2023-11-20"});
    EXPECT_EQ(onlyJob().printer, "SensusBpjs");
    expectTexts(onlyJob().document, {{"txtPeriode", "20/11/2023 00:00:00  s/d  20/11/2023 23:59:59"}});
    EXPECT_EQ(onlyJob().document.textsOf("fldKelas"), QStringList({" - ", " - ", "Kelas I"}));

    print(Register::Census, {"2023-11-20 14:05", "2023-11-20 14:05"});
    EXPECT_EQ(onlyJob().printer, "SensusRuang");
    const auto& census = onlyJob().document;
    // The census has no period line and no letterhead; the visit's doctor or " - ".
    EXPECT_FALSE(census.allText().contains("Velmara"));
    EXPECT_EQ(census.textsOf("fldNocm").size(), 4);
    EXPECT_TRUE(census.textsOf("fldDokter").contains(" - "));
    EXPECT_TRUE(census.textsOf("fldDokter").contains("dr. Bagus"));
    EXPECT_TRUE(census.textOf("fldUmur").contains("years")) << census.textOf("fldUmur").toStdString();
}

TEST_F(Registers, PeriodsThatAreNoDatePrintNothing) {
    for (Register which : {Register::Census, Register::BpjsCensus, Register::Registered}) {
        for (const Filters& f :
             {Filters{"", "2023-11-21"}, Filters{"2023-11-20", "kemarin"}, Filters{"", ""}}) {
            print(which, f);
            EXPECT_FALSE(outcome().delivered);
            EXPECT_EQ(outcome().reason, "Tanggal tidak valid");
        }
    }
    EXPECT_TRUE(recorder.jobs().isEmpty());
    // A room id that is no number fails in the database, and nothing prints.
    print(Register::Registered, {"2023-11-20", "2023-11-21", "x"});
    EXPECT_FALSE(outcome().delivered);
    EXPECT_TRUE(recorder.jobs().isEmpty());
}

TEST_F(Registers, PreviewsAndTheirPrinters) {
    for (Register which : {Register::Census, Register::BpjsCensus, Register::Registered})
        print(which, {"2023-11-20", "2023-11-21"}, "False");
    EXPECT_TRUE(recorder.jobs().isEmpty());
    ASSERT_EQ(previews<frmCRCetakSensus>().size(), 1);
    // The census window preselects the register's printer, though it prints directly on the census's.
    EXPECT_EQ(previews<frmCRCetakSensus>().first()->cboPrinter().currentText(), "Daftar");
    EXPECT_EQ(previews<frmCRCetakSensusBPJS>().first()->cboPrinter().currentText(), "SensusBpjs");
    EXPECT_EQ(previews<frmCRCetakDaftarPasien>().first()->cboPrinter().currentText(), "Daftar");
    previews<frmCRCetakSensus>().first()->cmdCetak_Click();
    ASSERT_EQ(recorder.jobs().size(), 1);
    EXPECT_EQ(recorder.jobs().first().printer, "Daftar");
}

} // namespace
} // namespace sheetstest
