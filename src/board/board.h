#pragma once

// The Board is what the panels share: the table and its shared controls, the colours and the
// cell font, the element last looked up and the form-level variables several procedures use.
// The window owns it and hands it as Board& to every panel and helper; nothing here knows a
// panel or the window.
//
//   surface        the client area in twips (Twips::toRect); every control is its child
//   Z[0…109]       the cells at their grid places; Z[0] is hidden and stands for "no element"
//   Z[110…118]     the rest of period 7 (Ds…Og), made when the 118-element table is first
//                  chosen and hidden again with the classic table; null until then
//   Perioda Skupina Popis1 Popis2   the period and group labels and the two row captions
//   Text[1…8] Frame   the names panel's value boxes and the box "Schránka" (Text(8)), which
//                  the symbol search and the formula mode use too
//   AboutBox       the ownership notice; its click is the window's (aboutBoxClicked)
//   Blank          a read-only box above the visible area that takes the focus whenever no
//                  visible control should show it
//   Dobre Spatne   the two tests' counters, made when a test first needs them
//   CT_Timer       the one timer: the hover blink, the liquid blink, the atom animation
//                  (made by the window)
//
// The state every part follows is kept here as values, each with its change signal: the active
// mode, the table's edition, the language of the national names, the group notation, the
// element selected, the zoom and the language of the interface. The menu's check marks and enabled
// flags follow these values; nothing reads the state back from a caption or a menu flag. A mode
// follows a change of edition by itself: it tears its panel down on editionChanging and enters
// again on editionChanged. A selection from code goes through ZClick(), which the window answers
// with its cell click frame.

#include "board/modeid.h"
#include "catalogue/edition.h"
#include "catalogue/elements.h"
#include "catalogue/groupnotation.h"
#include "catalogue/tablelayout.h"
#include "platform/uilanguage.h"
#include "platform/vbcolor.h"
#include "zoom/zoomrules.h"

#include <QFont>
#include <QList>
#include <QObject>
#include <QPoint>
#include <array>
#include <optional>

class ElementCell;
class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;
class SharedTimer;

class Board : public QObject
{
    Q_OBJECT
public:
    // Builds the table and the shared controls on `surface`.
    Board(QWidget *surface, QObject *parent);

    QWidget *surface() const { return m_surface; }
    // The window the controls lie in: the parent of message boxes and choosers.
    QWidget *window() const;

    // --- the table and the shared controls --------------------------------------------------
    std::array<ElementCell *, TableLayout::CellCount118> Z {};
    std::array<QLabel *, 8> Perioda {}; // 1…7
    std::array<QLabel *, 19> Skupina {}; // 1…18
    QLabel *Popis1 = nullptr;
    QLabel *Popis2 = nullptr;
    std::array<QLineEdit *, 9> Text {}; // 1…8
    QGroupBox *Frame = nullptr; // "Schránka", the clipboard box
    QLabel *AboutBox = nullptr; // the ownership notice at the lower right
    QLineEdit *Blank = nullptr;
    QLabel *Dobre = nullptr;
    QLabel *Spatne = nullptr;
    void createCounters(VbColor right, VbColor wrong);
    SharedTimer *CT_Timer = nullptr;

    // Controls that a FontColor setting colours; panels add theirs when they create them, and
    // are coloured at once unless they keep a colour of their own until FontColor is applied.
    void addFontColorControl(QWidget *w, bool colourNow = true);
    void applyFontColor();

    // --- the edition of the table ----------------------------------------------------------
    PrvkyData::Edition edition() const { return m_edition; }
    int elementCount() const { return PrvkyData::elementCount(m_edition); } // 109 or 118
    int cellCount() const { return TableLayout::cellCount(m_edition); } // Z(0) … Z(elementCount)
    // Switches the table: makes the cells 110…118 on the first switch to 118 (in the cell
    // font and the free colours), shows or hides them, and moves Z(0) and the ownership notice.
    // An element the new table lacks is no longer looked up nor selected. editionChanging
    // comes before any of it (the active mode tears its panel down), editionChanged after
    // (the names in force follow, the active mode enters again).
    void setEdition(PrvkyData::Edition edition);

