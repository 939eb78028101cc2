#pragma once

class QLabel;
class QWidget;

namespace zorvik {

// Screen readers find every control by name: a box is named by the label
// beside it, a list by its heading, a window by its caption.

// Call once after the QApplication exists.
void InstallAccessibility();

// The box is read with the label's text, also after the label changes.
void NameAfterLabel(QWidget *box, QLabel *label);

} // namespace zorvik
