#pragma once
// A small command interpreter over a JSON list read by the lenient reader:
// texts are output as they are, objects run their members as commands
// ("alert", "input", "switch", "set", "get", "if", "return"; any other key is
// written back as "<%KEY(...)%>").
#include "common/spare/JsonValue.h"
#include "common/spare/ScriptDialogs.h"

#include <QHash>
#include <QString>

namespace common::spare {

class cJSONScript {
public:
    // The boxes go to `dialogs` when given (it must outlive the script),
    // otherwise to Qt boxes.
    explicit cJSONScript(ScriptDialogs* dialogs = nullptr);

    // The outputs of the list's elements joined; a text that reads with errors
    // shows them in a "Parser Error" box and gives an empty text.
    QString Eval(const QString& sJSON);
    QString ExecCommand(const JsonValue& obj);

private:
    QString runMember(const QString& key, const JsonValue& value);
    QString run(const JsonValue& holder, const QString& name) { return ExecCommand(holder.member(name)); }

    QtScriptDialogs qtDialogs_;
    ScriptDialogs* dialogs_;
    int depth_ = 0;
    QHash<QString, QString> variables_;
};

} // namespace common::spare
