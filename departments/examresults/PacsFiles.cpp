// The PACS exchange files: one order file per item of an examination order,
// one result file for the findings of a service line. Each is one line of
// "|"-separated fields in the workstation's code page, ending CR LF, written
// whole into the staging folder and then copied into the folder the hospital
// database names for the PACS, under a temporary name renamed into place, so
// the PACS never reads half a file.
#include "departments/examresults/frmBridging.h"

#include "common/spare/AnsiCodePage.h"
#include "departments/report_window/CallOutcome.h"
#include "platform/desktop/Folders.h"
#include "service/db/Koneksi.h"
#include "service/settings/SavetoFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>

#include <cstdio>
#include <vector>

namespace {

const QString kWriter = QStringLiteral("frmBridging.kirimFilePacs");
constexpr int kOrderFolderId = 1223;
constexpr int kResultFolderId = 1224;

const QString kFoldersSql = QStringLiteral("SELECT * FROM settingdatafixed_m WHERE id IN (1223, 1224)");

// One row per item of the order (and per service line of the same order and
// product), in the items' service time.
const QString kOrderSql = QStringLiteral(R"sql(
SELECT so.noorder, to_char(op.tglpelayanan, 'YYYYMMDDHH24MISS') AS tglpelayanan,
       COALESCE(jp.namaexternal, 'DX') AS modality, pr.id AS prid, pr.namaproduk, so.objectpegawaiorderfk,
       pg.namalengkap AS namadokter, dp.namadepartemen, ps.namapasien, ps.nocm,
       to_char(ps.tgllahir, 'YYYYMMDD') AS tgllahir, jk.kodeexternal AS mf
FROM orderpelayanan_t op
JOIN produk_m pr ON pr.id = op.objectprodukfk
JOIN detailjenisproduk_m djp ON djp.id = pr.objectdetailjenisprodukfk
LEFT JOIN strukorder_t so ON so.norec = op.strukorderfk
LEFT JOIN pegawai_m pg ON pg.id = so.objectpegawaiorderfk
LEFT JOIN pasiendaftar_t pd ON pd.norec = so.noregistrasifk
LEFT JOIN pasien_m ps ON ps.id = pd.nocmfk
LEFT JOIN jeniskelamin_m jk ON jk.id = ps.objectjeniskelaminfk
LEFT JOIN jenisproduk_m jp ON jp.id = djp.objectjenisprodukfk
LEFT JOIN ruangan_m ru ON ru.id = so.objectruangantujuanfk
LEFT JOIN departemen_m dp ON dp.id = ru.objectdepartemenfk
LEFT JOIN pelayananpasien_t pp ON pp.strukorderfk = so.norec AND pp.produkfk = op.objectprodukfk
WHERE op.strukorderfk = $1
ORDER BY op.tglpelayanan, op.norec, pp.norec
)sql");

// One row per findings record of the service line.
const QString kResultSql = QStringLiteral(R"sql(
SELECT hr.tanggal, ps.nocm, pp.produkfk, hr.pegawaifk, pg.namalengkap AS namadokter, hr.keterangan
FROM hasilradiologi_t hr
JOIN pasiendaftar_t pd ON pd.norec = hr.noregristrasifk
JOIN pasien_m ps ON ps.id = pd.nocmfk
JOIN pelayananpasien_t pp ON pp.norec = hr.pelayananpasienfk
JOIN pegawai_m pg ON pg.id = hr.pegawaifk
WHERE hr.pelayananpasienfk = $1
ORDER BY hr.tanggal, hr.norec
)sql");

// A value as a field: null empty; a line break (CR LF, CR or LF) becomes "~",
// the store's own line-break mark, and a "|" a blank, so a value can neither
// split the line nor shift the fields after it.
QString field(const QVariant& value) {
    if (value.isNull()) return {};
    QString text = value.toString();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("~"));
    text.replace(u'\r', u'~');
    text.replace(u'\n', u'~');
    text.replace(u'|', u' ');
    return text;
}

