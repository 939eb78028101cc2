#pragma once

#include <QGroupBox>

namespace zorvik {

// A frame whose caption sits on its top line, near the left corner, as on
// the platform the windows were designed for. Qt's own group box draws the
// caption above the line, which then crosses what the frame holds.
class Frame : public QGroupBox {
public:
    explicit Frame(const QString &caption, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace zorvik
