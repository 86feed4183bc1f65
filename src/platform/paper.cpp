#include "paper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace {

struct Loaded
{
    std::unique_ptr<Paper> paper;
    bool tried = false;
    QStringList failures; // each place tried, with the loader's reason where a file was there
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
                l.failures.clear();
                break;
            }
            // A module that is there but does not load (a library of Qt missing) says why.
            const QString place = QDir::toNativeSeparators(QDir::cleanPath(path));
            l.failures << (QFileInfo::exists(path)
                    ? QStringLiteral("%1 (%2)").arg(place, module.errorString())
                    : place);
        }
    }
    return l.paper.get();
}

QStringList Paper::missing()
{
    const QStringList &failures = loaded().failures;
    if (!failures.isEmpty())
        return failures;
    QStringList shown; // not looked for yet (or a test's own Paper): the places it would be
    for (const QString &path : places())
        shown << QDir::toNativeSeparators(QDir::cleanPath(path));
    return shown;
}

void Paper::setInstance(Paper *paper)
{
    loaded().paper.reset(paper);
    loaded().tried = true;
    loaded().failures.clear();
}

void Paper::lookAgain()
{
    Loaded &l = loaded();
    l.paper.reset();
    l.tried = false;
    l.failures.clear();
}
