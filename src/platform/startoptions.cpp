#include "startoptions.h"

#include "version.h"

#include <QDir>
#include <cstdio>

namespace {

// Qt's own options, taken with one dash or two: those followed by a value, and switches.
const char *const QtWithValue[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "geometry", "qwindowtitle", "title", "qwindowicon", "icon", "session",
    "display", "name", "visual", "style", "stylesheet"};
const char *const QtSwitches[]
    = {"reverse", "nograb", "dograb", "sync", "widgetcount", "testability"};

// How many arguments from `i` on are Qt's: 0, 1 or 2.
int qtOption(const QStringList &arguments, qsizetype i)
{
    QStringView a = arguments.at(i);
    if (a.startsWith(QLatin1String("--")))
        a = a.sliced(1);
    if (!a.startsWith(QLatin1Char('-')))
        return 0;
    a = a.sliced(1);
    for (const char *name : QtWithValue) {
        if (a == QLatin1String(name))
            return i + 1 < arguments.size() ? 2 : 1;
    }
    for (const char *name : QtSwitches) {
        if (a == QLatin1String(name))
            return 1;
    }
    for (const char *prefix : {"style=", "stylesheet=", "qmljsdebugger="}) {
        if (a.startsWith(QLatin1String(prefix)))
            return 1;
    }
    return 0;
}

} // namespace

StartOptions StartOptions::parse(const QStringList &arguments)
{
    StartOptions options;
    bool help = false;
    bool version = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        if (const int qt = qtOption(arguments, i)) {
            i += qt - 1;
            continue;
        }
        if (a == QLatin1String("--home")) {
            options.home = true;
        } else if (a == QLatin1String("--language") || a.startsWith(QLatin1String("--language="))) {
            // The value is the next argument or follows the equals sign.
            const bool joined = a.size() > 10;
            const QString value = joined   ? a.mid(11)
                : i + 1 < arguments.size() ? arguments.at(++i)
                                           : QString();
            if (const auto l = UiLanguage::fromKey(value))
                options.language = *l;
            else if (options.refused.isNull())
                options.refused = joined ? a : QStringLiteral("%1 %2").arg(a, value).trimmed();
        } else if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            help = true;
        } else if (a == QLatin1String("--version")) {
            version = true;
        } else if (options.refused.isNull()) {
            options.refused = a;
        }
    }
    if (help)
        options.action = Action::Help;
    else if (version)
        options.action = Action::Version;
    else if (!options.refused.isNull())
        options.action = Action::Refuse;
    return options;
}

QStringList StartOptions::arguments(int argc, char *argv[])
{
    QStringList list;
    for (int i = 0; i < argc; ++i)
        list.append(QString::fromLocal8Bit(argv[i]));
    return list;
}

QString StartOptions::answerText() const
{
    switch (action) {
    case Action::Run:
        break;
    case Action::Help:
        return QStringLiteral(
            "Použití: zorvan [--home] [--language cs|sk|en]\n"
            "Zorvan – interaktivní periodická tabulka pro výuku chemie.\n"
            "Nastavení (Zorvan.ini) a log testu (Zorvan.log) jsou v aktuální složce.\n"
            "\n"
            "  --home     nastavení a log v domovské složce (tak startuje položka nabídky)\n"
            "  --language cs|sk|en\n"
            "             jazyk rozhraní pro toto spuštění: čeština, slovenčina, angličtina\n"
            "  --help     vypíše tuto nápovědu\n"
            "  --version  vypíše verzi\n");
    case Action::Version:
        return QStringLiteral("Zorvan " ZORVAN_VERSION_STRING "\n");
    case Action::Refuse:
        return QStringLiteral("zorvan: neznámý argument „%1“ (zorvan --help vypíše nápovědu)\n")
            .arg(refused);
    }
    return {};
}

int StartOptions::exitCode() const
{
    return action == Action::Refuse ? 2 : 0;
}

int StartOptions::answer() const
{
    std::fputs(answerText().toLocal8Bit().constData(), action == Action::Refuse ? stderr : stdout);
    return exitCode();
}

QString StartOptions::homePath()
{
    // Not QDir::homePath(): for a missing HOME it answers "/", and Zorvan.ini would land in the
    // root folder.
    return qEnvironmentVariable("HOME");
}

QString StartOptions::enterDirectory(const QString &homePath) const
{
    if (!home)
        return {};
    if (homePath.isEmpty()) {
        return QStringLiteral("zorvan: domovská složka není známa (proměnná HOME není "
                              "nastavena), nastavení a log zůstávají v „%1“\n")
            .arg(QDir::currentPath());
    }
    if (QDir::setCurrent(homePath))
        return {};
    return QStringLiteral("zorvan: do domovské složky „%1“ nelze přejít, nastavení a log zůstávají "
                          "v „%2“\n")
        .arg(homePath, QDir::currentPath());
}
