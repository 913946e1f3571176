#pragma once
// Message boxes on the workstation. An interactive session shows a real modal
// box and waits for the operator; an unattended run (the "offscreen" Qt
// platform, or --unattended) writes the box's text to the diagnostic log and
// returns at once with the box's default answer, so nothing ever hangs on a
// headless machine or in a test.
#include <QString>
#include <functional>

namespace platform::desktop {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class Icon { None, Information, Warning, Critical, Question };
enum class Answer { Ok, Cancel, Yes, No, Retry };

// Shows `text` with `title` (the application's name when empty). Unattended,
// returns the first button of `buttons` (Ok, Yes or Retry).
Answer messageBox(const QString& text, const QString& title = {}, Buttons buttons = Buttons::Ok,
                  Icon icon = Icon::None);

// --unattended: never show a box, whatever the platform.
void setUnattended(bool on);
// Tests only: show real boxes even on the offscreen platform.
void setForceInteractive(bool on);
// True when boxes are logged instead of shown.
bool unattended();

// Called with every box before it is shown or logged (tests watch the boxes
// a component raised). An empty function removes the observer.
using MessageBoxObserver = std::function<void(const QString& text, const QString& title, Icon icon)>;
void setMessageBoxObserver(MessageBoxObserver observer);

} // namespace platform::desktop
