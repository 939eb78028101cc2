#pragma once

#include <QDialog>
#include <QPushButton>

namespace zorvik {

class DrawSurface;

// The beam's geometry before computing: the bar, each span's rigidity and a
// dimension line with the span lengths. Shown modally.
class frmPreview : public QDialog {
    Q_OBJECT

public:
    explicit frmPreview(QWidget *parent = nullptr);

    void ReDrawAll(DrawSurface &surface);

    QPushButton *Command1;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace zorvik
