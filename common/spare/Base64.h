#pragma once
// Base64 (RFC 4648 alphabet) of texts in the ANSI code page. Both calls change
// the caller's text: Encode pads it with NULs to whole groups of three, Decode
// takes out its line breaks.
#include <QString>
#include <array>

namespace common::spare {

class Base64 {
public:
    Base64();

    // Lines of 72 characters, each ended by CR LF.
    QString Encode(QString& sString);
    // Raises -2147221504 ("MyDecode") for a length that is not a multiple of 4.
    QString Decode(QString& sString);

private:
    std::array<unsigned char, 256> reverse_{};
};

} // namespace common::spare
