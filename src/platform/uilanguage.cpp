#include "uilanguage.h"

#include <QLocale>

namespace UiLanguage {

QString key(Language l)
{
    switch (l) {
    case Language::Czech:
        break;
    case Language::Slovak:
        return QStringLiteral("sk");
    case Language::English:
        return QStringLiteral("en");
    }
    return QStringLiteral("cs");
}

std::optional<Language> fromKey(QStringView key)
{
    if (key == u"cs")
        return Language::Czech;
    if (key == u"sk")
        return Language::Slovak;
    if (key == u"en")
        return Language::English;
    return std::nullopt;
}

Language fromSystem(const QStringList &uiLanguages)
{
    // Only the language wanted most: a Slovak desktop that would take English second is Slovak.
    if (uiLanguages.isEmpty())
        return Language::Czech;
    switch (QLocale(uiLanguages.first()).language()) {
    case QLocale::Slovak:
        return Language::Slovak;
    case QLocale::English:
        return Language::English;
    default:
        return Language::Czech;
    }
}

Language saved(bool fileRead, QStringView jazyk, const QStringList &uiLanguages)
{
    if (fileRead)
        return fromKey(jazyk).value_or(Language::Czech);
    return fromSystem(uiLanguages);
}

} // namespace UiLanguage
