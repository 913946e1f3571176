/*
 * Runs the interactive odontogram window. It builds its controls once, resets the chart in
 * Form_Load, and LoadDataPasien fills the patient header and replays the patient's latest stored
 * chart into the model. ChartPicture converts clicks from pixels to twips and passes them to the
 * model as centre or tooth-box clicks, while the radio buttons set the model's SelectedAction.
 * Saving hands the header fields and the model to saveChart. Printing first captures the chart
 * into a bitmap file and passes it, with the header texts, to the preview window.
 */
#include "departments/dental/frmDiagramOdonto.h"

#include "departments/dental/ChartConnection.h"
#include "departments/dental/ChartStore.h"
#include "departments/dental/OdontogramPainter.h"
#include "departments/dental/frmCetakOdontoGram.h"
#include "platform/desktop/Folders.h"
#include "platform/desktop/MessageBox.h"
#include "service/db/Koneksi.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QtDebug>

namespace dental {
namespace {

using platform::desktop::Buttons;
using platform::desktop::Icon;
using platform::desktop::messageBox;

constexpr int kPx = geometry::kTwipsPerPixel;

// Twips to pixels.
constexpr int px(int twips) {
    // Integer division drops any remainder, so a length that is not a multiple of kPx rounds down;
    // every twip layout value below passes through here.
    return twips / kPx;
}

QFont tahoma(bool bold = false) {
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    font.setBold(bold);
    return font;
}

// A legend box: its colour is the fill the handlers use, its symbol the one
// the chart draws.
class LegendBox : public QWidget {
public:
    // The box is px(255) pixels square; its colour fills everything but a one-pixel black border.
    LegendBox(QColor colour, std::optional<Symbol> symbol, const QColor& bridge, QWidget* parent)
        : QWidget(parent), colour_(colour), symbol_(symbol), bridge_(bridge) {
        setFixedSize(px(255), px(255));
    }

protected:
    // The symbol is drawn in twips inside the border, with the same width rule as the chart's
    // centre box, so each swatch shows what a tooth would.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::black);
        p.fillRect(rect().adjusted(1, 1, -1, -1), colour_);
        if (!symbol_) return;
        p.translate(1, 1);
        p.scale(1.0 / kPx, 1.0 / kPx);
        const QSize inner((width() - 2) * kPx, (height() - 2) * kPx);
        paintSymbol(p, *symbol_, inner, *symbol_ == Symbol::SisaAkar ? 2 : 3, bridge_);
    }

private:
    QColor colour_;
    std::optional<Symbol> symbol_;
    QColor bridge_;
};

// A "~" caption is set larger than the other letters. The colour is applied through a style sheet
// so that the legend's letter colour overrides the widget style.
QLabel* legendLetter(const ToothLabel& letter, QWidget* parent, QPoint at) {
    auto* label = new QLabel(letter.caption, parent);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(letter.caption == QLatin1String("~") ? 18 : 9.75);
    font.setBold(true);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: %1").arg(letter.colour.name()));
    label->move(at);
    return label;
}

} // namespace

// QPointer turns null once the window is deleted, which WA_DeleteOnClose causes after the window
// closes.
QPointer<frmDiagramOdonto> frmDiagramOdonto::instance_;

// --- the chart picture ---------------------------------------------------------------

ChartPicture::ChartPicture(OdontogramModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setFixedSize(px(geometry::kChartWidth), px(geometry::kChartHeight));
    setObjectName(QStringLiteral("picDiagramOdondo"));
}

void ChartPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintChart(p, model_);
}

// The click acts on button release, at the position where the button went up.
void ChartPicture::mouseReleaseEvent(QMouseEvent* event) {
    clickAt(event->position().toPoint(), event->button());
}

