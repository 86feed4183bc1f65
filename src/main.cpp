#include "platform/closesignals.h"
#include "platform/displaycheck.h"
#include "platform/fontwarmup.h"
#include "platform/qttranslation.h"
#include "platform/startoptions.h"
#include "window/zorvan.h"

#include <QApplication>
#include <QDir>
#include <QSessionManager>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>

int main(int argc, char *argv[])
{
    // The whole command line, Qt's own options passed over, is judged before a display is
    // opened: --help and --version answer without one, and a mistyped option is named.
    const QStringList arguments = StartOptions::arguments(argc, argv);
    const auto options = StartOptions::parse(arguments);
    if (options.action != StartOptions::Action::Run)
        return options.answer();
    if (const QString problem = DisplayCheck::problem(arguments); !problem.isEmpty()) {
        std::fputs(problem.toLocal8Bit().constData(), stderr);
        DisplayCheck::release();
        return 1;
    }
    // A file-size limit then fails a write, with its warning, instead of killing the program.
    std::signal(SIGXFSZ, SIG_IGN);
    FontWarmUp fonts;
    QApplication app(argc, argv);
    DisplayCheck::release();
    QGuiApplication::setDesktopFileName(QStringLiteral(ZORVAN_ID)); // the menu entry's name
    // Before the window reads Zorvan.ini.
    std::fputs(options.enterDirectory(StartOptions::homePath()).toLocal8Bit().constData(), stderr);
    QtTranslation::installCzech(app);
    fonts.wait();
    Zorvan::setStartLanguage(options.language);
    // The one window; a change of the interface's language replaces it by one built anew.
    std::unique_ptr<Zorvan> held = std::make_unique<Zorvan>();
    Zorvan *window = held.get();
    std::function<void(Zorvan *)> follow = [&](Zorvan *w) {
        QObject::connect(w, &Zorvan::rebuildRequested, w, [&, w] {
            std::unique_ptr<Zorvan> next = w->rebuilt();
            w->hide(); // the new one shows already, so the program goes on
            window = next.get();
            follow(window);
            held.release()->deleteLater(); // its menu item is still at work
            held = std::move(next);
        });
    };
    follow(window);
    // A shutdown, a closed terminal or Ctrl+C closes the window as its close box does, so the
    // settings are written; a dialog open at that moment ends with it. No one is there to
    // answer a message: a failed write goes to standard error and the program ends at once.
    CloseSignals closeSignals;
    QObject::connect(&closeSignals, &CloseSignals::closeRequested, &app, [&window] {
        window->setUnattended();
        window->close();
        QCoreApplication::quit();
    });
    // The session's end may come without a close: the settings are saved the same way, and
    // whatever closes the window after it (the session manager, the window manager at logout)
    // finds no one to answer either.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &app, [&window](QSessionManager &) {
        window->setUnattended();
        window->saveSettings();
    });
    // Told to quit with the window still open (the session manager's last word): saved too.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &app, [&window] {
        window->setUnattended();
        if (window->isVisible())
            window->close();
    });
    window->show();
    return app.exec();
}
