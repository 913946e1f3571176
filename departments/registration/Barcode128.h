#pragma once
// The Code 128-B drawer of the patient cards: the bar code of a number drawn
// into a picture box at pixel scale (one module one pixel, 15 twips a
// pixel), bars from pixel column 20, rows 1 to 58 or the picture's lower edge.
#include <QByteArray>
#include <QImage>
#include <QString>

namespace registration {

// Picture boxes the drawer draws into, in twips.
constexpr int kCardPictureWidth = 2295;   // the patient card window's
constexpr int kRouterPictureWidth = 6375; // the router window's
constexpr int kPictureHeight = 525;

// The number as the platform writes it: an integral value as its digits, no
// leading zeros, "-" before a negative one.
QString barcodeNumberText(double value);

// The modules of the Code 128-B symbol of the number (start B, data, check,
// stop), one byte per module, 1 = bar; empty when the text holds a character
// Code 128-B cannot carry.
QByteArray barcode128Modules(double value);

// Clears a picture of widthTwips x kPictureHeight to white and draws the bar
// code of `value` into it, or the text "Invalid Character(s)" at its
// top-left corner when the number's text cannot be encoded.
QImage DrawBarcode128(double value, int widthTwips);

} // namespace registration
