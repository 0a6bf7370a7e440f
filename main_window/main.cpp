#include "main_window/close_requests.h"
#include "main_window/mirvane.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon.png")));

    Mirvane window;
    CloseRequests closeRequests;
    QObject::connect(&closeRequests, &CloseRequests::closeRequested, &window, &QWidget::close);
    window.Load();
    return QApplication::exec();
}
