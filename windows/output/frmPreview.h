#pragma once

#include <QDialog>
#include <QPushButton>

namespace zorvik {

class DrawSurface;
class DrawingValues;

// The beam's geometry before computing: the bar, each span's rigidity and a
// dimension line with the span lengths. Shown modally.
class frmPreview : public QDialog {
    Q_OBJECT

public:
    explicit frmPreview(QWidget *parent = nullptr);

    void ReDrawAll(DrawSurface &surface);

    QPushButton *Command1;
    DrawingValues *ListValues; // every span, for a reader and the keyboard

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace zorvik
