#pragma once
// Choosing a file to open on the workstation (a photo to attach, a file to
// upload). An interactive session shows a file dialog and waits for the
// operator; an unattended run (see MessageBox.h) writes the question to the
// diagnostic log and answers Cancel at once, so nothing hangs on a headless
// machine. Tests supply the operator's choice through a seam.
#include <QString>
#include <functional>

namespace platform::desktop {

// The path of an existing file the operator chose, or an empty text when the
// dialog was cancelled (always, unattended). `filter` is in QFileDialog's
// form ("Gambar (*.jpg *.png)"); `directory` the folder it opens in;
// `defaultSuffix` is added to a typed name without one ("txt").
QString openFileDialog(const QString& title = {}, const QString& directory = {}, const QString& filter = {},
                       const QString& defaultSuffix = {});

// Tests only: answers every openFileDialog call in place of the operator
// (an empty answer is Cancel). An empty function removes the seam.
using FileDialogAnswer =
    std::function<QString(const QString& title, const QString& directory, const QString& filter)>;
void setFileDialogAnswer(FileDialogAnswer answer);

} // namespace platform::desktop
