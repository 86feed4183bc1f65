#include "mainwin/zorvan.h"
#include "platform/fontwarmup.h"
#include "platform/qttranslation.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    FontWarmUp fonts;
    QApplication app(argc, argv);
    QtTranslation::installCzech(app);
    fonts.wait();
    Zorvan window;
    window.show();
    return app.exec();
}
