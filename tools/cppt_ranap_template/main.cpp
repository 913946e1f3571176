// Writes crEmrCpptRanapFix.xml to the path given (or to standard output).
#include "tools/cppt_ranap_template/RanapTemplate.h"

#include <QFile>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char** argv) {
    // The template is built and UTF-8 encoded once, before either branch, so standard output and
    // the file receive the same bytes.
    const QByteArray xml = tools::ranapTemplateXml().toUtf8();
    if (argc < 2) {
        std::fwrite(xml.constData(), 1, size_t(xml.size()), stdout);
        return 0;
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any earlier file at that path as it was.
    QSaveFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(xml) != xml.size() || !file.commit()) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
