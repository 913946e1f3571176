#pragma once
// The connection dialog: the five values of section "Koneksi" of the
// application Setting.ini. The password is shown masked and stored protected.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace service::settings {

class frmSettingKoneksi : public QDialog {
    Q_OBJECT
public:
    explicit frmSettingKoneksi(QWidget* parent = nullptr);

private:
    void Form_Load();
    void Command1_Click();

    QLabel *Label1, *Label2, *Label3, *Label4, *Label5;
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5;
    QPushButton* Command1;
};

// Shows the connection dialog without making it modal (after a failed
// connection). One such window at a time: when it is already open it is
// brought to the front instead of opening a second one.
void ShowSettingKoneksiModeless();

} // namespace service::settings
