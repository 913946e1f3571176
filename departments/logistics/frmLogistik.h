#pragma once
// The logistics router (route "\printvb\logistik"): goods receipt, issue and
// order proofs, recaps, stock reports, the pharmacy's return receipt and
// dispensing labels, by its action table; and the reading of a stock-taking
// text file chosen on the workstation.
#include <QByteArray>
#include <QString>
#include <QStringList>

class frmLogistik {
public:
    // The reply body for the URL-decoded query text of one request.
    static QByteArray Logistik(const QString& QueryText);

    // "upload-file-so": shows the router window, asks for a text file and
    // shows each of its items in a message box. A cancelled dialog ends the
    // action with its usual reply; a file that cannot be read tells why.
    static void uploadFileSo();

    // The items of a file's text: an item ends at a comma or at the end of a
    // line, blanks before it are skipped, and one that begins with a double
    // quote runs to the next double quote and is taken without the quotes.
    static QStringList fileItems(const QString& text);

    // The text of a file's bytes: in the workstation's code page, or UTF-8
    // when the bytes begin with its byte-order mark (which is not text).
    static QString fileText(const QByteArray& bytes);
};
