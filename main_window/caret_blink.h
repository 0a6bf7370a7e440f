#pragma once

#include <QObject>

#include <chrono>

class QEvent;
class QTimer;
class QWidget;

// Lets the caret blink at the desktop's rate while the user works in the
// fields, and holds it steady once a pause has passed without input, as GTK
// does: an idle window then runs no timer at all. The rate is the
// application's, which is left as it was found.
class CaretBlink : public QObject
{
    Q_OBJECT

public:
    explicit CaretBlink(QObject *parent);
    ~CaretBlink() override;

    // Input into this field lets the caret blink again.
    void watch(QWidget *field);
    // How long the caret blinks after the latest input: 10 s, as in GTK.
    void setPause(std::chrono::milliseconds pause);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setBlinking(bool blinking);

    const int desktopFlashTime;
    QTimer *pauseTimer;
};
