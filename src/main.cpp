#include "mainwin/zorvan.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Zorvan window;
    window.show();
    return app.exec();
}
