#pragma once

namespace platform::printing {

// Makes the Tahoma faces of the wine fonts known to Qt when they are present,
// so the documents' "Tahoma" resolves to them. Safe to call more than once;
// call it after the QGuiApplication exists.
void loadFonts();

} // namespace platform::printing
