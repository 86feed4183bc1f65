#include "appearancemenu.h"

#include "board/board.h"
#include "board/elementcell.h"
#include "catalogue/tablelayout.h"
#include "platform/desktop.h"
#include "platform/look.h"
#include "settings/appearance.h"

#include <QGroupBox>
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

AppearanceMenu::AppearanceMenu(Board &board)
    : QObject(&board)
    , b(board)
{ }

std::optional<VbColor> AppearanceMenu::chooseColour(VbColor current)
{
    const auto custom
        = Appearance::customColours({b.Bgr, b.BgrS, b.BgrA, b.BgrT, b.FontColor, b.FontColorZn});
    return Desktop::instance().chooseColor(b.window(), current, custom);
}

void AppearanceMenu::mnuBarvyBgr_Click()
{
    // Every cell takes the colour, the selected one and those a mode painted included; after
    // a cancel they keep what they show.
    const std::optional<VbColor> chosen = chooseColour(b.BgrS);
    if (!chosen)
        return;
    b.BgrS = *chosen;
    for (int z = 1; z < b.cellCount(); ++z)
        b.Z[z]->setBackground(b.BgrS);
    Q_EMIT cellBackgroundChosen(); // the keypad, also while the formula mode is not shown
}

void AppearanceMenu::mnuBarvyClick_Click()
{
    b.BgrA = Barva(b.BgrA); // the next selection paints with it
}

void AppearanceMenu::mnuBarvyTemp_Click()
{
    const VbColor chosen = Barva(b.BgrT);
    // The next hover or blink paints with it. Cells still lit in the old colour go out first:
    // the hover reset clears only cells in the colour in force, and would never reach them.
    if (chosen != b.BgrT)
        Q_EMIT hoverColourChanging();
    b.BgrT = chosen;
}

void AppearanceMenu::mnuBarvy_Click()
{
    b.Bgr = Barva(b.Bgr);
    // The check boxes of the placement test draw no background of their own: they show this.
    Look::setBackground(b.surface(), b.Bgr);
    for (int i = 1; i <= 8; ++i)
        Look::setBackground(b.Text[i], b.Bgr);
    Look::setBackground(b.Frame, b.Bgr);
}

void AppearanceMenu::mnuBarvaZn_Click()
{
    b.FontColorZn = Barva(b.FontColorZn);
    for (int z = 1; z < b.cellCount(); ++z)
        b.Z[z]->setTextColor(b.FontColorZn);
    Q_EMIT symbolColourChosen();
}

void AppearanceMenu::mnuBarvaP_Click()
{
    b.FontColor = Barva(b.FontColor);
    b.applyFontColor();
}

void AppearanceMenu::Pismo()
{
    const QString drawn = Look::face(b.Font); // "Arial" is drawn by its installed look-alike
    const auto chosen = Desktop::instance().chooseFont(
        b.window(), Appearance::fromSettings(drawn, b.Size, b.Bold, b.Italic));
    if (!chosen)
        return;
    // The look-alike chosen again keeps the name the settings gave, so the file still says
    // "Arial" where Liberation Sans draws it.
    if (!chosen->face.isEmpty() && chosen->face.compare(drawn, Qt::CaseInsensitive) != 0)
        b.Font = chosen->face;
    b.Size = chosen->size;
    b.Bold = Appearance::isBold(chosen->weight);
    b.Italic = chosen->italic;
}

void AppearanceMenu::mnuPismo_Click()
{
    Pismo();
    const QFont cell = b.cellFont();
    for (int z = 1; z < b.cellCount(); ++z)
        setFontIfDifferent(b.Z[z], cell);
    Q_EMIT cellFontChosen();
}
