// The queue tickets and the registration letters end to end: a GET to the
// real binary, the document filled from the demo data, printed at once on
// the printer of its job kind and read back from that queue of the private
// CUPS server.
#include "tests/e2e/DemoDatabase.h"
#include "tests/e2e/PrintTable.h"
#include "tests/e2e/ServiceProcess.h"
#include "tests/support/capture/CapturedJobs.h"

#include <QDate>
#include <QFile>
#include <gtest/gtest.h>

using e2e::ServiceOptions;
using e2e::ServiceProcess;

namespace {

// UTF-8 byte order mark; the Error bodies below are compared with it in front of their JSON.
const QByteArray kBom("\xEF\xBB\xBF");
// The routes differ in the "by" they report: the cetak-antrian routes report none, while the
// Pendaftaran routes report jo or wy.
const char* kPrinting = R"({"Status":"Sedang Dicetak!!"})";
const char* kJo = R"({"Status":"Sedang Dicetak!!","by":"jo@tarnel"})";
const char* kWy = R"({"Status":"Sedang Dicetak!!","by":"wy@tarnel"})";

// The demo data (db/demo/200_queue_letters.sql) holds one case per document.
// Each row: texts the printed PDF must hold
const std::vector<e2e::PrintRow> kDocuments = {
    {"/printvb/cetak-antrian?cetak=2&x=DEMO-QL-A-1",
     kPrinting,
     "CetakAntrian",
     {"A-007", "UMUM", "Ruangan : Poli Penyakit Dalam", "belum dipanggil 2 orang"},
     2},
    {"/printvb/cetak-antrian-online?cetak=1&x=DEMO-QL-B-1&y=RSV-20101",
     kPrinting,
     "CetakAntrian",
     {"B-012", "No Reservasi : RSV-20101", "Antrian Pendaftaran"}},
    {"/printvb/Pendaftaran?cetak-antrian-baru=1&a=DEMO-QL-C-1",
     kJo,
     "CetakAntrian",
     {"C-003", "PASIEN BPJS", "Ruangan : IGD"}},
    {"/printvb/Pendaftaran?cetak-surat-sks=1&a=DEMO-QL-SK-1&b=&c=false",
     kJo,
     "SuratKeterangan",
     {"SURAT KETERANGAN SEHAT", "Rudi Hartono", "02-12-2024 14:35", "Melamar pekerjaan"}},
    {"/printvb/Pendaftaran?cetak-suratketerangansakit=1&a=DEMO-QL-SK-2&b=&c=false",
     kJo,
     "SuratKeterangan",
     {"SURAT KETERANGAN SAKIT", "Wulan Sari", "( tiga ) Hari", "NIP. 198503172010012003"}},
    {"/printvb/Pendaftaran?cetak-surat-skbn=1&a=DEMO-QL-SK-3&b=&c=false",
     kJo,
     "SuratKeterangan",
     {"BEBAS NARKOBA", "20:05", "tidak diperiksa"}},
    {"/printvb/Pendaftaran?cetak-surat-skbw=1&a=DEMO-QL-SK-4&b=&c=false",
     kJo,
     "SuratKeterangan",
     {"BUTA WARNA", "Tidak Buta Warna", "Pendaftaran sekolah"}},
    {"/printvb/Pendaftaran?cetak-akte=1&a=DEMO-QL-AK-1&b=false",
     kJo,
     "SuratKeterangan",
     {"KELAHIRAN", "474/20101/2024", "04-Dec-2024", "19:30"}},
    {"/printvb/Pendaftaran?cetak-suratkontrol-bpjs=1&a=DEMO-QL-SK-5&b=&c=false",
     kJo,
     "SuratKontrolBpjs",
     {"SURAT KONTROL", "Gastritis, kontrol 2 minggu", "dr. Dimas Prakoso"}},
    {"/printvb/Pendaftaran?cetak-suratPerjanjian=1&a=DEMO-QL-PP-1&b=Rina&c=false",
     kWy,
     "Perjanjian",
     {"PJ-20101", "RUDI HARTONO", "16-12-2024", "Rina"}},
    {"/printvb/Pendaftaran?cetak-suratPerjanjian-bypasienID=1&a=20101&b=Rina&c=false",
     kWy,
     "Perjanjian",
     {"PJ-20102", "30-12-2024"}},
};

// Adds nothing to DemoPrintTest; it only gives these tests their own suite name.
class QueueLettersE2E : public e2e::DemoPrintTest {};

// The first row asks for cetak=2 and expects two jobs of the ticket. Every other row expects the
// single job that a row without a count stands for.
TEST_F(QueueLettersE2E, EveryDocumentPrintsOnItsPrinter) {
    ServiceProcess service(e2e::printersOf(kDocuments));
    ASSERT_TRUE(service.start()) << service.stderrText().toStdString();
    // Case is ignored, and the .simplified option is on for all rows, because the letters' texts
    // are matched as written in the table.
    e2e::printTable(service, kDocuments, {.caseSensitivity = Qt::CaseInsensitive, .simplified = true});
}

TEST_F(QueueLettersE2E, ALetterIsDatedInTheWorkstationsLanguage) {
    ServiceOptions options;
    options.printers.insert("SuratKeterangan", "SuratKeterangan");
    // LC_ALL overrides LANG for every locale category. Setting both keeps any locale variable of
    // the test's own environment from deciding the month names.
    options.environment = {{"LANG", "id_ID.UTF-8"}, {"LC_ALL", "id_ID.UTF-8"}};
    ServiceProcess service(options);
    ASSERT_TRUE(service.start()) << service.stderrText().toStdString();
    // Index 0 is January. QDate months run from 1 to 12, so the lookup below subtracts one.
    const QStringList months = {"Januari", "Februari", "Maret",     "April",   "Mei",      "Juni",
                                "Juli",    "Agustus",  "September", "Oktober", "November", "Desember"};
    const QDate today = QDate::currentDate();
    // The day is padded to two digits with '0'. For example, day 5 of month 3 of year Y gives "05
    // Maret Y".
    const QString dated = QStringLiteral("%1 %2 %3")
                              .arg(today.day(), 2, 10, QChar(u'0'))
                              .arg(months.at(today.month() - 1))
                              .arg(today.year());
    // The certificate dated today, in the workstation's month names.
    e2e::printTable(service,
                    {{"/printvb/Pendaftaran?cetak-surat-sks=1&a=DEMO-QL-SK-1&b=&c=false",
                      kJo,
                      "SuratKeterangan",
                      {"SURAT KETERANGAN SEHAT", "Rudi Hartono", dated}}},
                    {.caseSensitivity = Qt::CaseInsensitive, .simplified = true});
}

TEST_F(QueueLettersE2E, WhatPrintsNothingAnswersError) {
    ServiceOptions options;
    // A real queue is set for the tickets, so each Error below comes from the request itself and
    // not from a missing printer.
    options.printers.insert("CetakAntrian", "CetakAntrian");
    ServiceProcess service(options);
    ASSERT_TRUE(service.start()) << service.stderrText().toStdString();
    // The cases are: a key that matches nothing; a count of zero; an online ticket without its
    // reservation y; the action key spelled "Cetak", which the route does not accept and answers
    // with a bare Error without a Message; and a health-letter request given the key of a birth
    // record, which is not found.
    const std::pair<const char*, const char*> cases[] = {
        {"/printvb/cetak-antrian?cetak=2&x=DEMO-QL-NOPE",
         R"({"Status":"Error","Message":"Data tidak ditemukan"})"},
        {"/printvb/cetak-antrian?cetak=0&x=DEMO-QL-A-1",
         R"({"Status":"Error","Message":"Jumlah cetak tidak valid"})"},
        {"/printvb/cetak-antrian-online?cetak=1&x=DEMO-QL-B-1",
         R"({"Status":"Error","Message":"Parameter tidak lengkap"})"},
        {"/printvb/cetak-antrian?Cetak=1&x=DEMO-QL-A-1", R"({"Status":"Error"})"},
        {"/printvb/Pendaftaran?cetak-surat-sks=1&a=DEMO-QL-AK-1&b=&c=false",
         R"({"Status":"Error","Message":"Data tidak ditemukan"})"},
    };
    for (const auto& [target, expected] : cases) {
        const e2e::HttpReply reply = service.get(target);
        // The target is printed on a mismatch, so the failing case can be told apart.
        EXPECT_EQ(reply.body, kBom + expected) << target;
    }
    // With no action key at all, the route answers with an empty body: no byte order mark and no
    // JSON.
    EXPECT_TRUE(service.get("/printvb/cetak-antrian?").body.isEmpty());
}

} // namespace
