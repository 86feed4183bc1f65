#pragma once

// The language of the interface: Czech, in which every text is written, or Slovak or English
// from their translations. It is a choice of its own, beside the language of the national names.
//
//   key / fromKey   "cs", "sk", "en": the command line's --language and the settings line Jazyk
//   fromSystem      the first start follows the desktop: Slovak and English where the desktop
//                   speaks them, Czech everywhere else
//   saved           what a start takes from the settings file or, without one, the desktop;
//                   the command line's --language overrides it for the run

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

namespace UiLanguage {

enum class Language { Czech, Slovak, English };

QString key(Language l);
std::optional<Language> fromKey(QStringView key);
// From the desktop's interface languages, most wanted first (QLocale::uiLanguages()).
Language fromSystem(const QStringList &uiLanguages);
// The language a start keeps in the settings: the settings file's line Jazyk when a file was
// read (none is Czech), else, at the very first start, the desktop's.
Language saved(bool fileRead, QStringView jazyk, const QStringList &uiLanguages);

} // namespace UiLanguage
