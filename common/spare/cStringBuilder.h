#pragma once
// A text buffer that grows in whole chunks, so that many appends cost a few
// allocations. Positions and lengths count characters; the room beyond the
// used text holds spaces.
#include <QString>
#include <cstdint>

namespace common::spare {

class cStringBuilder {
public:
    std::int32_t Length() const { return used_; }
    std::int32_t Capacity() const { return static_cast<std::int32_t>(buffer_.size()); }
    std::int32_t ChunkSize() const { return chunk_; }
    // A step below one character would never make room.
    void setChunkSize(std::int32_t iChunkSize);

    QString toString() const { return buffer_.left(used_); }
    void setTheString(const QString& sThis);
    void Clear();

    void Append(const QString& sThis);
    void AppendByVal(QString sThis) { Append(sThis); }
    void AppendNL(const QString& sThis);
    // Raises 9 when iIndex lies outside 0..Length.
    void Insert(std::int32_t iIndex, const QString& sThis);
    void InsertByVal(std::int32_t iIndex, QString sThis) { Insert(iIndex, sThis); }
    // Raises 9 when iIndex or iIndex + lLen lies beyond Length.
    void Remove(std::int32_t iIndex, std::int32_t lLen);
    // 1-based position of the first match at or after lStartIndex; compare 0
    // is exact, 1 ignores case; 0 when there is none.
    std::int32_t Find(const QString& sToFind, std::int32_t lStartIndex = 0, int compare = 0) const;
    void HeapMinimize();

private:
    void makeRoom(std::int32_t length);

    QString buffer_;
    std::int32_t used_ = 0;
    std::int32_t chunk_ = 8192;
};

} // namespace common::spare