QString timeField(const QVariant& value) {
    if (value.isNull()) return {};
    return value.toDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
}

// An accession number names a file, so it holds letters and digits only.
bool isAccessionNumber(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9]+$"));
    return pattern.match(text).hasMatch();
}

// A UID root: groups of digits, each followed by a dot ("1.2.840.").
bool isUidRoot(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^([0-9]+\\.)+$"));
    return pattern.match(text).hasMatch();
}

// A folder named in the database: letters, digits, blanks and the path's own
// separators only.
bool isFolderPath(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9 _./:\\\\-]+$"));
    return pattern.match(text).hasMatch() &&
           !text.split(QRegularExpression(QStringLiteral("[/\\\\]"))).contains("..");
}

QString orderLine(const service::db::Recordset& rs, const QString& accession, const QString& uidRoot) {
    const QString time = field(rs.Fields("tglpelayanan"));
    const QString modality = field(rs.Fields("modality"));
    const QString product = field(rs.Fields("prid"));
    const QString name = field(rs.Fields("namaproduk"));
    QStringList f(59);
    f[0] = accession;
    f[1] = time;
    f[2] = QStringLiteral("ANY");
    f[5] = modality;
    f[6] = time;
    f[7] = modality;
    f[8] = modality;
    f[10] = product;
    f[11] = name;
    f[13] = QStringLiteral("120");
    f[16] = product;
    f[17] = name;
    f[18] = name;
    f[22] = uidRoot + accession;
    f[25] = accession;
    f[26] = field(rs.Fields("objectpegawaiorderfk"));
    f[30] = field(rs.Fields("namadokter"));
    f[31] = field(rs.Fields("namadepartemen"));
    f[41] = field(rs.Fields("namapasien"));
    f[42] = field(rs.Fields("nocm"));
    f[45] = field(rs.Fields("tgllahir"));
    f[46] = field(rs.Fields("mf"));
    return f.join(u'|');
}

QString resultLine(const service::db::Recordset& rs, const QString& accession) {
    const QString time = timeField(rs.Fields("tanggal"));
    QStringList f(24);
    f[0] = accession;
    f[1] = time;
    f[2] = QStringLiteral("ANY");
    f[3] = accession;
    f[4] = field(rs.Fields("nocm"));
    f[5] = QStringLiteral("240");
    f[10] = field(rs.Fields("produkfk"));
    f[15] = field(rs.Fields("pegawaifk"));
    f[16] = field(rs.Fields("namadokter"));
    f[17] = time;
    f[22] = field(rs.Fields("keterangan"));
    return f.join(u'|');
}

// What went wrong, for the reply; empty when the step succeeded.
using Problem = QString;

// Writes the line, whole or not at all, into the staging folder.
Problem stage(const QString& path, const QString& line) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return QStringLiteral("File PACS tidak dapat ditulis: ") + path;
    file.write(common::spare::toAnsi(line) + "\r\n");
    if (!file.commit()) return QStringLiteral("File PACS tidak dapat ditulis: ") + path;
    return {};
}

// Copies a staged file into the PACS folder: first under a temporary name,
// then renamed over any earlier file of the same name.
Problem deliver(const QString& staged, const QString& folder) {
    if (!QFileInfo(folder).isDir()) return QStringLiteral("Folder PACS tidak ditemukan: ") + folder;
    const QString name = QFileInfo(staged).fileName();
    const QString target = QDir(folder).filePath(name);
    const QString partial = QDir(folder).filePath(QStringLiteral(".") + name + QStringLiteral(".part"));
    QFile::remove(partial);
    if (!QFile::copy(staged, partial)) return QStringLiteral("File PACS tidak dapat disalin ke ") + folder;
    if (std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(target).constData()) != 0) {
        QFile::remove(partial);
        return QStringLiteral("File PACS tidak dapat disalin ke ") + folder;
    }
    return {};
}

