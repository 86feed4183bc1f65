#pragma once

class QCoreApplication;

// Qt's own texts (the colour chooser, the standard buttons of message boxes, the text boxes'
// context menus) in Czech, whatever the user's locale: the whole window speaks Czech. The
// translation comes with Qt (Debian's qt6-translations-l10n); without it Qt's texts stay
// English, and nothing is said.
namespace QtTranslation {

// Installs Qt's Czech translation on the application, to be read at the first of Qt's texts;
// false when the translation is not installed.
bool installCzech(QCoreApplication &app);

} // namespace QtTranslation
