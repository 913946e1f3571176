// Which Host values name this workstation: IP addresses, localhost, the
// machine's names and the configured ones; every other name is a foreign
// site's, whatever port it gives.
#include "service/http/WorkstationHost.h"
#include <QHostInfo>
#include <gtest/gtest.h>

using service::http::CheckRequestHost;
using service::http::HeaderMap;
using service::http::HostNameKey;
using service::http::HostNameList;
using service::http::HostNamesThisWorkstation;
using service::http::MachineHostNames;

// The table checks that IP literals (IPv4, bracketed IPv6, the any address), localhost and the
// listed names pass in any case, with one trailing dot, blanks around them or an empty port. A
// listed name inside a longer name, a parent domain, two trailing dots, a bad port, unbracketed or
// broken IPv6, brackets around a name or IPv4, an invalid IPv4 and user info all fail.
TEST(WorkstationHost, HostValuesThatNameThisWorkstation) {
    const QStringList names = {"kasir-01", "kasir-01.rs.example", "druck.rs.example"};
    struct Case {
        const char* value;
        bool allowed;
    };
    const Case cases[] = {
        {"127.0.0.1", true},
        {"127.0.0.1:1237", true},
        {"192.168.10.25:1237", true},
        {"0.0.0.0:1237", true},
        {"[::1]", true},
        {"[::1]:1237", true},
        {"[::ffff:127.0.0.1]:1237", true},
        {"[fe80::1]:80", true},
        {"localhost", true},
        {"localhost:1237", true},
        {"LocalHost:1237", true},
        {"localhost.:1237", true},
        {" localhost:1237 ", true},
        {"kasir-01:1237", true},
        {"KASIR-01.RS.EXAMPLE:1237", true},
        {"kasir-01.rs.example.", true},
        {"druck.rs.example:8080", true},
        {"localhost:", true},
        {"print.attacker.example:1237", false},
        {"print.attacker.example", false},
        {"attacker.example:1237", false},
        {"localhost.attacker.example:1237", false},
        {"127.0.0.1.attacker.example:1237", false},
        {"kasir-01.attacker.example:1237", false},
        {"rs.example:1237", false},
        {"kasir-01.rs.example..", false},
        {"localhost:1237x", false},
        {"localhost:12:37", false},
        {"::1", false},
        {"[::1", false},
        {"[::1]x", false},
        {"[localhost]:1237", false},
        {"[127.0.0.1]:1237", false},
        {"256.1.1.1:1237", false},
        {"127.0.0:1237", false},
        {"127.0.0.1.5:1237", false},
        {"user@localhost:1237", false},
        {":1237", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HostNamesThisWorkstation(QString::fromLatin1(c.value), names), c.allowed) << c.value;
}

// A missing Host header, a Host name without a value and an empty value are all served; a foreign
// name is refused, and verdict.host returns it exactly as sent, case included.
TEST(WorkstationHost, ARequestWithoutHostIsServedAndAForeignOneIsNamed) {
    const QStringList names = {"kasir-01"};
    EXPECT_TRUE(CheckRequestHost(HeaderMap{}, names).allowed);
    HeaderMap nameOnly;
    nameOnly.AddNameOnly("Host");
    EXPECT_TRUE(CheckRequestHost(nameOnly, names).allowed);
    HeaderMap empty;
    empty.Add("Host", "");
    EXPECT_TRUE(CheckRequestHost(empty, names).allowed);

    HeaderMap foreign;
    // Header names in any case (HOST, host) are found.
    foreign.Add("HOST", "Print.Attacker.Example:1237");
    const auto verdict = CheckRequestHost(foreign, names);
    EXPECT_FALSE(verdict.allowed);
    EXPECT_EQ(verdict.host, "Print.Attacker.Example:1237");

    HeaderMap own;
    own.Add("host", "Kasir-01:1237");
    EXPECT_TRUE(CheckRequestHost(own, names).allowed);
    EXPECT_FALSE(CheckRequestHost(own, {}).allowed) << "a host name counts only when it is listed";
}

TEST(WorkstationHost, TheAllowedHostsSettingAndTheMachinesNames) {
    // HostNameKey trims, lower-cases and drops one trailing dot; HostNameList splits on commas,
    // skips empty items and drops duplicates after that normalisation.
    EXPECT_EQ(HostNameKey(" Druck.RS.Example. "), "druck.rs.example");
    EXPECT_EQ(HostNameList(" Druck.RS.Example., kasir-2,, ,KASIR-2 "),
              QStringList({"druck.rs.example", "kasir-2"}));
    EXPECT_TRUE(HostNameList("").isEmpty());

    // MachineHostNames puts the local host name first, already normalised, and lists each name
    // once.
    QStringList machine = MachineHostNames();
    ASSERT_FALSE(machine.isEmpty());
    EXPECT_EQ(machine.first(), HostNameKey(QHostInfo::localHostName()));
    EXPECT_EQ(machine.removeDuplicates(), 0);
    for (const QString& name : machine)
        EXPECT_EQ(name, HostNameKey(name));
}
