/*
 * Tests GraphicsSdkVersion and PrinterSdkVersion, which take a library name, call its version
 * function, and return the result as text. It also tests sdkVersionsTooltip, which joins the
 * non-empty results as "Graphics: x; " and "Printer: y; ". A library that is missing, or that
 * lacks the expected call, gives "". The FAKE_* names are test modules built to report fixed
 * numbers.
 */
#include "service/host/LibraryVersions.h"

#include <gtest/gtest.h>

using namespace service::host;

TEST(LibraryVersions, AbsentLibrariesLeaveTheTooltipEmpty) {
    const QString graphics = GraphicsSdkVersion("no-such-zebra-graphics");
    const QString printer = PrinterSdkVersion("no-such-zebra-printer");
    EXPECT_EQ(graphics, "");
    EXPECT_EQ(printer, "");
    EXPECT_EQ(sdkVersionsTooltip(graphics, printer), "");
}

// The default library names are not installed in the test environment, so the tooltip built from
// them is empty.
TEST(LibraryVersions, TheInstalledNamesAreAbsentHere) {
    EXPECT_EQ(sdkVersionsTooltip(GraphicsSdkVersion(), PrinterSdkVersion()), "");
}

TEST(LibraryVersions, PrinterLibraryReportingZerosSaysNone) {
    const QString printer = PrinterSdkVersion(FAKE_PRINTER_ZERO);
    EXPECT_EQ(printer, "None");
    // An empty graphics result drops its whole part, leaving only the printer part with its
    // trailing "; ".
    EXPECT_EQ(sdkVersionsTooltip(GraphicsSdkVersion("no-such-zebra-graphics"), printer), "Printer: None; ");
}

TEST(LibraryVersions, GraphicsLibraryReportingZerosIsEmpty) {
    // Unlike the printer case, an all-zero graphics version gives "" and not "None".
    EXPECT_EQ(GraphicsSdkVersion(FAKE_GRAPHICS_ZERO), "");
}

TEST(LibraryVersions, BothPresent) {
    const QString graphics = GraphicsSdkVersion(FAKE_GRAPHICS);
    const QString printer = PrinterSdkVersion(FAKE_PRINTER);
    EXPECT_EQ(graphics, "2.5.11");
    EXPECT_EQ(printer, "1.0.4");
    EXPECT_EQ(sdkVersionsTooltip(graphics, printer), "Graphics: 2.5.11; Printer: 1.0.4; ");
}

TEST(LibraryVersions, ALibraryWithoutTheCallCountsAsAbsent) {
    // The graphics module has no printer call and the other way round.
    EXPECT_EQ(PrinterSdkVersion(FAKE_GRAPHICS), "");
    EXPECT_EQ(GraphicsSdkVersion(FAKE_PRINTER), "");
}
