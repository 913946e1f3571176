/*
 * Checks the two settings dialogs through their child widgets, looked up by object name. The
 * printer dialog takes its printer list from a JobRecorder installed for the test and stores a
 * printer per job kind in the drive Setting.ini. The connection dialog fills five line edits from
 * the app Setting.ini and writes them back with the password protected. The last test opens the
 * modeless connection dialog through ShowSettingKoneksiModeless, and ConnectionDialog's TearDown
 * closes and deletes any such dialog.
 */
#include "platform/desktop/DataProtection.h"
#include "platform/printing/JobRecorder.h"
#include "service/settings/JobKinds.h"
#include "service/settings/SavetoFile.h"
#include "service/settings/frmSettingKoneksi.h"
#include "service/settings/frmSettingPrinter.h"
#include "tests/service/settings/SettingsFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace service::settings;

namespace {

// EXPECT_NE rather than ASSERT_NE, because gtest's ASSERT macros cannot be used in a function that
// returns a value; the name goes into the failure message.
template <typename W> W* child(QWidget* parent, const char* name) {
    W* w = parent->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

QStringList itemsOf(QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// Only visible top-level instances count, so a dialog that is hidden but not yet deleted is not
// counted.
QList<frmSettingKoneksi*> openConnectionDialogs() {
    QList<frmSettingKoneksi*> open;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<frmSettingKoneksi*>(w); d && d->isVisible()) open << d;
    return open;
}

} // namespace

class PrinterDialog : public SettingsFixture {
protected:
    // Three printer names plus a default; the dialog's second combo must list them in this order.
    platform::printing::JobRecorder recorder{{"EPSON LX-310", "Zebra GK420t", "HP LaserJet"}, "HP LaserJet"};
    // Declared after recorder, so it is built after it and destroyed before it.
    platform::printing::ScopedPrinting scoped{recorder};
};

// Besides title, font and captions, both combos start with no current text although both have
// items: nothing is chosen until a kind is picked.
TEST_F(PrinterDialog, LoadsPrintersAndJobKindsWithNothingPreselected) {
    frmSettingPrinter dlg;
    EXPECT_EQ(dlg.objectName(), "frmSettingPrinter");
    EXPECT_EQ(dlg.windowTitle(), "Setting Printer");
    EXPECT_EQ(dlg.font().family(), "Tahoma");
    EXPECT_DOUBLE_EQ(dlg.font().pointSizeF(), 9.75);
    EXPECT_FALSE(dlg.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(dlg.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(child<QLabel>(&dlg, "Label1")->text(), "Jenis Cetakan");
    EXPECT_EQ(child<QLabel>(&dlg, "Label2")->text(), "Printer");
    EXPECT_EQ(child<QPushButton>(&dlg, "Command1")->text(), "Simpan");
    auto* combo1 = child<QComboBox>(&dlg, "Combo1");
    auto* combo2 = child<QComboBox>(&dlg, "Combo2");
    EXPECT_TRUE(combo1->isEditable());
    EXPECT_TRUE(combo2->isEditable());
    EXPECT_EQ(itemsOf(combo1), OfferedJobKinds());
    EXPECT_EQ(itemsOf(combo2), QStringList({"EPSON LX-310", "Zebra GK420t", "HP LaserJet"}));
    EXPECT_EQ(combo1->currentText(), "");
    EXPECT_EQ(combo2->currentText(), "");
    dlg.show();
    // Equal minimum and maximum sizes once shown mean the dialog cannot be resized.
    EXPECT_EQ(dlg.minimumSize(), dlg.maximumSize()) << "fixed size";
}

TEST_F(PrinterDialog, PickingAKindShowsItsPrinterAndClearsThePreviousOne) {
    // The key is stored in lower case and still found for the offered Kwitansi, so the lookup
    // ignores case; Billing holds only a tilde, which is an empty printer.
    put(driveFile(), "[Printer]\nkwitansi=Zebra GK420t~\nBilling=~\n");
    frmSettingPrinter dlg;
    auto* combo1 = child<QComboBox>(&dlg, "Combo1");
    auto* combo2 = child<QComboBox>(&dlg, "Combo2");
    combo1->setCurrentIndex(combo1->findText("Kwitansi"));
    EXPECT_EQ(combo2->currentText(), "Zebra GK420t");
    combo1->setCurrentIndex(combo1->findText("KartuPasien"));
    EXPECT_EQ(combo2->currentText(), "") << "a kind without a stored printer shows none";
    combo1->setCurrentIndex(combo1->findText("Kwitansi"));
    combo2->setEditText("typed but not saved");
    // Typing into combo1's edit triggers the lookup as well, replacing the unsaved printer text
    // with Billing's empty one.
    combo1->lineEdit()->setText("Billing");
    EXPECT_EQ(combo2->currentText(), "");
    combo1->lineEdit()->setText("KWITANSI");
    EXPECT_EQ(combo2->currentText(), "Zebra GK420t")
        << "typing a kind looks it up too, without regard to case";
}

// Two saves, first a picked pair and then a typed pair; the file keeps both, each value followed
// by a tilde.
TEST_F(PrinterDialog, SimpanStoresWhatWasTypedAndStaysOpen) {
    frmSettingPrinter dlg;
    dlg.show();
    auto* combo1 = child<QComboBox>(&dlg, "Combo1");
    auto* combo2 = child<QComboBox>(&dlg, "Combo2");
    auto* save = child<QPushButton>(&dlg, "Command1");
    combo1->setCurrentIndex(combo1->findText("LabelFarmasi"));
    combo2->setCurrentIndex(combo2->findText("Zebra GK420t"));
    save->click();
    combo1->lineEdit()->setText("cetakHasilPemeriksaan"); // a key the list does not offer
    combo2->setEditText("Printer Lab (lantai 2)");
    save->click();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(contentOf(driveFile()),
              "[Printer]\nLabelFarmasi=Zebra GK420t~\ncetakHasilPemeriksaan=Printer Lab (lantai 2)~\n");
    // The offered list has 61 kinds, and the typed key is not added to it.
    EXPECT_EQ(combo1->count(), 61) << "typing never adds to the list";
    EXPECT_EQ(combo2->count(), 3);
}

class ConnectionDialog : public SettingsFixture {
protected:
    // Closes any modeless dialog a test left open and runs deferred deletes before the folders are
    // cleared, so no dialog outlives the fixture's paths.
    void TearDown() override {
        for (frmSettingKoneksi* d : openConnectionDialogs())
            d->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SettingsFixture::TearDown();
    }
    QStringList boxTexts(QWidget* dlg) {
        QStringList texts;
        for (const char* name : {"Text1", "Text2", "Text3", "Text4", "Text5"})
            texts << child<QLineEdit>(dlg, name)->text();
        return texts;
    }
};

TEST_F(ConnectionDialog, CaptionsAndMaskedPassword) {
    frmSettingKoneksi dlg;
    EXPECT_EQ(dlg.objectName(), "frmSettingKoneksi");
    EXPECT_EQ(dlg.windowTitle(), "Setting Koneksi");
    EXPECT_EQ(dlg.font().family(), "Tahoma");
    const char* captions[][2] = {{"Label1", "Host :"},
                                 {"Label2", "Port :"},
                                 {"Label3", "User Name :"},
                                 {"Label4", "Password :"},
                                 {"Label5", "Database :"}};
    for (auto& c : captions)
        EXPECT_EQ(child<QLabel>(&dlg, c[0])->text(), c[1]);
    EXPECT_EQ(child<QPushButton>(&dlg, "Command1")->text(), "Simpan");
    auto* password = child<QLineEdit>(&dlg, "Text4");
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    EXPECT_EQ(password->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, password), '*');
    for (const char* name : {"Text1", "Text2", "Text3", "Text5"})
        EXPECT_EQ(child<QLineEdit>(&dlg, name)->echoMode(), QLineEdit::Normal);
}

// Boxes fill in order from key a to key e and stop at the first key that is missing or has no
// tilde, leaving that box and all later ones empty.
TEST_F(ConnectionDialog, LoadingFillsBoxesUntilTheFirstMissingValue) {
    struct Case {
        const char* name;
        QByteArray file; // empty: no file
        QStringList boxes;
    };
    // Protected with the key file the fixture set up, so the dialog can unprotect it; an
    // unprotected value is shown as stored.
    const QString protectedPw = platform::desktop::protect("s3cr;et");
    const Case cases[] = {
        {"no file", {}, {"", "", "", "", ""}},
        {"all five, protected password",
         "[Koneksi]\na=10.1.1.5~\nb=5432~\nc=postgres~\nd=" + protectedPw.toUtf8() + "~\ne=simrs~\n",
         {"10.1.1.5", "5432", "postgres", "s3cr;et", "simrs"}},
        {"plain password used unchanged",
         "[Koneksi]\na=h~\nb=1~\nc=u~\nd=plain~\ne=db~\n",
         {"h", "1", "u", "plain", "db"}},
        {"user missing: it and all after stay empty",
         "[Koneksi]\na=h~\nb=1~\nd=plain~\ne=db~\n",
         {"h", "1", "", "", ""}},
        {"port without tilde", "[Koneksi]\na=h~\nb=5432\nc=u~\n", {"h", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(appFile());
        // An empty array means the file stays removed.
        if (!c.file.isEmpty()) put(appFile(), c.file);
        frmSettingKoneksi dlg;
        EXPECT_EQ(boxTexts(&dlg), c.boxes);
    }
}

// The password holds a tilde and an equals sign; its plain text must not appear in the file, yet
// the reader and a new dialog both get it back unchanged.
TEST_F(ConnectionDialog, SimpanWritesFiveValuesWithThePasswordProtected) {
    frmSettingKoneksi dlg;
    dlg.show();
    const char* values[][2] = {{"Text1", "db.rs.local"},
                               {"Text2", "5433"},
                               {"Text3", "kasir"},
                               {"Text4", "pa~ss=word"},
                               {"Text5", "simrs_live"}};
    for (auto& v : values)
        child<QLineEdit>(&dlg, v[0])->setText(v[1]);
    child<QPushButton>(&dlg, "Command1")->click();
    EXPECT_TRUE(dlg.isVisible()) << "the dialog stays open";
    const QByteArray file = contentOf(appFile());
    EXPECT_FALSE(file.contains("pa~ss")) << file.toStdString();
    EXPECT_EQ(ReadIniApp("Setting.ini", "Koneksi", "a"), "db.rs.local");
    EXPECT_EQ(ReadIniApp("Setting.ini", "Koneksi", "b"), "5433");
    EXPECT_EQ(ReadIniApp("Setting.ini", "Koneksi", "c"), "kasir");
    EXPECT_EQ(ReadIniApp("Setting.ini", "Koneksi", "e"), "simrs_live");
    const QString stored = ReadIniApp("Setting.ini", "Koneksi", "d");
    EXPECT_TRUE(platform::desktop::isProtected(stored));
    EXPECT_EQ(platform::desktop::unprotect(stored), "pa~ss=word");
    frmSettingKoneksi reopened;
    EXPECT_EQ(boxTexts(&reopened), QStringList({"db.rs.local", "5433", "kasir", "pa~ss=word", "simrs_live"}));
}

// Two calls leave one visible dialog, not modal, with no modal widget active.
TEST_F(ConnectionDialog, ModelessDialogIsOpenedOnceAndNotModal) {
    ASSERT_TRUE(openConnectionDialogs().isEmpty());
    ShowSettingKoneksiModeless();
    ShowSettingKoneksiModeless();
    const auto open = openConnectionDialogs();
    ASSERT_EQ(open.size(), 1);
    EXPECT_FALSE(open.first()->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