Problem stagingFolder(QString& folder) {
    folder = service::settings::ServiceSetting(
        QStringLiteral("PacsFolder"), QDir(platform::desktop::driveRoot()).filePath(QStringLiteral("pacs")));
    if (!QDir().mkpath(folder)) return QStringLiteral("Folder PACS tidak dapat dibuat: ") + folder;
    return {};
}

// One file: staged, then copied into `folder` (the setting `folderId`).
Problem writeFile(const QString& staging, const QString& fileName, const QString& line, const QString& folder,
                  int folderId) {
    const QString staged = QDir(staging).filePath(fileName);
    if (Problem problem = stage(staged, line); !problem.isEmpty()) return problem;
    if (folder.isEmpty())
        return QStringLiteral("Folder PACS belum diatur (settingdatafixed_m %1); file tersimpan di ")
                   .arg(folderId) +
               staging;
    if (!isFolderPath(folder)) return QStringLiteral("Folder PACS tidak valid: ") + folder;
    return deliver(staged, folder);
}

} // namespace

void frmBridging::kirimFilePacs(QString& mode, QString& norecKey, QString& accessionNo) {
    using service::db::Rs1;
    using service::db::Rs2;
    auto refuse = [](const QString& reason) { report_window::markNotDelivered(reason, kWriter); };

    service::db::SqlText = kFoldersSql;
    service::db::OpenRs1(service::db::SqlText);
    QString orderFolder, resultFolder;
    for (; !Rs1.Eof(); Rs1.MoveNext()) {
        const int id = Rs1.Fields("id").toInt();
        if (id == kOrderFolderId) orderFolder = Rs1.Text("nilaifield");
        if (id == kResultFolderId) resultFolder = Rs1.Text("nilaifield");
    }

    QString staging;
    if (mode == QLatin1String("order")) {
        const QString uidRoot = service::settings::ServiceSetting(QStringLiteral("PacsUidRoot"), {});
        if (!isUidRoot(uidRoot)) return refuse(QStringLiteral("PacsUidRoot belum diatur atau tidak valid"));
        service::db::SqlText = kOrderSql;
        service::db::OpenRs2(service::db::SqlText, {norecKey});
        if (Rs2.Eof()) return refuse(report_window::kNoData);
        // Every item's number first: one unusable number writes no file at all.
        std::vector<QString> accessions;
        for (int i = 0; !Rs2.Eof(); ++i, Rs2.MoveNext()) {
            const QString accession = Rs2.Text("noorder").right(10) + QString::number(i + 1);
            if (!isAccessionNumber(accession))
                return refuse(QStringLiteral("Nomor order tidak valid untuk PACS"));
            accessions.push_back(accession);
        }
        if (Problem problem = stagingFolder(staging); !problem.isEmpty()) return refuse(problem);
        Rs2.MoveFirst();
        for (const QString& accession : accessions) {
            const Problem problem =
                writeFile(staging, QStringLiteral("ORD") + accession + QStringLiteral(".txt"),
                          orderLine(Rs2, accession, uidRoot), orderFolder, kOrderFolderId);
            if (!problem.isEmpty()) return refuse(problem);
            Rs2.MoveNext();
        }
    } else {
        const QString accession = accessionNo.right(11);
        if (!isAccessionNumber(accession)) return refuse(QStringLiteral("Nomor akses tidak valid"));
        service::db::SqlText = kResultSql;
        service::db::OpenRs2(service::db::SqlText, {norecKey});
        if (Rs2.Eof()) return refuse(report_window::kNoData);
        if (Problem problem = stagingFolder(staging); !problem.isEmpty()) return refuse(problem);
        // Each findings record rewrites the one file; the last one read stays.
        for (; !Rs2.Eof(); Rs2.MoveNext()) {
            const Problem problem =
                writeFile(staging, QStringLiteral("RES") + accession + QStringLiteral(".txt"),
                          resultLine(Rs2, accession), resultFolder, kResultFolderId);
            if (!problem.isEmpty()) return refuse(problem);
        }
    }
    report_window::markDelivered();
}