void ChartPicture::clickAt(QPoint pixel, Qt::MouseButton mouse) {
    // Each pixel becomes the twip at its top-left corner, the unit in which toothBox and the
    // centre geometry are given.
    const QPoint twips = pixel * kPx;
    // Any button other than left or right counts as Middle.
    const Button button = mouse == Qt::LeftButton    ? Button::Left
                          : mouse == Qt::RightButton ? Button::Right
                                                     : Button::Middle;
    // The first box that contains the point takes the click; a point outside every box does
    // nothing.
    for (int n : geometry::teeth()) {
        const QRect box = geometry::toothBox(n);
        if (!box.contains(twips)) continue;
        // A hidden tooth box takes no clicks.
        if (model_.drawing(n).hidden) return;
        // The centre rectangle is tested in coordinates relative to the box, because centreLeft
        // varies with the tooth and kCentreTop is measured from the box top.
        const QPoint inBox = twips - box.topLeft();
        const QRect centre(geometry::centreLeft(n), geometry::kCentreTop, geometry::kCentreBox,
                           geometry::kCentreBox);
        if (centre.contains(inBox)) model_.centreClick(n, button);
        else model_.toothBoxClick(n, button, inBox);
        // The picture repaints after every accepted click; Qt merges this with any update
        // onChanged has already requested.
        update();
        return;
    }
}

// --- the window ------------------------------------------------------------------------

frmDiagramOdonto& frmDiagramOdonto::instance() {
    // The window is created on first use, and again after the previous one was closed and deleted;
    // existing() returns null in that case instead of creating one.
    if (!instance_) instance_ = new frmDiagramOdonto();
    return *instance_;
}

frmDiagramOdonto* frmDiagramOdonto::existing() {
    return instance_.data();
}

