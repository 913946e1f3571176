/*
 * Registers the Tahoma files of the wine fonts with Qt once per process, skipping files that are
 * absent.
 */
#include "platform/printing/Fonts.h"

#include <QDebug>
#include <QFile>
#include <QFontDatabase>

namespace platform::printing {

void loadFonts() {
    static bool loaded = false;
    if (loaded) return;
    // Set before loading, so a file that fails to load is warned about once and never retried.
    loaded = true;
    // fonts-wine installs these outside fontconfig's folders.
    for (const char* file : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"}) {
        const QString path = QString::fromLatin1(file);
        if (!QFile::exists(path)) continue;
        if (QFontDatabase::addApplicationFont(path) < 0) qWarning().noquote() << "fonts: cannot load" << path;
    }
}

} // namespace platform::printing
