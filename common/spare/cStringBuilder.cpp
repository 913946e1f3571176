/*
 * Holds text in buffer_, a QString padded with spaces, of which only the first used_ characters
 * count. makeRoom grows the buffer in whole steps of chunk_, so Append, Insert and setTheString
 * copy into room that is already there. Append, Insert and Remove shift characters inside the
 * buffer and move used_. Find searches only the used part and answers with 1-based positions.
 * HeapMinimize hands back whole chunks of spare room. Bad arguments raise ComError with this
 * source.
 */
#include "common/spare/cStringBuilder.h"

#include "common/error/ComError.h"

#include <algorithm>

namespace common::spare {

namespace {

const QString kSource = QStringLiteral("cStringBuilder");

[[noreturn]] void outOfRange() {
    throw ComError(kSubscriptRange, QStringLiteral("Subscript out of range"), kSource);
}

} // namespace

void cStringBuilder::setChunkSize(std::int32_t iChunkSize) {
    if (iChunkSize < 1)
        throw ComError(kInvalidCall, QStringLiteral("Invalid procedure call or argument"), kSource);
    chunk_ = iChunkSize;
}

// Grows by whole chunks until the buffer holds at least `length` characters, and never shrinks it.
// For example, capacity 0, chunk 8192 and length 10000 give 16384.
void cStringBuilder::makeRoom(std::int32_t length) {
    qsizetype capacity = buffer_.size();
    while (capacity < length)
        capacity += chunk_;
    if (capacity > buffer_.size()) buffer_.append(QString(capacity - buffer_.size(), u' '));
}

void cStringBuilder::setTheString(const QString& sThis) {
    // An empty text drops the buffer entirely, so capacity becomes 0. A non-empty text keeps the
    // capacity it already has.
    if (sThis.isEmpty()) {
        Clear();
        return;
    }
    makeRoom(static_cast<std::int32_t>(sThis.size()));
    std::copy(sThis.cbegin(), sThis.cend(), buffer_.begin());
    // Blanks what remains of a longer earlier text, so the room beyond used_ keeps holding spaces.
    std::fill(buffer_.begin() + sThis.size(), buffer_.end(), u' ');
    used_ = static_cast<std::int32_t>(sThis.size());
}

void cStringBuilder::Clear() {
    buffer_.clear();
    used_ = 0;
}

void cStringBuilder::Append(const QString& sThis) {
    const auto length = static_cast<std::int32_t>(sThis.size());
    makeRoom(used_ + length);
    std::copy(sThis.cbegin(), sThis.cend(), buffer_.begin() + used_);
    used_ += length;
}

void cStringBuilder::AppendNL(const QString& sThis) {
    Append(sThis);
    Append(QStringLiteral("\r\n"));
}

void cStringBuilder::Insert(std::int32_t iIndex, const QString& sThis) {
    if (iIndex < 0 || iIndex > used_) outOfRange();
    const auto length = static_cast<std::int32_t>(sThis.size());
    makeRoom(used_ + length);
    // The gap is taken only after makeRoom, because the append there may move the buffer.
    auto gap = buffer_.begin() + iIndex;
    // The ranges overlap and move right, so the copy must run from the back.
    std::copy_backward(gap, buffer_.begin() + used_, buffer_.begin() + used_ + length);
    std::copy(sThis.cbegin(), sThis.cend(), gap);
    used_ += length;
}

void cStringBuilder::Remove(std::int32_t iIndex, std::int32_t lLen) {
    // The sum is widened so that iIndex + lLen cannot overflow 32 bits before it is compared.
    if (iIndex < 0 || lLen < 0 || iIndex > used_ || qint64(iIndex) + lLen > used_) outOfRange();
    auto start = buffer_.begin() + iIndex;
    std::copy(start + lLen, buffer_.begin() + used_, start);
    // Blanks the tail that the shift left vacated.
    std::fill(buffer_.begin() + (used_ - lLen), buffer_.begin() + used_, u' ');
    used_ -= lLen;
}

std::int32_t cStringBuilder::Find(const QString& sToFind, std::int32_t lStartIndex, int compare) const {
    if (compare != 0 && compare != 1)
        throw ComError(kInvalidCall, QStringLiteral("Invalid procedure call or argument"), kSource);
    // lStartIndex is 1-based and anything below 1 counts as 1. For example, a start of 3 searches
    // from offset 2.
    const qsizetype from = std::max<qsizetype>(lStartIndex, 1) - 1;
    if (from >= used_) return 0;
    const QStringView used = QStringView(buffer_).left(used_);
    const qsizetype found =
        used.indexOf(sToFind, from, compare == 1 ? Qt::CaseInsensitive : Qt::CaseSensitive);
    return found < 0 ? 0 : static_cast<std::int32_t>(found + 1);
}

void cStringBuilder::HeapMinimize() {
    qsizetype capacity = buffer_.size();
    // Gives back chunks while more than one chunk is spare. With capacity 16384, used 100 and
    // chunk 8192, it keeps 8192, because 8092 spare is not more than a chunk.
    while (capacity - used_ > chunk_)
        capacity -= chunk_;
    buffer_.truncate(capacity);
    buffer_.squeeze();
}

} // namespace common::spare
