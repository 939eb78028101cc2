#pragma once

#include <functional>

class QImage;
class QString;
class QWidget;

namespace zorvik {

// Ctrl+C on the widget or any of its controls, and "复制" in its context
// menu, run `copy`.
void AddCopyCommand(QWidget *widget, std::function<void()> copy);

void CopyText(const QString &text);
// A picture and its text together: a report takes the picture, a
// spreadsheet the text.
void CopyPictureAndText(const QImage &picture, const QString &text);

} // namespace zorvik
