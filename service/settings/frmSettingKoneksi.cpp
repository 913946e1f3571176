/*
 * Builds the connection dialog in code: five label and line-edit rows in a grid, each bound by
 * index to a key of section Koneksi, followed by a save button. Loading reads each key with
 * ReadIniApp and opens the password with unprotect. Saving protects the password and writes all
 * five values. ShowSettingKoneksiModeless keeps at most one instance alive through a guarded
 * pointer.
 */
#include "service/settings/frmSettingKoneksi.h"

#include "common/error/ComError.h"
#include "platform/desktop/DataProtection.h"
#include "service/settings/DialogStyle.h"
#include "service/settings/SavetoFile.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtDebug>

namespace service::settings {
namespace {

const QString kSection = QStringLiteral("Koneksi");
const QString kPasswordKey = QStringLiteral("d");
// Entry i goes with captions[i] and box Text(i+1); the password is only handled in protected form
// because kPasswordKey equals one of these entries.
const char* const kKeys[] = {"a", "b", "c", "d", "e"};

} // namespace

frmSettingKoneksi::frmSettingKoneksi(QWidget* parent) : QDialog(parent, settingsDialogFlags()) {
    const QString captions[] = {QStringLiteral("Host :"), QStringLiteral("Port :"),
                                QStringLiteral("User Name :"), QStringLiteral("Password :"),
                                QStringLiteral("Database :")};
    // Pointers to the member pointers let one loop both create each widget and store it in its
    // member.
    QLabel** labels[] = {&Label1, &Label2, &Label3, &Label4, &Label5};
    QLineEdit** boxes[] = {&Text1, &Text2, &Text3, &Text4, &Text5};
    auto* grid = new QGridLayout(this);
    for (int i = 0; i < 5; ++i) {
        *labels[i] = new QLabel(captions[i], this);
        (*labels[i])->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        *boxes[i] = new QLineEdit(this);
        (*boxes[i])->setObjectName(QStringLiteral("Text%1").arg(i + 1));
        (*boxes[i])->setMinimumWidth(220);
        grid->addWidget(*labels[i], i, 0);
        grid->addWidget(*boxes[i], i, 1);
    }
    Text4->setEchoMode(QLineEdit::Password);
    Text4->setStyleSheet(QStringLiteral("lineedit-password-character: 42")); // every character shown as "*"
    Command1 = new QPushButton(QStringLiteral("Simpan"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    // With autoDefault off, pressing Enter in a box does not press Simpan, so values are written
    // only on an explicit click.
    Command1->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    // The button row is row 5, spanning both columns, with a stretch that pushes the button to the
    // right.
    grid->addLayout(buttons, 5, 0, 1, 2);
    // This is called after the grid is in place, since the style fixes the size through the
    // layout.
    applySettingsDialogStyle(this, QStringLiteral("frmSettingKoneksi"), QStringLiteral("Setting Koneksi"));

    connect(Command1, &QPushButton::clicked, this, &frmSettingKoneksi::Command1_Click);
    // Loading runs last, once every box it fills exists.
    Form_Load();
}

void frmSettingKoneksi::Form_Load() {
    QLineEdit* boxes[] = {Text1, Text2, Text3, Text4, Text5};
    // The first value that cannot be read ends the loading: it and every box after it stay empty.
    try {
        for (int i = 0; i < 5; ++i) {
            QString value = ReadIniApp(kSettingFile, kSection, QString::fromLatin1(kKeys[i]));
            // The file holds the password in protected form, so the box receives the opened text.
            if (kKeys[i] == kPasswordKey) value = platform::desktop::unprotect(value);
            boxes[i]->setText(value);
        }
    } catch (const common::ComError& e) {
        qInfo().noquote() << "connection settings incomplete:" << e.description;
    }
}

void frmSettingKoneksi::Command1_Click() {
    QLineEdit* boxes[] = {Text1, Text2, Text3, Text4, Text5};
    try {
        // Keys are written one by one, so a ComError partway through leaves earlier keys saved and
        // later ones untouched.
        for (int i = 0; i < 5; ++i) {
            QString value = boxes[i]->text();
            if (kKeys[i] == kPasswordKey) value = platform::desktop::protect(value);
            WriteIniApp(kSettingFile, kSection, QString::fromLatin1(kKeys[i]), value);
        }
    } catch (const common::ComError& e) {
        qWarning().noquote() << "connection settings not saved:" << e.description;
    }
}

void ShowSettingKoneksiModeless() {
    static QPointer<frmSettingKoneksi> open;
    // Widgets need a QApplication, so under a plain QCoreApplication the call only warns and
    // returns.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        qWarning() << "no desktop to show the connection dialog on";
        return;
    }
    // WA_DeleteOnClose deletes the dialog when it is closed, and QPointer then reads null, so the
    // next call builds a new one.
    if (!open) {
        open = new frmSettingKoneksi(nullptr);
        open->setAttribute(Qt::WA_DeleteOnClose);
        open->setModal(false);
        open->show();
    }
    open->raise();
    open->activateWindow();
}

} // namespace service::settings
