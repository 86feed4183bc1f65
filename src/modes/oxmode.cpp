#include "oxmode.h"

#include "artwork/artwork.h"
#include "catalogue/spokennames.h"
#include "catalogue/tablelayout.h"
#include "mainwin/elementcell.h"
#include "mainwin/zorvan.h"
#include "modes/oxidationtable.h"
#include "platform/look.h"
#include "platform/twips.h"

#include <QLabel>
#include <QPushButton>

OxMode::OxMode(Zorvan &window)
    : Mode(window, ModeId::Ox)
{ }

void OxMode::createPanel()
{
    QWidget *s = w.surface();
    const QFont buttonFont = Look::font(QStringLiteral("Arial"), 9);
    const QCursor cursor = Artwork::cellCursor();
    for (int k = 0; k < OxidationTable::ButtonCount; ++k) {
        // Every 450 twips, with one more gap of 100 where 0 would stand.
        const int left = 1300 + 450 * k + (k >= 4 ? 100 : 0);
        auto *b = new QPushButton(OxidationTable::buttonCaption(k), s);
        b->setObjectName(QStringLiteral("Ox%1").arg(k));
        b->setAccessibleName(SpokenNames::oxidationButton(k));
        b->setGeometry(Twips::toRect(left, 350, 380, 300));
        b->setFont(buttonFont);
        b->setCursor(cursor);
        b->setFocusPolicy(Qt::NoFocus); // the arrow keys stay with the table
        Look::setButtonColor(b, OxidationTable::buttonColor(k));
        b->hide();
        connect(b, &QPushButton::clicked, this, [this, k] { Ox_Click(k); });
        Ox[k] = b;
    }

    lblOx = new QLabel(s);
    lblOx->setObjectName(QStringLiteral("lblOx"));
    lblOx->setGeometry(Twips::toRect(2700, 1000, 2000, 250));
    lblOx->setFont(Look::font(QStringLiteral("Arial"), 9.6, true));
    lblOx->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblOx->setToolTip(QStringLiteral(" v závorce neběžná oxidační čísla "));
    lblOx->setAttribute(Qt::WA_NoMousePropagation);
    lblOx->hide();
}

void OxMode::enter()
{
    if (!lblOx)
        createPanel();
    for (QPushButton *b : Ox)
        b->show();
    lblOx->clear(); // empty until the first click
    lblOx->show();
}

void OxMode::teardown()
{
    if (!lblOx)
        return;
    for (QPushButton *b : Ox)
        b->hide();
    lblOx->hide();
    for (int z = 1; z < TableLayout::CellCount; ++z)
        if (w.Z[z]->background() != w.BgrS)
            w.Z[z]->setBackground(w.BgrS);
}

void OxMode::Ox_Click(int k)
{
    for (ElementCell *cell : w.Z)
        cell->setBackground(w.BgrS);
    const VbColor colour = OxidationTable::buttonColor(k);
    for (int n : OxidationTable::OxPrvky(k, OxNebezne))
        w.Z[n]->setBackground(colour); // 0 stands for no element and paints the hidden cell
    lblOx->clear();
}

bool OxMode::cellClick(int n, const QString &)
{
    if (!lblOx || !w.isActive(ModeId::Ox))
        return true;
    for (ElementCell *cell : w.Z)
        if (cell->background() != w.BgrS)
            cell->setBackground(w.BgrS);
    w.Z[n]->setBackground(w.BgrA);
    lblOx->setText(OxidationTable::lblOxCaption(n));
    return true;
}
