#include "propertiesmode.h"

#include "artwork/artwork.h"
#include "board/board.h"
#include "board/clicklabel.h"
#include "board/elementcell.h"
#include "board/sharedtimer.h"
#include "catalogue/tablelayout.h"
#include "platform/look.h"
#include "platform/twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace PropertyClasses;

namespace {

QRect place(const Place &p)
{
    return Twips::toRect(p.left, p.top, p.width, p.height);
}

} // namespace

PropertiesMode::PropertiesMode(Board &board)
    : Mode(board, ModeId::Vl)
{ }

void PropertiesMode::createPanel()
{
    QWidget *s = b.surface();
    const QFont font = Look::font(QStringLiteral("Arial"), 8.4);
    const QCursor cursor = Artwork::cellCursor();

    for (int k = 0; k < ButtonCount; ++k) {
        auto *button = new QPushButton(buttonCaption(k), s);
        button->setObjectName(QStringLiteral("btnVl%1").arg(k));
        button->setGeometry(place(buttonPlace(k)));
        button->setFont(font);
        button->setCursor(cursor);
        button->hide();
        connect(button, &QPushButton::clicked, this, [this, k] { btnVl_Click(k); });
        ui.btnVl[size_t(k)] = button;
    }

    // Every label of either table: "neznámé" (10) shows only in the table of 118 elements.
    const auto all = PrvkyData::Edition::Iupac2024;
    for (int k = 0; k < MaxLegendCount; ++k) {
        auto *l = new ClickLabel(legendCaption(all, k), s);
        l->setObjectName(QStringLiteral("lblVl%1").arg(k));
        l->setGeometry(place(legendPlace(all, k)));
        l->setFont(font);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->setFrameStyle(QFrame::Box | QFrame::Plain); // a single line in the window text colour
        l->setLineWidth(1);
        Look::setBackground(l, PropertyClasses::legendColor(all, k));
        l->setAttribute(Qt::WA_NoMousePropagation); // a click here is not the background's
        if (k == LiquidLegend) {
            l->setCursor(Qt::WhatsThisCursor);
            l->setToolTip(QStringLiteral(" označené prvky jsou kapalné za normálních podmínek "
                                         "při 20°C, blikající mají bod tání při 28-30°C "));
        } else if (isClickable(k)) {
            l->setCursor(cursor);
        }
        l->setButton(isClickable(k));
        connect(l, &ClickLabel::clicked, this, [this, k] { lblVl_Click(k); });
        l->hide();
        ui.lblVl[size_t(k)] = l;
    }
}

VbColor PropertiesMode::legendColor(int k) const
{
    if (!ui.lblVl[size_t(k)])
        return PropertyClasses::legendColor(PrvkyData::Edition::Iupac2024, k);
    return fromQColor(ui.lblVl[size_t(k)]->palette().color(QPalette::Window));
}

std::optional<VbColor> PropertiesMode::liquidBlink() const
{
    if (!m_stateView)
        return std::nullopt;
    return legendColor(LiquidLegend);
}

void PropertiesMode::enter()
{
    if (!ui.btnVl[0])
        createPanel();
    for (QLabel *l : ui.lblVl)
        l->hide();
    for (QPushButton *button : ui.btnVl)
        button->show();
    // The cells take no clicks here: the system's pointer instead of the cells' own.
    for (int z = 1; z < b.cellCount(); ++z)
        b.Z[z]->setCursor(Qt::ArrowCursor);
    // The cells keep their colours until a view is chosen.
    m_stateView = false;
}

void PropertiesMode::teardown()
{
    if (!ui.btnVl[0])
        return;
    bool hadFocus = false;
    for (QLabel *l : ui.lblVl)
        l->hide();
    for (QPushButton *button : ui.btnVl) {
        hadFocus = hadFocus || button->hasFocus();
        button->hide();
    }
    const QCursor cursor = Artwork::cellCursor();
    for (int z = 1; z < b.cellCount(); ++z) {
        if (b.Z[z]->background() != b.BgrS)
            b.Z[z]->setBackground(b.BgrS);
        b.Z[z]->setCursor(cursor);
    }
    b.CT_Timer->setEnabled(false);
    m_stateView = false;
    if (hadFocus)
        b.Blank->setFocus();
}

void PropertiesMode::paintView(View view)
{
    m_stateView = view == State;
    const VbColor base = legendColor(BaseLegend);
    for (int z = 1; z < b.cellCount(); ++z)
        b.Z[z]->setBackground(base);
    for (QLabel *l : ui.lblVl)
        l->hide();
    for (int k : viewLegends(b.edition(), view)) {
        ui.lblVl[size_t(k)]->show();
        const VbColor c = legendColor(k);
        for (int z : members(b.edition(), k))
            b.Z[z]->setBackground(c);
    }
}

void PropertiesMode::btnVl_Click(int k)
{
    const auto view = View(k);
    if (view != State)
        b.CT_Timer->setEnabled(false);
    paintView(view);
    if (view == State)
        b.CT_Timer->tick(); // Ga, Cs and Fr start to blink one interval later
}

void PropertiesMode::lblVl_Click(int k)
{
    if (!isClickable(k))
        return;
    btnVl_Click(Discovery);
    const VbColor chosen = legendColor(k);
    const VbColor pale = paleYellow(k);
    for (int z = 1; z < b.cellCount(); ++z)
        if (b.Z[z]->background() != chosen)
            b.Z[z]->setBackground(pale);
}
