#pragma once
// The service's JSON value: an object (members in insertion order) or an array
// (0-based, growing on demand) of tagged values, with its serialiser and parser.
// Every reply of the service is a JNode object written in the compact form:
//
//     common::json::JNode reply;
//     reply.Value("Status") = "Sedang Dicetak!!";
//     reply.Value("by") = "kasir";
//     QString text = reply.JSON();   // {"Status":"Sedang Dicetak!!","by":"kasir"}
//
// Misuse and malformed text raise common::ComError 5 (9 for an index outside
// an array in VarType); the node handles none of its errors itself.
#include "common/json/ObjectMap.h"
#include "common/json/Variant.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <variant>

namespace common::json {

class JNode {
public:
    // What indexing a node yields: reads through Value (get), assignment
    // writes through Value (let/set).
    class ValueRef {
    public:
        ValueRef(JNode& node, Variant id) : node_(node), id_(std::move(id)) {}
        operator Variant() const { return node_.getValue(id_); }
        Variant get() const { return node_.getValue(id_); }
        ValueRef& operator=(const Variant& rhs) {
            node_.setValue(id_, rhs);
            return *this;
        }
        ValueRef& operator=(const ValueRef& other) { return *this = other.get(); }

    private:
        JNode& node_;
        Variant id_;
    };

    JNode();

    std::int32_t count() const;
    bool Exists(const Variant& ID) const;
    QStringList keys() const;
    bool IsArray() const;
    bool IsObject() const;

    // Serialise; an empty Whitespace gives the compact form.
    QString JSON(const QString& Whitespace = {}, std::int16_t Level = 0);
    // Parse: the node becomes what RHS holds.
    void setJSON(const QString& RHS);

    ValueRef Value(const Variant& ID) { return ValueRef(*this, ID); }
    ValueRef operator[](const Variant& ID) { return ValueRef(*this, ID); }
    Variant getValue(const Variant& ID);
    void setValue(const Variant& ID, const Variant& RHS);

    std::int32_t VarType(const Variant& ID);
    void MakeArray();
    void MakeObject();
    void Remove(const QString& ID);

    // Parses one object or array of Text (positions 1-based, none read beyond
    // LenOfText) starting the search at Cursor; leaves Cursor on the closer.
    void JSONNested(const QString& Text, std::int32_t& Cursor, std::int32_t LenOfText);

private:
    using ArrayList = QList<Variant>;
    std::variant<std::monostate, ObjectMap, ArrayList> Content;

    QString OutBuffer;
    std::int32_t OutPos = 1;
    QString StrBuffer;
    std::int32_t StrPos = 1;
    QChar EscLow;
    QChar EscHigh;
    bool Indenting = false;
    QString Indent;

    ObjectMap* object() { return std::get_if<ObjectMap>(&Content); }
    const ObjectMap* object() const { return std::get_if<ObjectMap>(&Content); }
    ArrayList* array() { return std::get_if<ArrayList>(&Content); }
    const ArrayList* array() const { return std::get_if<ArrayList>(&Content); }

    // Value access: the slot ID names, made on demand (V1-V3).
    void takeKindFrom(const Variant& ID);
    Variant& slot(const Variant& ID);
    bool holds(const JNode* node) const;

    void OutClear();
    void OutAppend(const QString& t);
    void OutNewLine(int n);
    QString OutTake();
    void StrClear();
    void StrAppend(const QString& t);
    void StrAppend(QChar c) { StrAppend(QString(c)); }
    QString StrTake();

    QString ValueJSON(const Variant& v, std::int16_t level);
    QString quoted(const QString& text);

    // Parser helpers; they share the caller's Text, Cursor and LenOfText.
    struct Input {
        const QString& text;
        std::int32_t& cursor;
        std::int32_t end;
        bool pastEnd() const { return cursor > end; }
        QChar current() const { return text.at(cursor - 1); }
    };
    void SkipToColon(Input& in);
    QChar SkipToSeparator(Input& in, QChar closer);
    QString ParseString(Input& in);
    QChar ParseHexEscape(Input& in);
    double ParseNumber(Input& in);
    Variant ParseLiteral(Input& in);
};

} // namespace common::json
