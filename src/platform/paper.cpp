#include "paper.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace {

struct Loaded
{
    std::unique_ptr<Paper> paper;
    bool tried = false;
};

Loaded &loaded()
{
    static Loaded l;
    return l;
}

constexpr const char *ModuleName = "zorvan_paper.so";

// Beside the program in the build tree; under ../lib/zorvan/ of it once installed.
QStringList places()
{
    const QString bin = QCoreApplication::applicationDirPath();
    return {bin + QLatin1Char('/') + QLatin1String(ModuleName),
        bin + QStringLiteral("/../lib/zorvan/") + QLatin1String(ModuleName)};
}

} // namespace

Paper *Paper::instance()
{
    Loaded &l = loaded();
    if (!l.paper && !l.tried) {
        l.tried = true;
        for (const QString &path : places()) {
            QLibrary module(path);
            using Entry = Paper *(*)();
            if (const auto entry = reinterpret_cast<Entry>(module.resolve("zorvan_paper"))) {
                l.paper.reset(entry()); // the module stays loaded for the session
                break;
            }
        }
    }
    return l.paper.get();
}

QString Paper::missing()
{
    return QDir::cleanPath(places().constLast());
}

void Paper::setInstance(Paper *paper)
{
    loaded().paper.reset(paper);
    loaded().tried = true;
}
