#include "qttranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace QtTranslation {

bool installCzech(QCoreApplication &app)
{
    auto *translator = new QTranslator(&app);
    // The file is mapped into memory, not read: a fraction of a millisecond.
    if (!translator->load(
            QStringLiteral("qtbase_cs"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

} // namespace QtTranslation
