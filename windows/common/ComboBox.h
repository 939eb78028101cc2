#pragma once

#include <QComboBox>

namespace zorvik {

// A combo box whose text can be typed. Typing leaves no entry selected:
// ListIndex() is -1 then, although Qt keeps its current index.
class ComboBox : public QComboBox {
public:
    explicit ComboBox(QWidget *parent = nullptr);

    int ListIndex() const { return listIndex_; }
    void SelectEntry(int index);

private:
    int listIndex_ = -1;
};

} // namespace zorvik
