// The least that a Qt Widgets program must do to show what Mirvane shows at
// start-up: a frameless 366 x 202 window in the panel's grey with two line
// edits and a label where Mirvane has its fields and its result line. What
// Mirvane costs beyond this program is its own.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);

    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("Floor"));
    window.setFixedSize(366, 202);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0x42, 0x42, 0x42));
    window.setPalette(palette);
    window.setAutoFillBackground(true);

    QLineEdit inductance(&window);
    inductance.setGeometry(61, 40, 158, 24);
    QLineEdit capacitance(&window);
    capacitance.setGeometry(63, 90, 158, 24);
    QLabel result(&window);
    result.setGeometry(60, 142, 164, 25);

    window.show();
    inductance.setFocus();
    return QApplication::exec();
}
