#include "zorvan.h"

#include "board/board.h"
#include "board/namelanguage.h"
#include "modes/formulamode.h"
#include "sheet/sheetwindow.h"
#include "window/modetable.h"
#include "window/sheetlink.h"
#include "window/zoomcontrol.h"

// A change of the interface's language: the window is built anew in the new language and takes
// over the old one's state, as if the user had done again what they did.
//
//   Jazyk / Language ─► chooseInterfaceLanguage ─► Board::setInterfaceLanguage
//        ─► rebuildRequested ─► (main) rebuilt(): Carried ─► new Zorvan ─► load():
//              takeLookedUp (before the saved mode is entered), takeState (after)

void Zorvan::chooseInterfaceLanguage(UiLanguage::Language language)
{
    m_menu.checkInterfaceLanguage(m_board->interfaceLanguage()); // the click moved the mark
    m_savedLanguage = language;
    // The Slovak interface comes with the Slovak names; they stay a choice of their own.
    if (language == UiLanguage::Language::Slovak && !m_board->slovakNames())
        m_language->mnuLang_Click();
    m_board->setInterfaceLanguage(language); // the window asks to be built anew
}

std::unique_ptr<Zorvan> Zorvan::rebuilt() const
{
    Carried c;
    c.settings.opened = true;
    c.settings.values = currentValues();
    c.settings.hasBgr = true;
    c.settings.hasFontColor = true;
    c.language = m_board->interfaceLanguage();
    c.savedLanguage = m_savedLanguage;
    c.mode = activeMode();
    c.lookedUp = m_board->element.ProtonC;
    c.selected = m_board->selectedElement();
    if (isActive(ModeId::Mr))
        c.formula = panel<FormulaMode>().formula();
    std::unique_ptr<Zorvan> w(new Zorvan(&c, nullptr));
    w->move(pos());
    if (isVisible()) {
        w->show();
        if (m_zoom->isFullScreen())
            w->zoom().setFullScreen(true);
        // An open data sheet opens again, in the new language, where it was.
        if (const SheetWindow *sheet = m_sheetLink->sheet(); sheet && sheet->isVisible()) {
            w->m_sheetLink->open(sheet->element());
            if (SheetWindow *again = w->m_sheetLink->sheet())
                again->move(sheet->pos());
        }
    }
    return w;
}

bool Zorvan::testSaved() const
{
    return strStav == m_modeTable->key(ModeId::Pozice) || strStav == m_modeTable->key(ModeId::CT);
}

// A window built anew shows the element its panels showed; a test starts anew without one.
void Zorvan::takeLookedUp(const Carried &carried)
{
    Board &b = *m_board;
    if (carried.lookedUp > 0 && carried.lookedUp < b.cellCount() && !testSaved())
        PrvkyData::DataPrvku(b.edition(), carried.lookedUp, b.element);
}

void Zorvan::takeState(const Carried &carried)
{
    Board &b = *m_board;
    // A mode the file keeps no key of (the knowledge overview) is entered after the one it
    // keeps, as the user did.
    if (carried.mode && m_modeTable->key(*carried.mode).isEmpty())
        enterMode(*carried.mode);
    if (testSaved() || carried.selected >= b.cellCount())
        return;
    // The oxidation mode shows a selected element as a click does; the formula and the
    // properties keep it for the data sheet.
    if (isActive(ModeId::Ox) && carried.selected > 0)
        b.ZClick(carried.selected);
    else if (isActive(ModeId::Mr) || isActive(ModeId::Vl))
        b.setSelectedElement(carried.selected);
    if (isActive(ModeId::Mr) && carried.formula)
        panel<FormulaMode>().restore(*carried.formula);
}
