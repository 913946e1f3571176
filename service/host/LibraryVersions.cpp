/*
 * Reads three version numbers from a shared library through one exported function and turns them
 * into dotted text. A missing library or symbol gives empty text. An all-zero answer gives empty
 * text for the graphics library but "None" for the printer library. The tooltip then joins
 * whichever versions are not empty.
 */
#include "service/host/LibraryVersions.h"

#include <QLibrary>

namespace service::host {
namespace {

using GetSdkVer = void (*)(int* major, int* minor, int* engineLevel);

struct Numbers {
    bool found = false;
    int major = 0, minor = 0, engine = 0;
};

Numbers query(const QString& library, const char* symbol) {
    Numbers n;
    QLibrary lib(library);
    // A null pointer here covers both a library that cannot be loaded and one without the symbol,
    // so either way the result keeps found = false.
    auto call = reinterpret_cast<GetSdkVer>(lib.resolve(symbol));
    if (!call) return n;
    call(&n.major, &n.minor, &n.engine);
    n.found = true;
    return n;
}

QString dotted(const Numbers& n) {
    return QStringLiteral("%1.%2.%3").arg(n.major).arg(n.minor).arg(n.engine);
}

} // namespace

QString GraphicsSdkVersion(const QString& library) {
    const Numbers n = query(library, "ZBRGDIGetSDKVer");
    // An answer of 0.0.0 counts as no library, so the tooltip leaves out the Graphics part
    // entirely.
    if (!n.found || n.major + n.minor + n.engine == 0) return {};
    return dotted(n);
}

QString PrinterSdkVersion(const QString& library) {
    const Numbers n = query(library, "ZBRPRNGetSDKVer");
    if (!n.found) return {};
    if (n.major + n.minor + n.engine == 0) return QStringLiteral("None");
    return dotted(n);
}

QString sdkVersionsTooltip(const QString& graphicsVersion, const QString& printerVersion) {
    QString tip;
    if (!graphicsVersion.isEmpty())
        tip += QStringLiteral("Graphics: ") + graphicsVersion + QStringLiteral("; ");
    if (!printerVersion.isEmpty()) tip += QStringLiteral("Printer: ") + printerVersion + QStringLiteral("; ");
    return tip;
}

} // namespace service::host
