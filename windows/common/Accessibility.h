#pragma once

class QAbstractItemView;
class QLabel;
class QString;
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

// A text as a reader should hear it: a blank between a colon (":" or "：")
// and a sign that follows it. espeak-ng, Debian's voice, drops a minus sign
// straight after a colon ("结点 5:-1.5" is "five colon one point five") and
// reads it after a blank. What is shown keeps its own form.
QString Spoken(QString text);

// A screen reader hears a list's current item when the focus comes to the
// list. Qt tells of the current item only when it changes, so a reader
// otherwise hears just the list's name.
void AnnounceCurrentItemOnFocus(QAbstractItemView *view);

} // namespace zorvik
