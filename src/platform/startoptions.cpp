#include "startoptions.h"

#include "version.h"

#include <QDir>
#include <cstdio>

StartOptions StartOptions::parse(const QStringList &arguments)
{
    StartOptions options;
    bool help = false;
    bool version = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        if (a == QLatin1String("--home"))
            options.home = true;
        else if (a == QLatin1String("--help") || a == QLatin1String("-h"))
            help = true;
        else if (a == QLatin1String("--version"))
            version = true;
        else if (options.refused.isNull())
            options.refused = a;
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
            "Použití: zorvan [--home]\n"
            "Zorvan – interaktivní periodická tabulka pro výuku chemie.\n"
            "Nastavení (Zorvan.ini) a log testu (Zorvan.log) jsou v aktuální složce.\n"
            "\n"
            "  --home     nastavení a log v domovské složce (tak startuje položka nabídky)\n"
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

QString StartOptions::enterDirectory(const QString &homePath) const
{
    if (!home)
        return {};
    if (!homePath.isEmpty() && QDir::setCurrent(homePath))
        return {};
    return QStringLiteral("zorvan: do domovské složky „%1“ nelze přejít, nastavení a log zůstávají "
                          "v „%2“\n")
        .arg(homePath, QDir::currentPath());
}
