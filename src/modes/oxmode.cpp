#include "oxmode.h"

#include "artwork/artwork.h"
#include "board/board.h"
#include "board/elementcell.h"
#include "catalogue/tablelayout.h"
#include "modes/oxidationtable.h"
#include "platform/look.h"
#include "platform/twips.h"

#include <QLabel>
#include <QPushButton>

OxMode::OxMode(Board &board)
    : Mode(board, ModeId::Ox)
{ }

void OxMode::createPanel()
{
    QWidget *s = b.surface();
    const QFont buttonFont = Look::font(QStringLiteral("Arial"), 9);
    const QCursor cursor = Artwork::cellCursor();
    for (int k = 0; k < OxidationTable::ButtonCount; ++k) {
        // Every 450 twips, with one more gap of 100 where 0 would stand.
        const int left = 1300 + 450 * k + (k >= 4 ? 100 : 0);
        auto *button = new QPushButton(OxidationTable::buttonCaption(k), s);
        button->setObjectName(QStringLiteral("Ox%1").arg(k));
        button->setAccessibleName(OxidationTable::spokenButton(k));
        button->setGeometry(Twips::toRect(left, 350, 380, 300));
        button->setFont(buttonFont);
        button->setCursor(cursor);
        button->setFocusPolicy(Qt::NoFocus); // the arrow keys stay with the table
        Look::setButtonColor(button, OxidationTable::buttonColor(k));
        button->hide();
        connect(button, &QPushButton::clicked, this, [this, k] { Ox_Click(k); });
        ui.Ox[k] = button;
    }

    ui.lblOx = new QLabel(s);
    ui.lblOx->setObjectName(QStringLiteral("lblOx"));
    ui.lblOx->setGeometry(Twips::toRect(2700, 1000, 2000, 250));
    ui.lblOx->setFont(Look::font(QStringLiteral("Arial"), 9.6, true));
    ui.lblOx->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ui.lblOx->setToolTip(tr(" v závorce neběžná oxidační čísla "));
    ui.lblOx->setAttribute(Qt::WA_NoMousePropagation);
    ui.lblOx->hide();
}

void OxMode::enter()
{
    if (!ui.lblOx)
        createPanel();
    for (QPushButton *button : ui.Ox)
        button->show();
    ui.lblOx->clear(); // empty until the first click
    ui.lblOx->show();
}

void OxMode::teardown()
{
    if (!ui.lblOx)
        return;
    for (QPushButton *button : ui.Ox)
        button->hide();
    ui.lblOx->hide();
    for (int z = 1; z < b.cellCount(); ++z)
        if (b.Z[z]->background() != b.BgrS)
            b.Z[z]->setBackground(b.BgrS);
}

void OxMode::Ox_Click(int k)
{
    for (int z = 0; z < b.cellCount(); ++z)
        b.Z[z]->setBackground(b.BgrS);
    const VbColor colour = OxidationTable::buttonColor(k);
    for (int n : OxidationTable::OxPrvky(b.edition(), k, OxNebezne))
        b.Z[n]->setBackground(colour); // 0 stands for no element and paints the hidden cell
    ui.lblOx->clear();
}

// The mode enters the new table bare, so the cell it showed as selected (in BgrA) is clicked
// again there when the new table has it.
void OxMode::editionChanging()
{
    const int z = b.element.ProtonC;
    m_reselect
        = b.isActive(Id) && z > 0 && z < b.cellCount() && b.Z[size_t(z)]->background() == b.BgrA
        ? z
        : 0;
    Mode::editionChanging();
}

void OxMode::editionChanged()
{
    Mode::editionChanged();
    const int z = m_reselect;
    m_reselect = 0;
    if (z > 0 && z < b.cellCount())
        b.ZClick(z);
}

bool OxMode::cellClick(int n, const QString &)
{
    if (!ui.lblOx || !b.isActive(ModeId::Ox))
        return true;
    for (int z = 0; z < b.cellCount(); ++z)
        if (b.Z[z]->background() != b.BgrS)
            b.Z[z]->setBackground(b.BgrS);
    b.Z[n]->setBackground(b.BgrA);
    ui.lblOx->setText(OxidationTable::lblOxCaption(b.edition(), n));
    return true;
}