frmDiagramOdonto::frmDiagramOdonto() : QWidget(nullptr) {
    setObjectName(QStringLiteral("frmDiagramOdonto"));
    setWindowTitle(QStringLiteral("Odontogram"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    // The window is deleted when it closes, which is why instance_ is a QPointer and closeEvent
    // clears it.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(tahoma());
    // The model calls these back: onRefused shows the message and onChanged repaints the picture.
    // The null check covers calls made before buildControls creates the picture.
    model_.onRefused = [] {
        messageBox(QStringLiteral("Gigi sudah hilang!"), {}, Buttons::Ok, Icon::Information);
    };
    model_.onChanged = [this](int) {
        if (picDiagramOdondo_) picDiagramOdondo_->update();
    };
    // Form_Load resets controls that buildControls creates, so it must run second.
    buildControls();
    Form_Load();
}

frmDiagramOdonto::~frmDiagramOdonto() = default;

void frmDiagramOdonto::buildControls() {
    const int width = px(14655);
    // Frame3: the patient header.
    Frame3_ = new QGroupBox(QStringLiteral("Data Pasien"), this);
    Frame3_->setGeometry(0, 0, width, px(1095));
    struct Box {
        const char* name;
        const char* label;
        int maxLength;
        int left, top, w;
    };
    const Box boxes[] = {
        {"txtNoPendaftaran", "No. Pendaftaran", 10, 120, 240, 1500},
        {"txtNoCM", "No. CM", 12, 1740, 240, 1500},
        {"txtNamaPasien", "Nama Pasien", 0, 3360, 240, 3600},
        {"txtSex", "Jenis Kelamin", 0, 7080, 240, 1500},
        {"txtJenisPasien", "Jenis Pasien", 0, 8700, 240, 1800},
        {"txtTglDaftar", "Tgl. Pendaftaran", 0, 10620, 240, 1900},
        {"txtKls", "Kelas Pelayanan", 0, 12640, 240, 1900},
    };
    for (const Box& b : boxes) {
        auto* label = new QLabel(QString::fromLatin1(b.label), Frame3_);
        label->move(px(b.left), px(b.top));
        auto* edit = new QLineEdit(Frame3_);
        edit->setObjectName(QString::fromLatin1(b.name));
        // A zero maxLength leaves Qt's default limit in place.
        if (b.maxLength) edit->setMaxLength(b.maxLength);
        edit->setReadOnly(true);
        edit->setGeometry(px(b.left), px(b.top + 240), px(b.w), px(315));
    }
    auto* frame5 = new QGroupBox(QStringLiteral("Umur"), Frame3_);
    frame5->setFont(tahoma(true));
    frame5->setGeometry(px(120), px(0), 0, 0);
    frame5->hide(); // laid out below, beside the header boxes
    // The frame's left edge, 3360 + 3600 − 1900 = 5060 twips, lies just past the end of the
    // narrowed name box, 3360 + 1640 = 5000.
    frame5->setGeometry(px(3360 + 3600 - 1900), px(560), px(1900), px(520));
    frame5->show();
    const char* ages[] = {"txtThn", "txtBln", "txtHr"};
    const char* units[] = {"thn", "bln", "hr"};
    // The age boxes sit in their own frame under the patient's name.
    for (int i = 0; i < 3; ++i) {
        auto* edit = new QLineEdit(frame5);
        edit->setObjectName(QString::fromLatin1(ages[i]));
        edit->setMaxLength(6);
        edit->setReadOnly(true);
        edit->setFont(tahoma());
        edit->setGeometry(px(60 + i * 600), px(200), px(330), px(285));
        auto* unit = new QLabel(QString::fromLatin1(units[i]), frame5);
        unit->setFont(tahoma());
        unit->move(px(400 + i * 600), px(230));
    }
    // The name box is narrower so the age frame fits next to it.
    field("txtNamaPasien").setGeometry(px(3360), px(480), px(3600 - 1960), px(315));

    // Frame1: the chart and the note.
    Frame1_ = new QGroupBox(QStringLiteral("Odontogram"), this);
    Frame1_->setGeometry(0, px(1080), width, px(4215));
    picDiagramOdondo_ = new ChartPicture(model_, Frame1_);
    picDiagramOdondo_->move(px(120), px(240));
    auto* noteLabel = new QLabel(QStringLiteral("Catatan"), Frame1_);
    noteLabel->move(px(120), px(3800));
    txtKeterangan_ = new QLineEdit(Frame1_);
    txtKeterangan_->setObjectName(QStringLiteral("txtKeterangan"));
    txtKeterangan_->setMaxLength(200);
    txtKeterangan_->setGeometry(px(900), px(3765), px(13500), px(315));

    // Frame2: the options and the legend, which is also the palette.
    Frame2_ = new QGroupBox(this);
    Frame2_->setGeometry(0, px(5280), width, px(2175));
    struct Option {
        int action, left, top;
    };
    const Option options[] = {{1, 840, 240},  {2, 840, 600},   {3, 840, 960},   {4, 840, 1320},
                              {14, 840, 1680}, {5, 3600, 240},  {6, 6360, 240},  {7, 6360, 720},
                              {8, 6360, 1200}, {9, 6360, 1680}, {10, 9240, 240}, {11, 9240, 720},
                              {12, 9240, 1200}, {13, 9240, 1680}};
    for (const Option& o : options) {
        auto* option = new QRadioButton(actionCaption(o.action), Frame2_);
        // Wide enough for the captions in the fonts this workstation has.
        option->setGeometry(px(o.left), px(o.top), px(2300), px(375));
        // optAksi_ is indexed by action number, so each caption belongs to the button that selects
        // that action.
        optAksi_[o.action] = option;
    }
    // Normal gets its own taller button at the right.
    optAksi_[Normal] = new QRadioButton(QStringLiteral("&Normal"), Frame2_);
    optAksi_[Normal]->setGeometry(px(12120), px(960), px(2415), px(975));
    // Every index below ActionCount must be filled by this point. Radio buttons sharing a parent
    // are exclusive, so only the newly checked one reports on = true and sets SelectedAction.
    for (int i = 0; i < ActionCount; ++i) {
        optAksi_[i]->setObjectName(QStringLiteral("optAksi%1").arg(i));
        connect(optAksi_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) model_.SelectedAction = i;
        });
    }
    const Legend& legend = model_.legend;
    legendLetter(legend.belumErupsi, Frame2_, {px(480), px(360) - 4});
    legendLetter(legend.erupsiSebagian, Frame2_, {px(480), px(720) - 4});
    legendLetter(legend.anomaliBentuk, Frame2_, {px(600), px(1080) - 4});
    legendLetter(legend.calculus, Frame2_, {px(480), px(1800) - 12});
    struct Swatch {
        QColor colour;
        std::optional<Symbol> symbol;
        int left, top;
    };
    const Swatch swatches[] = {
        {legend.karies, std::nullopt, 480, 1440},
        {Qt::white, Symbol::NonVital, 3240, 360},
        {legend.tambalanLogam, std::nullopt, 6000, 360},
        {legend.tambalanNonLogam, std::nullopt, 6000, 840},
        {legend.mahkotaLogam, std::nullopt, 6000, 1320},
        {legend.mahkotaNonLogam, std::nullopt, 6000, 1800},
        {Qt::white, Symbol::SisaAkar, 8880, 360},
        {Qt::white, Symbol::GigiHilang, 8880, 840},
        {Qt::white, Symbol::Jembatan, 8880, 1320},
        {Qt::white, Symbol::GigiTiruanLepas, 8880, 1800},
    };
    for (const Swatch& s : swatches) {
        // The bridge colour is the legend's mahkotaLogam, the same colour paintTooth passes to
        // paintSymbol, so the bridge swatch matches the chart.
        auto* box = new LegendBox(s.colour, s.symbol, legend.mahkotaLogam, Frame2_);
        box->move(px(s.left), px(s.top) - 4);
    }
    chk_ = new QCheckBox(QStringLiteral("Sembunyikan Gigi Hilang"), Frame2_);
    chk_->setObjectName(QStringLiteral("chkShowHideGigiHilang"));
    chk_->setGeometry(px(12120), px(240), px(2415), px(375));
    // Hiding is a setting on the model, so the picture is repainted here to show the change.
    connect(chk_, &QCheckBox::toggled, this, [this](bool on) {
        model_.setHideMissing(on);
        picDiagramOdondo_->update();
    });

    // Frame4: the buttons and the examination date.
    Frame4_ = new QGroupBox(this);
    Frame4_->setGeometry(0, px(8400), width, px(840));
    auto* dateLabel = new QLabel(QStringLiteral("Tanggal Periksa"), Frame4_);
    dateLabel->move(px(240), px(330));
    dtpTglPeriksa_ = new QDateEdit(Frame4_);
    dtpTglPeriksa_->setObjectName(QStringLiteral("dtpTglPeriksa"));
    dtpTglPeriksa_->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtpTglPeriksa_->setCalendarPopup(true);
    dtpTglPeriksa_->setGeometry(px(1560), px(270), px(1800), px(330));
    cmdCetakOdonto_ = new QPushButton(QStringLiteral("&Cetak"), Frame4_);
    cmdSimpan_ = new QPushButton(QStringLiteral("&Simpan"), Frame4_);
    cmdTutup_ = new QPushButton(QStringLiteral("&Tutup"), Frame4_);
    // The buttons are 1335 twips wide and step by 1440, leaving 105 twips between them; their
    // lefts are 10200, 11640 and 13080.
    int left = 10200;
    for (QPushButton* b : {cmdCetakOdonto_, cmdSimpan_, cmdTutup_}) {
        b->setGeometry(px(left), px(200), px(1335), px(495));
        left += 1440;
    }
    cmdCetakOdonto_->setObjectName(QStringLiteral("cmdCetakOdonto"));
    cmdSimpan_->setObjectName(QStringLiteral("cmdSimpan"));
    cmdTutup_->setObjectName(QStringLiteral("cmdTutup"));
    connect(cmdCetakOdonto_, &QPushButton::clicked, this, [this] { cmdCetakOdonto_Click(); });
    connect(cmdSimpan_, &QPushButton::clicked, this, [this] { cmdSimpan_Click(); });
    connect(cmdTutup_, &QPushButton::clicked, this, [this] { cmdTutup_Click(); });
    for (QGroupBox* frame : {Frame1_, Frame3_})
        frame->setStyleSheet(QStringLiteral("QGroupBox { font-weight: bold; }"));
}

