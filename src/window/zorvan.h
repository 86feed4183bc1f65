#pragma once

// Zorvan is the main window, a frame: it composes the program and wires its parts together.
//
//   menu bar     Menu: mode items (Názvy prvků, Elektronová konfigurace, Ox. čísla, Mr,
//                Vlastnosti, Test ▸), Nastavení ▸, the language switch and O autorovi
//   Board        what the panels share: the table with its labels and shared controls on the
//                surface, the colours and cell font, the element last looked up, the
//                form-level variables, the one timer CT_Timer, and the state as values (the
//                active mode, the edition, the names language, the group notation, the
//                selection)
//   ModeTable    one row per mode: its panel (a Mode), its menu item, the item disabled along
//                with it, its key in the settings file; entering and ending modes
//   helpers      Hover, Keyboard, NameLanguage, AppearanceMenu, ZoomControl: each takes the
//                Board, and whatever one needs of another is connected here
//   settings     BoardSettings maps Zorvan.ini to the Board; the window adds its own keys
//   language     the interface's language is read with the settings, before any text is made;
//                a language chosen later is put in force by building the window anew from
//                this one's state (rebuilt()), which whoever holds the window does on
//                rebuildRequested
//
// The menu's check marks and enabled flags follow the Board's values through its signals.
// Every selection, from a click or from code, goes through ZClick(), which looks the element
// up into the board and then runs the branches of the active mode in a fixed order.
// Nothing but main.cpp and the tests includes this header.

#include "board/board.h"
#include "board/mode.h"
#include "catalogue/edition.h"
#include "catalogue/groupnotation.h"
#include "modes/formula.h"
#include "platform/uilanguage.h"
#include "settings/settingsfile.h"
#include "window/menu.h"
#include "window/modetable.h"

#include <QMainWindow>
#include <memory>
#include <optional>

class AppearanceMenu;
class Hover;
class Keyboard;
class NameLanguage;
class QAction;
class SheetLink;
class ZoomControl;

class Zorvan : public QMainWindow
{
    Q_OBJECT
public:
    explicit Zorvan(QWidget *parent = nullptr);
    ~Zorvan() override;

    // The command line's --language: the interface's language of every window built from now
    // on, whatever the settings file says; the file keeps its own.
    static void setStartLanguage(std::optional<UiLanguage::Language> language);
    // The language the settings file keeps (written as "Jazyk" at closing); the one in force is
    // the Board's.
    UiLanguage::Language savedLanguage() const { return m_savedLanguage; }
    // "Jazyk / Language": the language in force and kept; the window asks to be built anew.
    void chooseInterfaceLanguage(UiLanguage::Language language);
    // A new window in the language now in force with this one's state: the settings of the
    // session, the mode, the element looked up and selected, a formula being built, full
    // screen, its place, an open data sheet. A test series starts anew. Shown when this one is.
    std::unique_ptr<Zorvan> rebuilt() const;

    static QString caption(); // "Zorvan   verze 1.00"

    Board &board() const { return *m_board; }
    const Menu &menu() const { return m_menu; }
    template <typename Panel> Panel &panel() const
    {
        return *static_cast<Panel *>(modes().panel(Panel::Id));
    }
    Hover &hover() const { return *m_hover; }
    Keyboard &keyboard() const { return *m_keyboard; }
    NameLanguage &language() const { return *m_language; }
    AppearanceMenu &appearance() const { return *m_appearance; }
    ZoomControl &zoom() const { return *m_zoom; }

    QString strStav; // mode key read at start-up and written at closing
    QString strLang; // "cz" or "sk"

    const ModeTable &modes() const { return *m_modeTable; }
    QAction *modeAction(ModeId id) const { return m_modeTable->action(id); }
    bool isActive(ModeId id) const { return m_board->isActive(id); }
    std::optional<ModeId> activeMode() const { return m_board->activeMode(); }

    // The common entry frame: the hour-of-truth guard, teardown of every other active mode,
    // the menu items disabled, then the mode's own entry.
    void enterMode(ModeId id) { m_modeTable->enter(id); }
    // A mode's teardown (KonecNazvy … KonecCT), then its menu items enabled again.
    void endMode(ModeId id) { m_modeTable->end(id); }

    // The one cell click handler; code selects an element by calling it with the index.
    void ZClick(int index);
    // A click on the window's background.
    void Form_Click();
    // The About dialog, modal, made anew for each showing (AboutBox and mnuAutor).
    void AboutBox_Click();

    // "Tabulka 118 prvků (IUPAC 2024)": switches the table at once; the active mode is entered
    // anew with it, and the selected element stays selected when both tables have it.
    void setEdition(PrvkyData::Edition edition);

    // The notation whose menu item carries the check mark: "CAS", "IUPAC", "IUPAC_old" or empty.

    // Closing steps 1 to 4: the active mode, the notation and the language, then Zorvan.ini.
    // Also what the desktop session's end asks for while the window stays.
    void saveSettings();
    // From now on the window closes, or saves, with no one to answer it: a signal or the
    // session's end. Nothing modal may hold up a logout or shutdown, so a settings file that
    // cannot be written is told on standard error instead of in a message box.
    void setUnattended() { m_unattended = true; }

Q_SIGNALS:
    // The interface's language changed: the window wants to be replaced by rebuilt().
    void rebuildRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // What a window built anew takes over from the one it replaces.
    struct Carried
    {
        SettingsFile::ReadResult settings;
        UiLanguage::Language language = UiLanguage::Language::Czech;
        UiLanguage::Language savedLanguage = UiLanguage::Language::Czech;
        std::optional<ModeId> mode; // the active one, also one the settings keep no key of
        int lookedUp = 0; // the element the panels show
        int selected = 0;
        std::optional<Formula> formula;
    };
    Zorvan(const Carried *carried, QWidget *parent);
    // The settings as closing would write them.
    SettingsFile::Values currentValues() const;

    void buildModes();
    // The language item follows the Board's value.
    void showLanguageItems();
    void connectMenu();
    void load(const SettingsFile::ReadResult &settings, const Carried *carried);
    // A window built anew (languageswitch.cpp): the element shown, then the mode and selection.
    bool testSaved() const;
    void takeLookedUp(const Carried &carried);
    void takeState(const Carried &carried);
    void writeSettingsFile();
    // The group labels take the captions of the notation, and its item alone carries the
    // check mark (the menu and the settings file).
    void showGroupNotation(GroupNotation::Notation n);

    Menu m_menu;
    Board *m_board = nullptr;
    ModeTable *m_modeTable = nullptr;
    Hover *m_hover = nullptr;
    Keyboard *m_keyboard = nullptr;
    NameLanguage *m_language = nullptr;
    AppearanceMenu *m_appearance = nullptr;
    ZoomControl *m_zoom = nullptr;
    SheetLink *m_sheetLink = nullptr;
    PrvkyData::Edition m_startEdition = PrvkyData::Edition::Classic109; // from Zorvan.ini
    bool m_pressOnSurface = false;
    bool m_awayInAbout = false; // the window was left for the About dialog
    bool m_unattended = false; // see setUnattended()
    UiLanguage::Language m_savedLanguage = UiLanguage::Language::Czech;
};
