#include "ComboBox.h"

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

} // namespace zorvik