void frmDiagramOdonto::Form_Load() {
    const int windowWidth = px(14655) + 6;
    const int windowHeight = px(9690) - 30; // the client area under the title bar
    setFixedSize(windowWidth, windowHeight);
    if (QScreen* screen = QApplication::primaryScreen()) {
        const QRect s = screen->geometry();
        // The window is centred horizontally; vertically it is centred over the screen height less
        // px(1500).
        move((s.width() - windowWidth) / 2, (s.height() - px(1500) - windowHeight) / 2);
    }
    model_.ResetChart();
    dtpTglPeriksa_->setDate(QDate::currentDate());
    optAksi_[Normal]->setChecked(true);
    // setChecked emits toggled only when the state changes, so SelectedAction is also set directly
    // in case Normal was already checked.
    model_.SelectedAction = Normal;
}

QLineEdit& frmDiagramOdonto::field(const char* name) const {
    // The line edit is found by object name, so the name must be one that buildControls set;
    // Q_ASSERT checks this only in debug builds.
    auto* edit = findChild<QLineEdit*>(QString::fromLatin1(name));
    Q_ASSERT(edit);
    return *edit;
}

void frmDiagramOdonto::clearHeader() {
    // The list includes the three age boxes: they sit in the inner age frame, but findChild still
    // finds them.
    for (const char* name : {"txtNoPendaftaran", "txtNoCM", "txtNamaPasien", "txtSex", "txtJenisPasien",
                             "txtTglDaftar", "txtKls", "txtThn", "txtBln", "txtHr"})
        field(name).clear();
}

