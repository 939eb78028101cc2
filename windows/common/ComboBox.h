#pragma once

#include <QComboBox>

namespace zorvik {

// A combo box with a list whose text can also be typed. What it means is
// read from its text, whether picked or typed; typing adds no entry.
class ComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit ComboBox(QWidget *parent = nullptr);

    // The entry the text names, blanks around it ignored; -1 if none.
    int NamedEntry() const;
};

} // namespace zorvik
