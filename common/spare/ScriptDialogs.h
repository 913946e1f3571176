#pragma once
// The boxes a script can raise. The default shows real Qt boxes in an
// interactive session; on the offscreen platform (or without a widget
// application) it logs the box and answers at once, an input box as cancelled.
#include <QString>

namespace common::spare {

class ScriptDialogs {
public:
    enum class Icon { Information, Warning };
    virtual ~ScriptDialogs() = default;
    virtual void message(const QString& text, const QString& title, Icon icon) = 0;
    // The text entered; empty when the box was cancelled.
    virtual QString input(const QString& prompt, const QString& title, const QString& defaultText) = 0;
};

class QtScriptDialogs : public ScriptDialogs {
public:
    void message(const QString& text, const QString& title, Icon icon) override;
    QString input(const QString& prompt, const QString& title, const QString& defaultText) override;
};

} // namespace common::spare
