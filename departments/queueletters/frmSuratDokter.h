#pragma once
// The doctors' letters window: the health certificate, the sick-leave
// letter, the drug-free and colour-blindness certificates and the birth
// statement, each on a template of its own whose texts the window writes from
// the letter's row (the templates get no query). One window per request; a
// preview's print button prints the letter that window built, on the printer
// chosen in its list (preselected from the per-user store), and refuses an
// empty choice. A direct print goes to the printer of "SuratKeterangan".
//
// The print methods live in one file per letter: frmSuratDokter.cpp (the
// common steps and the health certificate), SickLeaveLetter.cpp,
// DrugAndColourCertificates.cpp, BirthStatement.cpp.
#include "departments/report_window/ReportForm.h"

#include <QString>

class frmSuratDokter : public report_window::ReportForm {
    Q_OBJECT
public:
    // One slot per letter, in the order the buttons look for the letter built.
    enum Slot {
        Sks,            // crCetakSks: health certificate
        SuratIjinSakit, // crCetakSuratIjinSakit: sick leave
        Skbn,           // crCetakSkbn: drug-free
        Skbw,           // crCetakSkbw: colour-blindness
        SuratLahir,     // crCetakSuratLahir: birth statement
    };

    frmSuratDokter();

    // strNorec: suratketerangan_t.norec of the letter; strIdPegawai is not
    // read; view: exactly "false" prints at once, anything else previews. A
    // letter that does not exist prints nothing.
    void CetakSuratDokter(QString& strNorec, QString& strIdPegawai, QString& view);
    void CetakSuratKeteranganSakit(QString& strNorec, QString& strIdPegawai, QString& view);
    void CetakSkbn(QString& strNorec, QString& strIdPegawai, QString& view);
    void CetakSkbw(QString& strNorec, QString& strIdPegawai, QString& view);
    // strNorec: aktekelahiran_t.norec of the birth record.
    void CetakLahir(QString& strNorec, QString& view);

private:
    // The steps every letter begins with: the window detached, a fresh
    // template in the letter's slot, the letter's row in Rs1 and the
    // letterhead written. nullptr when the row does not exist (the call then
    // stops without output).
    platform::report::Report* beginLetter(Slot slot, const QString& templateName, const QString& sql,
                                          const QString& strNorec);
    // The view rule with the letters' print key.
    void finishLetter(platform::report::Report& report, const QString& view);
    // The birth date "DD-MM-YYYY" (or "-"), " / ", " (", the age on the visit's
    // registration date, ")".
    static QString birthDateAndAge();
};
