#pragma once
// The printer-settings dialog: pick a job kind, see and change the printer it
// prints on (drive-root Setting.ini, section "Printer").
#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace service::settings {

class frmSettingPrinter : public QDialog {
    Q_OBJECT
public:
    explicit frmSettingPrinter(QWidget* parent = nullptr);

private:
    void Combo1_Change();
    void Command1_Click();

    QLabel* Label1;
    QComboBox* Combo1; // job kinds, editable
    QLabel* Label2;
    QComboBox* Combo2; // installed printers, editable
    QPushButton* Command1;
};

} // namespace service::settings
