/*
 * Tests formatLogLine. It writes the timestamp as yyyy-MM-dd HH:mm:ss, then clientIndex, an empty
 * field, eventType, eventSubtype and method, all joined by ", ". After those come the ip, ":1237",
 * the route with its backslashes turned into slashes, and the text, all run together, with CRLF at
 * the end. Fields left unset print as -1 for clientIndex, 0 for the subtype, and empty for method
 * and ip.
 */
#include "service/host/LogLine.h"

#include <gtest/gtest.h>

using service::host::formatLogLine;
using service::host::LogFields;

namespace {

// Only the timestamp is set, so each test shows the defaults of every field it leaves alone.
LogFields at(const QString& isoTime) {
    LogFields f;
    f.timestamp = QDateTime::fromString(isoTime, Qt::ISODate);
    return f;
}

} // namespace

TEST(LogLine, DynamicRequestShowsItsOwnPathThenTheTarget) {
    LogFields f = at("2024-03-05T14:07:09");
    f.clientIndex = 0;
    f.eventType = 2;
    f.eventSubtype = 1;
    f.method = "GET";
    f.ip = "10.0.0.7";
    f.text = "/printvb/kasir?cetak-billing=1";
    EXPECT_EQ(
        formatLogLine(f, R"(\printvb\kasir)"),
        "2024-03-05 14:07:09, 0, , 2, 1, GET, 10.0.0.7:1237/printvb/kasir/printvb/kasir?cetak-billing=1\r\n");
}

TEST(LogLine, TableOfEvents) {
    struct Case {
        const char* name;
        LogFields fields;
        QString urlLengkap;
        QString expected;
    };
    LogFields started = at("2024-12-31T23:59:58");
    started.eventType = 3;
    started.text = "Rozedaro service started";
    LogFields staticFile = at("2024-01-02T03:04:05");
    staticFile.clientIndex = 12;
    staticFile.eventType = 2;
    staticFile.method = "GET";
    staticFile.ip = "192.168.1.20";
    staticFile.text = "/index.htm";
    LogFields badLine = at("2024-01-02T00:00:00");
    badLine.clientIndex = 3;
    badLine.eventType = 2;
    badLine.eventSubtype = 2;
    badLine.method = "ERROR";
    badLine.ip = "127.0.0.1";
    badLine.text = "Bad Request Line: GET /x";
    LogFields other = at("2024-07-08T09:10:11");
    other.clientIndex = 1;
    other.eventType = 2;
    other.eventSubtype = -1;
    other.method = "DELETE";
    other.ip = "127.0.0.1";
    other.text = "/x";
    LogFields reset = at("2024-10-09T08:07:06");
    reset.clientIndex = 31;
    reset.eventType = 1;
    reset.eventSubtype = 10054;
    reset.ip = "10.1.2.3";
    reset.text = "Connection reset by peer";
    // An empty route adds nothing after ":1237". A socket error keeps its number, 10054, in the
    // subtype field.
    const Case cases[] = {
        {"listener event before any route", started, "",
         "2024-12-31 23:59:58, -1, , 3, 0, , :1237Rozedaro service started\r\n"},
        {"static file after a routed request", staticFile, R"(\printvb\kasir)",
         "2024-01-02 03:04:05, 12, , 2, 0, GET, 192.168.1.20:1237/printvb/kasir/index.htm\r\n"},
        {"malformed request", badLine, R"(\formvb\rawat-jalan)",
         "2024-01-02 00:00:00, 3, , 2, 2, ERROR, 127.0.0.1:1237/formvb/rawat-jalanBad Request Line: GET "
         "/x\r\n"},
        {"socket error", reset, R"(\printvb\query)",
         "2024-10-09 08:07:06, 31, , 1, 10054, , 10.1.2.3:1237/printvb/queryConnection reset by peer\r\n"},
        {"other method", other, "", "2024-07-08 09:10:11, 1, , 2, -1, DELETE, 127.0.0.1:1237/x\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatLogLine(c.fields, c.urlLengkap), c.expected) << c.name;
}

// 17:30 must stay 17:30, not 05:30, so the hour is taken from the 24-hour clock.
TEST(LogLine, AfternoonKeepsItsTwentyFourHourClock) {
    LogFields f = at("2024-03-05T17:30:00");
    EXPECT_TRUE(formatLogLine(f, {}).startsWith("2024-03-05 17:30:00, "));
}
