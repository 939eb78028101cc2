#pragma once

class QAbstractItemView;
class QLabel;
class QWidget;

namespace zorvik {

class ComboBox;

// Screen readers find every control by name: a box is named by the label
// beside it, a list by its heading, a window by its caption.

// Call once after the QApplication exists.
void InstallAccessibility();

// The box is read with the label's text, also after the label changes.
void NameAfterLabel(QWidget *box, QLabel *label);
// The combo box is named by the label before it; one after it is read as
// its unit ("第", the value, "跨").
void NameAfterLabels(ComboBox *box, QLabel *before, QLabel *after = nullptr);

// A screen reader hears a list's current item when the focus comes to the
// list. Qt tells of the current item only when it changes, so a reader
// otherwise hears just the list's name.
void AnnounceCurrentItemOnFocus(QAbstractItemView *view);

} // namespace zorvik
