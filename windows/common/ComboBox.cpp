/*
 * An editable combo box whose meaning comes from its text. NamedEntry looks up the trimmed text as
 * an exact item text, and SelectNamedEntry selects that item. The labels are held by QPointer, so
 * a deleted label reads as an empty string.
 */
#include "ComboBox.h"

#include <QLabel>

namespace zorvik {

ComboBox::ComboBox(QWidget *parent)
    : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
}

int ComboBox::NamedEntry() const
{
    return findText(currentText().trimmed());
}

bool ComboBox::SelectNamedEntry()
{
    const int named = NamedEntry();
    if (named < 0)
        return false;
    setCurrentIndex(named);
    setEditText(itemText(named));
    return true;
}

void ComboBox::SetLabels(QLabel *before, QLabel *after)
{
    before_ = before;
    after_ = after;
}

QString ComboBox::LabelledName() const
{
    return before_ ? before_->text() : QString();
}

QString ComboBox::LabelledUnit() const
{
    return after_ ? after_->text() : QString();
}

} // namespace zorvik
