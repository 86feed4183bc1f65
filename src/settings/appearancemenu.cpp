#include "appearancemenu.h"

#include "catalogue/tablelayout.h"
#include "mainwin/elementcell.h"
#include "mainwin/hover.h"
#include "mainwin/zorvan.h"
#include "modes/formulamode.h"
#include "platform/desktop.h"
#include "platform/look.h"
#include "quizzes/placementtest.h"
#include "settings/appearance.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// Sets only what differs, so an unchanged font costs no new layout.
void setFontIfDifferent(QWidget *wdg, const QFont &f)
{
    const QFont now = wdg->font();
    if (now.family() != f.family() || now.pointSizeF() != f.pointSizeF() || now.bold() != f.bold()
        || now.italic() != f.italic())
        wdg->setFont(f);
}

} // namespace

AppearanceMenu::AppearanceMenu(Zorvan &window)
    : QObject(&window)
    , w(window)
{
    const auto on = [this](QAction *a, void (AppearanceMenu::*handler)()) {
        connect(a, &QAction::triggered, this, handler);
    };
    on(w.mnuBarvyBgr, &AppearanceMenu::mnuBarvyBgr_Click);
    on(w.mnuBarvyClick, &AppearanceMenu::mnuBarvyClick_Click);
    on(w.mnuBarvyTemp, &AppearanceMenu::mnuBarvyTemp_Click);
    on(w.mnuBarvy, &AppearanceMenu::mnuBarvy_Click);
    on(w.mnuBarvaZn, &AppearanceMenu::mnuBarvaZn_Click);
    on(w.mnuBarvaP, &AppearanceMenu::mnuBarvaP_Click);
    on(w.mnuPismo, &AppearanceMenu::mnuPismo_Click);
}

std::optional<VbColor> AppearanceMenu::chooseColour(VbColor current)
{
    const auto custom
        = Appearance::customColours({w.Bgr, w.BgrS, w.BgrA, w.BgrT, w.FontColor, w.FontColorZn});
    return Desktop::instance().chooseColor(&w, current, custom);
}

void AppearanceMenu::mnuBarvyBgr_Click()
{
    // Every cell takes the colour, the selected one and those a mode painted included; after
    // a cancel they keep what they show.
    const std::optional<VbColor> chosen = chooseColour(w.BgrS);
    if (!chosen)
        return;
    w.BgrS = *chosen;
    for (int z = 1; z < TableLayout::CellCount; ++z)
        w.Z[z]->setBackground(w.BgrS);
    w.mr->applyKeypadBackground(); // also while the formula mode is not shown
}

void AppearanceMenu::mnuBarvyClick_Click()
{
    w.BgrA = Barva(w.BgrA); // the next selection paints with it
}

void AppearanceMenu::mnuBarvyTemp_Click()
{
    const VbColor chosen = Barva(w.BgrT);
    // The next hover or blink paints with it. Cells still lit in the old colour go out first:
    // the hover reset clears only cells in the colour in force, and would never reach them.
    if (chosen != w.BgrT)
        w.hover->PrubehClear();
    w.BgrT = chosen;
}

void AppearanceMenu::mnuBarvy_Click()
{
    w.Bgr = Barva(w.Bgr);
    // The check boxes of the placement test draw no background of their own: they show this.
    Look::setBackground(w.surface(), w.Bgr);
    for (int i = 1; i <= 8; ++i)
        Look::setBackground(w.Text[i], w.Bgr);
    Look::setBackground(w.Frame, w.Bgr);
}

void AppearanceMenu::mnuBarvaZn_Click()
{
    w.FontColorZn = Barva(w.FontColorZn);
    for (int z = 1; z < TableLayout::CellCount; ++z)
        w.Z[z]->setTextColor(w.FontColorZn);
    if (QLabel *testP = w.pozice->TestP)
        Look::setTextColor(testP, w.FontColorZn);
}

void AppearanceMenu::mnuBarvaP_Click()
{
    w.FontColor = Barva(w.FontColor);
    w.applyFontColor();
}

void AppearanceMenu::Pismo()
{
    const QString drawn = Look::face(w.Font); // "Arial" is drawn by its installed look-alike
    const auto chosen = Desktop::instance().chooseFont(
        &w, Appearance::fromSettings(drawn, w.Size, w.Bold, w.Italic));
    if (!chosen)
        return;
    // The look-alike chosen again keeps the name the settings gave, so the file still says
    // "Arial" where Liberation Sans draws it.
    if (!chosen->face.isEmpty() && chosen->face.compare(drawn, Qt::CaseInsensitive) != 0)
        w.Font = chosen->face;
    w.Size = chosen->size;
    w.Bold = Appearance::isBold(chosen->weight);
    w.Italic = chosen->italic;
}

void AppearanceMenu::mnuPismo_Click()
{
    Pismo();
    const QFont cell = w.cellFont();
    for (int z = 1; z < TableLayout::CellCount; ++z)
        setFontIfDifferent(w.Z[z], cell);
    if (QLabel *testP = w.pozice->TestP) {
        QFont big = cell;
        big.setPointSizeF(cell.pointSizeF() + 3);
        setFontIfDifferent(testP, big);
    }
}
