#include "mainwin/zorvan.h"
#include "platform/fontwarmup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    FontWarmUp fonts;
    QApplication app(argc, argv);
    fonts.wait();
    Zorvan window;
    window.show();
    return app.exec();
}