QString frmDiagramOdonto::LoadDataPasien(const QString& norec_apd, const QString& dokter, const QString& IdUser) {
    bool doctorOk = false, userOk = false;
    // Both ids must parse as integers; if either does not, the call returns the error after the
    // reset below.
    const qint64 doctor = dokter.trimmed().toInt(&doctorOk);
    const qint64 user = IdUser.trimmed().toInt(&userOk);
    // A former patient's header or chart must never stay under a new
    // request: whatever happens below, the window starts this visit empty.
    clearHeader();
    model_.ResetChart();
    txtKeterangan_->clear();
    visitKey_.clear();
    patientNocm_.clear();
    picDiagramOdondo_->update();
    // Validation runs after the reset, so even a refused request leaves the window empty.
    if (norec_apd.isEmpty() || dokter.isEmpty() || IdUser.isEmpty() || !doctorOk || !userOk)
        return QStringLiteral("Parameter tidak valid");
    // The ids are stored only for valid input; cmdSimpan_Click passes them to saveChart.
    doctorId_ = doctor;
    userId_ = user;

    const std::optional<VisitHeader> header = readVisitHeader(norec_apd);
    if (!header) return QStringLiteral("Data tidak ditemukan");
    // patientNocm_ stays empty when the visit is not found, and cmdCetakOdonto_Click then refuses
    // to print.
    visitKey_ = norec_apd;
    field("txtNoPendaftaran").setText(header->noregistrasi);
    field("txtNoCM").setText(header->nocm);
    patientNocm_ = header->nocm;
    field("txtNamaPasien").setText(header->namapasien);
    field("txtJenisPasien").setText(header->kelompokpasien);
    field("txtKls").setText(header->namakelas);
    field("txtSex").setText(header->jeniskelamin);
    field("txtTglDaftar").setText(header->tglregistrasi);
    field("txtThn").setText(header->thn);
    field("txtBln").setText(header->bln);
    field("txtHr").setText(header->hari);
    subLoadDetailCatatanOdonto();
    return {};
}

void frmDiagramOdonto::subLoadDetailCatatanOdonto() {
    if (patientNocm_.isEmpty()) return;
    // The chart is the latest one stored for this nocm, so it may come from an earlier visit.
    const std::optional<StoredChart> chart = readLatestChart(patientNocm_);
    if (!chart) return;
    // loading_ is set for exactly the replay of stored teeth through the model.
    loading_ = true;
    for (const StoredTooth& t : chart->teeth) model_.replayStored(t.tooth, t.flags);
    loading_ = false;
    // A null note becomes an empty text.
    txtKeterangan_->setText(chart->note.isNull() ? QString() : chart->note.toString());
    picDiagramOdondo_->update();
}

