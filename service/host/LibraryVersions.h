#pragma once
// Versions of the Zebra card-printer libraries, shown in the main window's
// tooltip. The libraries are looked up by name; where they are not installed
// (always so on Linux today) the versions are empty.
#include <QString>

namespace service::host {

// "major.minor.engine" from ZBRGDIGetSDKVer of the graphics library; empty
// when the numbers add up to 0 or the library or the call is missing.
QString GraphicsSdkVersion(const QString& library = QStringLiteral("ZBRGraphics"));

// The same from ZBRPRNGetSDKVer of the printer library, but "None" when the
// numbers add up to 0; empty when the library or the call is missing.
QString PrinterSdkVersion(const QString& library = QStringLiteral("ZBRPrinter"));

// "Graphics: <v>; " and "Printer: <v>; ", each only when its version is not empty.
QString sdkVersionsTooltip(const QString& graphicsVersion, const QString& printerVersion);

} // namespace service::host
