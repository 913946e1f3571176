/*
 * Both helpers read the named column from the shared row of the moment, service::db::Rs1; they
 * differ only in the text a null gives.
 */
#include "departments/queueletters/LetterTexts.h"

#include "service/db/Koneksi.h"

namespace queueletters {

QString dash(const QString& column) {
    return service::db::Rs1.Text(column, QStringLiteral("-"));
}

QString plain(const QString& column) {
    return service::db::Rs1.Text(column);
}

} // namespace queueletters
