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

void ComboBox::SetLabels(QLabel *before, QLabel *after)
{
    before_ = before;
    after_ = after;
}

QString ComboBox::LabelledName() const
{
    const QString before = before_ ? before_->text() : QString();
    if (!after_)
        return before;
    return before + QLatin1Char(' ') + currentText().trimmed() + QLatin1Char(' ') + after_->text();
}

} // namespace zorvik