void frmDiagramOdonto::cmdSimpan_Click() {
    ChartHeader header;
    header.visitKey = visitKey_;
    header.userId = userId_;
    header.doctorId = doctorId_;
    header.note = txtKeterangan_->text();
    header.examined = dtpTglPeriksa_->date();
    SaveOutcome outcome;
    // Any std::exception from saveChart is reported as a failed save instead of escaping the click
    // handler.
    try {
        outcome = saveChart(header, model_, chartConnectionText());
    } catch (const std::exception& error) {
        outcome.kind = SaveOutcome::Kind::Failed;
        outcome.reason = QString::fromUtf8(error.what());
    }
    switch (outcome.kind) {
    case SaveOutcome::Kind::NoNote:
        messageBox(QStringLiteral("Keterangan Harus Diisi"), QStringLiteral(".:Warning"), Buttons::Ok,
                   Icon::Critical);
        txtKeterangan_->setFocus();
        break;
    case SaveOutcome::Kind::NoVisit:
        messageBox(QStringLiteral("Pasien Tak Ada!"), QStringLiteral("..:."), Buttons::Ok, Icon::Information);
        break;
    case SaveOutcome::Kind::NoConnection:
        messageBox(QStringLiteral("Koneksi ke database error, hubungi administrator !\n%1 (%2)")
                       .arg(outcome.reason)
                       .arg(-2147467259),
                   {}, Buttons::Ok, Icon::None);
        break;
    case SaveOutcome::Kind::Failed:
        messageBox(QStringLiteral("Penyimpanan data gagal\n") + outcome.reason, {}, Buttons::Ok, Icon::Critical);
        break;
    case SaveOutcome::Kind::Saved:
        // chartKey_ is kept on every successful save, but the message appears and printing is
        // enabled only when at least one tooth row was written.
        chartKey_ = outcome.chartKey;
        if (outcome.toothRows > 0) {
            messageBox(QStringLiteral("Penyimpanan data berhasil!"), {}, Buttons::Ok, Icon::Information);
            cmdCetakOdonto_->setEnabled(true);
        }
        break;
    }
}

QString frmDiagramOdonto::bitmapPath() {
    // This is a fixed file in the application folder: each capture overwrites it, and the preview
    // deletes it when it closes.
    return QDir(platform::desktop::appDir()).filePath(QStringLiteral("tempbitmap.bmp"));
}

bool frmDiagramOdonto::CaptureChart() {
    // The picture is painted from the widget itself (what a window lying over
    // it on the screen would hide is still there), 40 pixels after its left
    // edge, 10455 x 3495 twips.
    const QRect area(40, 0, px(10455), px(3495));
    const QPixmap picture = picDiagramOdondo_->grab(area);
    // Removing the old file first means a failed save leaves no older picture for the preview to
    // pick up.
    QFile::remove(bitmapPath());
    if (!picture.save(bitmapPath(), "BMP")) {
        qWarning().noquote() << "the chart picture cannot be written to" << bitmapPath();
        return false;
    }
    return true;
}

void frmDiagramOdonto::cmdCetakOdonto_Click() {
    try {
        if (!service::db::ConnectionIsOpen()) service::db::OpenConnection();
        // The query runs on patientNocm_ before the emptiness check; a missing patient or an empty
        // result ends with the message.
        const service::db::Recordset latest = service::db::OpenRecordset(latestNoteQuery(), {patientNocm_});
        if (patientNocm_.isEmpty() || latest.Eof()) {
            messageBox(QStringLiteral("Tidak ada data yang di tampilkan."), QStringLiteral("Informasi"),
                       Buttons::Ok, Icon::Information);
            return;
        }
        // Nothing is shown if the picture could not be written; CaptureChart has already logged
        // the reason.
        if (!CaptureChart()) return;
        PreviewTexts texts;
        texts.visitKey = visitKey_;
        // The key of the newest stored note decides whether the open preview is reused or loaded
        // again.
        texts.chartKey = latest.Fields("norec").toString();
        texts.nocm = patientNocm_;
        texts.tglDaftar = field("txtTglDaftar").text();
        texts.thn = field("txtThn").text();
        texts.kelas = field("txtKls").text();
        texts.jenisPasien = field("txtJenisPasien").text();
        frmCetakOdontoGram::instance().Tampilkan(texts, bitmapPath());
    } catch (const std::exception& error) {
        messageBox(QString::fromUtf8(error.what()), {}, Buttons::Ok, Icon::Critical);
    }
}

void frmDiagramOdonto::cmdTutup_Click() {
    close();
}

void frmDiagramOdonto::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        // F1 only writes the picture file; the user is not told whether that worked.
        CaptureChart();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmDiagramOdonto::closeEvent(QCloseEvent* event) {
    // Only this window clears instance_, so a newer registered instance is left in place.
    if (instance_ == this) instance_.clear();
    QWidget::closeEvent(event);
}

} // namespace dental
