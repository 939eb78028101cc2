#include "ComboBox.h"

#include <QLineEdit>

namespace zorvik {

ComboBox::ComboBox(QWidget *parent)
    : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    connect(this, &QComboBox::activated, this, [this](int index) { listIndex_ = index; });
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { listIndex_ = -1; });
}

void ComboBox::SelectEntry(int index)
{
    setCurrentIndex(index);
    listIndex_ = index;
}

} // namespace zorvik
