#pragma once

#include <functional>

class QImage;
class QString;
class QWidget;

namespace zorvik {

// Ctrl+C on the widget or any of its controls, and "复制" in its context
// menu, run `copy`; Ctrl+V and "粘贴", `paste`. They take the keys from a
// text box inside, too.
void AddCopyCommand(QWidget *widget, std::function<void()> copy);
void AddPasteCommand(QWidget *widget, std::function<void()> paste);

void CopyText(const QString &text);
QString ClipboardText();
// A picture and its text together: a report takes the picture, a
// spreadsheet the text.
void CopyPictureAndText(const QImage &picture, const QString &text);

} // namespace zorvik
