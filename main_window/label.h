#pragma once

#include <QLabel>

class QMouseEvent;

// A transparent label that keeps every mouse event over its rectangle, even
// where it shows nothing, so that the window behind it never sees them.
class Label : public QLabel
{
    Q_OBJECT

public:
    explicit Label(QWidget *parent);

signals:
    void clicked();
    void mouseMoved(short Button, short Shift, float X, float Y);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    bool leftPressed = false;
};
