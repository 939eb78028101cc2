#pragma once

#include <QGroupBox>

namespace zorvik {

// A frame whose caption sits on its top line, near the left corner, as on
// the platform the windows were designed for. Qt's own group box draws the
// caption above the line, which then crosses what the frame holds.
class Frame : public QGroupBox {
public:
    explicit Frame(const QString &caption, QWidget *parent = nullptr);

    // The caption alone takes this colour; what the frame holds keeps its
    // own palette, so the style's cached pictures of it are shared.
    void SetCaptionColour(const QColor &colour);
    QColor CaptionColour() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor captionColour_; // invalid: the palette's text colour
};

} // namespace zorvik
