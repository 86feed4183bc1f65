#include "mainwin/zorvan.h"
#include "platform/fontwarmup.h"
#include "platform/qttranslation.h"
#include "platform/startoptions.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char *argv[])
{
    // --help and --version answer without a display; the other arguments are judged once Qt has
    // taken its own (-platform, …) out of argv.
    if (const auto early = StartOptions::parse(StartOptions::arguments(argc, argv));
        early.action == StartOptions::Action::Help || early.action == StartOptions::Action::Version)
        return early.answer();
    FontWarmUp fonts;
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(ZORVAN_ID)); // the menu entry's name
    const auto options = StartOptions::parse(QCoreApplication::arguments());
    if (options.action != StartOptions::Action::Run) {
        fonts.discard();
        return options.answer();
    }
    // Before the window reads Zorvan.ini.
    std::fputs(options.enterDirectory(QDir::homePath()).toLocal8Bit().constData(), stderr);
    QtTranslation::installCzech(app);
    fonts.wait();
    Zorvan window;
    window.show();
    return app.exec();
}
