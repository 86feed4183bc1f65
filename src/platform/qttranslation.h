#pragma once

#include "platform/uilanguage.h"

class QCoreApplication;

// The translations the window speaks through. Czech, the language every text is written in,
// needs none of the program's own: only Qt's texts (the colour chooser, the standard buttons of
// message boxes, the text boxes' context menus) are put into Czech, whatever the user's locale.
// Slovak and English take the program's translation, compiled into it, and Qt's of the same
// language. Qt's translations come with Qt (Debian's qt6-translations-l10n); without them Qt's
// texts stay English, and nothing is said.
namespace QtTranslation {

// Installs Qt's Czech translation on the application, to be read at the first of Qt's texts;
// false when the translation is not installed.
bool installCzech(QCoreApplication &app);

// The interface in `language`, in place of what an earlier call installed: for Slovak and
// English the program's translation, read at once (the window is built in it next), and Qt's,
// read at its first text; for Czech as installCzech. False when the program's translation
// could not be read (the texts then stay Czech).
bool install(QCoreApplication &app, UiLanguage::Language language);
// The language install() put in force last; Czech before any call.
UiLanguage::Language current();
// Whether one of Qt's translations has been read: at the first of Qt's own texts, not before.
bool qtTextsLoaded();

} // namespace QtTranslation
