#include "service/settings/frmSettingPrinter.h"

#include "platform/printing/Printing.h"
#include "service/settings/DialogStyle.h"
#include "service/settings/JobKinds.h"
#include "service/settings/SavetoFile.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QtDebug>

namespace service::settings {
namespace {

const QString kPrinterSection = QStringLiteral("Printer");

QComboBox* editableCombo(QWidget* parent, const QString& name) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert); // typing a name never adds it to the list
    combo->setMinimumWidth(320);
    return combo;
}

} // namespace

frmSettingPrinter::frmSettingPrinter(QWidget* parent) : QDialog(parent, settingsDialogFlags()) {
    Label1 = new QLabel(QStringLiteral("Jenis Cetakan"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Combo1 = editableCombo(this, QStringLiteral("Combo1"));
    Label2 = new QLabel(QStringLiteral("Printer"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Combo2 = editableCombo(this, QStringLiteral("Combo2"));
    Command1 = new QPushButton(QStringLiteral("Simpan"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setAutoDefault(false); // Enter in a box must not save

    auto* grid = new QGridLayout(this);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Combo1, 0, 1);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(Combo2, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    grid->addLayout(buttons, 2, 0, 1, 2);
    applySettingsDialogStyle(this, QStringLiteral("frmSettingPrinter"), QStringLiteral("Setting Printer"));

    // Load: the printers first, then the job kinds; nothing preselected.
    try {
        Combo2->addItems(platform::printing::printing().installedPrinters());
    } catch (const std::exception& e) {
        qWarning() << "the printer list cannot be read:" << e.what();
    }
    Combo1->addItems(OfferedJobKinds());
    Combo1->setCurrentIndex(-1);
    Combo2->setCurrentIndex(-1);
    Combo1->setEditText(QString());
    Combo2->setEditText(QString());

    // Both picking a kind from the list and typing one show its printer.
    connect(Combo1, &QComboBox::currentTextChanged, this, &frmSettingPrinter::Combo1_Change);
    connect(Combo1, &QComboBox::textActivated, this, &frmSettingPrinter::Combo1_Change);
    connect(Command1, &QPushButton::clicked, this, &frmSettingPrinter::Command1_Click);
}

void frmSettingPrinter::Combo1_Change() {
    // Cleared first, so a kind without a stored printer never shows the previous kind's.
    Combo2->setEditText(QString());
    Combo2->setEditText(ReadIniDrive(kSettingFile, kPrinterSection, Combo1->currentText()));
}

void frmSettingPrinter::Command1_Click() {
    WriteIniDrive(kSettingFile, kPrinterSection, Combo1->currentText(), Combo2->currentText());
}

} // namespace service::settings