    // --- colours and the cell font ----------------------------------------------------------
    VbColor Bgr = 0, BgrS = 0, BgrA = 0, BgrT = 0, FontColor = 0, FontColorZn = 0;
    // FontColor as start-up left it: the placement test's label Pocet takes this colour only,
    // also when the test is first entered after another colour was chosen.
    VbColor startFontColor = 0;
    QString Font;
    double Size = 10;
    bool Bold = false;
    bool Italic = false;
    // The cell font from Font, Size, Bold and Italic.
    QFont cellFont() const;

    // --- form-level variables ---------------------------------------------------------------
    PrvkyData::ElementInfo element; // the element last looked up (Lat, Eng, Ger, Ar, E, ProtonC)
    int T = 0; // the element a test question asks for; 0 = no question pending
    qint16 tmpTestZn = 0; // the element a test resumes with (or avoids); 0 or less = none
    qint16 nKlik = 0; // cell shown as selected by the names and configuration modes
    qint32 nPrubeh = 0; // cell (or label) last lit by hovering; 0 = none
    int nFaze = 0; // phase of the shared timer, 0…7
    // 1…elementCount(): national names in force, with blanks
    std::array<QString, TableLayout::CellCount118> NazevPrvku {};

    // The group labels take the captions of the notation, which becomes the one in force.
    void showGroupNotation(GroupNotation::Notation n);

    // --- the state as values -----------------------------------------------------------------
    // The active mode: set before a panel's entry runs, none once its teardown has run.
    std::optional<ModeId> activeMode() const { return m_activeMode; }
    bool isActive(ModeId id) const { return m_activeMode == id; }
    void setActiveMode(std::optional<ModeId> id);
    // The language of the national names: Slovak or Czech.
    bool slovakNames() const { return m_slovakNames; }
    void setSlovakNames(bool slovak);
    // The language of the interface, apart from that of the national names. The window
    // follows a change by building itself anew in the language (every text is made then).
    UiLanguage::Language interfaceLanguage() const { return m_interfaceLanguage; }
    void setInterfaceLanguage(UiLanguage::Language l);
    // The group notation in force (checked in the menu, saved, and deciding which cells a
    // group label lights); none when the settings file named none. Setting it leaves the
    // captions as they are: a missing settings file checks CAS over the design captions.
    std::optional<GroupNotation::Notation> groupNotation() const { return m_notation; }
    void setGroupNotation(std::optional<GroupNotation::Notation> n);
    // The element selected by the last click or ZClick, 0 for none (the empty cell).
    int selectedElement() const { return m_selected; }
    void setSelectedElement(int z);
    // The zoom the user chose (and the settings file keeps); the window applies what it
    // gives on the screen it lies on.
    ZoomChoice zoom() const { return m_zoom; }
    void setZoom(ZoomChoice zoom);

    // A click on the window's background: with no question pending, the lit and the selected
    // cell turn free; the focus goes to Blank.
    void backgroundClick();
    // Selects an element as a click on its cell does.
    void ZClick(int index) { Q_EMIT cellClicked(index); }
    // A test asks for element z (T = z), or none is pending (0); questionChanged follows.
    void setQuestion(int z);

Q_SIGNALS:
    void cellClicked(int index);
    void aboutBoxClicked();
    void activeModeChanged();
    void editionChanging(PrvkyData::Edition edition);
    void editionChanged(PrvkyData::Edition edition);
    void namesLanguageChanged(bool slovak);
    void interfaceLanguageChanged(UiLanguage::Language l);
    void groupNotationChanged();
    void selectionChanged(int z);
    void questionChanged(int z);
    // A right-click (or the menu key) on the cell of element z, at a point of the screen.
    void cellMenuRequested(int z, const QPoint &globalPos);
    void zoomChanged(ZoomChoice zoom);

private:
    void buildTable();
    void buildSharedControls();
    void fitClipboardText();

    ElementCell *makeCell(int z);

    QWidget *m_surface = nullptr;
    PrvkyData::Edition m_edition = PrvkyData::Edition::Classic109;
    std::optional<ModeId> m_activeMode;
    bool m_slovakNames = false;
    UiLanguage::Language m_interfaceLanguage = UiLanguage::Language::Czech;
    std::optional<GroupNotation::Notation> m_notation;
    int m_selected = 0;
    ZoomChoice m_zoom;
    QList<QWidget *> m_fontColorControls;
    double m_text8PointSize = 9;
};
