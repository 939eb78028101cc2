#pragma once

#include <QComboBox>
#include <QPointer>

class QLabel;

namespace zorvik {

// A combo box with a list whose text can also be typed. What it means is
// read from its text, whether picked or typed; typing adds no entry.
class ComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit ComboBox(QWidget *parent = nullptr);

    // The entry the text names, blanks around it ignored; -1 if none.
    int NamedEntry() const;
    // Selects the entry the text names and shows it without the blanks;
    // false, changing nothing, where the text names none.
    bool SelectNamedEntry();
    // Shows the selected entry's text again.
    void ShowSelectedEntry() { setEditText(itemText(currentIndex())); }

    // The labels that stand before and (if any) after the box; a screen
    // reader names the box by them.
    void SetLabels(QLabel *before, QLabel *after = nullptr);
    // The label before the box ("请问最左端是固结吗：", "第"): its name, without
    // the value, which a reader speaks anyway.
    QString LabelledName() const;
    // The label after it ("跨"), if any: what the value counts.
    QString LabelledUnit() const;

private:
    QPointer<QLabel> before_;
    QPointer<QLabel> after_;
};

} // namespace zorvik
