// The club emblem of the main window's left column: a roundel with a stylised model
// aircraft, drawn in code in colour and in grey, and the picture control that shows one
// of them in its frame and reports a click on it.
#pragma once

#include <QImage>
#include <QLabel>

namespace qm7 {

// The emblem on a picture of width by height pixels; grey gives it in shades of grey.
QImage DrawEmblem(int width, int height, bool grey);

class EmblemPicture : public QLabel {
    Q_OBJECT
public:
    EmblemPicture(QImage picture, QWidget* parent);

signals:
    // The left button was pressed and released over the picture.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

}  // namespace qm7
