#pragma once

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <cstdint>

namespace zorvik {

class DrawSurface;
class DrawingValues;

// The bending-moment diagram of the computed beam, redrawn from the model on
// every paint.
class frmDrawM : public QWidget {
    Q_OBJECT

public:
    explicit frmDrawM(QWidget *parent = nullptr);

    void DrawM(DrawSurface &surface);
    // The diagram with its title at the window's current size, as copied.
    QImage Picture();

    QLabel *Label1;
    QPushButton *btnReturn;
    QPushButton *Command2;
    DrawingValues *ListValues; // every value drawn, for a reader and the keyboard

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void btnReturnClick();
    void Command2Click();
    void CopyToClipboard();

    std::int32_t lStep = 100; // sampling step of the curves, twips
};

} // namespace zorvik
