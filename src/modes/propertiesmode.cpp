#include "propertiesmode.h"

#include "artwork/artwork.h"
#include "board/board.h"
#include "board/clicklabel.h"
#include "board/elementcell.h"
#include "board/sharedtimer.h"
#include "catalogue/tablelayout.h"
#include "modes/trendlegend.h"
#include "modes/trendpanel.h"
#include "platform/desktop.h"
#include "platform/look.h"
#include "platform/twips.h"

#include <QComboBox>
#include <QDateTime>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolTip>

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
            l->setToolTip(tr(" označené prvky jsou kapalné za normálních podmínek "
                             "při 20°C, blikající mají bod tání při 28-30°C "));
        } else if (isClickable(k)) {
            l->setCursor(cursor);
        }
        l->setButton(isClickable(k));
        connect(l, &ClickLabel::clicked, this, [this, k] { lblVl_Click(k); });
        l->hide();
        ui.lblVl[size_t(k)] = l;
    }

    ui.trends = new TrendPanel(s, font, cursor, Desktop::instance().now().date().year());
    for (QWidget *w : ui.trends->textControls())
        b.addFontColorControl(w);
    connect(ui.trends->chooser, &QComboBox::activated, this,
        [this](int index) { showQuantity(Trends::Quantity(index)); });
    connect(
        ui.trends->temperature, &QSlider::valueChanged, this, &PropertiesMode::temperatureMoved);
    connect(ui.trends->roomTemperature, &QPushButton::clicked, this,
        [this] { setTemperature(Trends::RoomCentikelvin); });
    connect(ui.trends->timeline, &QSlider::valueChanged, this, &PropertiesMode::timelineMoved);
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
    showTrendControls(std::nullopt);
    // The cells take no clicks here: the system's pointer instead of the cells' own; in a
    // numeric view they tell their values.
    for (int z = 1; z < b.cellCount(); ++z) {
        b.Z[z]->setCursor(Qt::ArrowCursor);
        b.Z[z]->installEventFilter(this);
    }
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
    ui.trends->chooser->hidePopup();
    for (QWidget *w : ui.trends->controls()) {
        hadFocus = hadFocus || w->hasFocus();
        w->hide();
    }
    const QCursor cursor = Artwork::cellCursor();
    for (int z = 1; z < b.cellCount(); ++z) {
        if (b.Z[z]->background() != b.BgrS)
            b.Z[z]->setBackground(b.BgrS);
        b.Z[z]->setTextColor(b.FontColorZn); // a numeric view or the timeline changed them
        b.Z[z]->setCursor(cursor);
        b.Z[z]->removeEventFilter(this);
    }
    b.CT_Timer->setEnabled(false);
    m_stateView = false;
    m_quantity.reset();
    if (hadFocus)
        b.Blank->setFocus();
}

void PropertiesMode::paintView(View view)
{
    m_stateView = view == State;
    m_quantity.reset();
    const VbColor base = legendColor(BaseLegend);
    for (int z = 1; z < b.cellCount(); ++z) {
        b.Z[z]->setBackground(base);
        b.Z[z]->setTextColor(b.FontColorZn);
    }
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
    showTrendControls(view);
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

void PropertiesMode::showTrendControls(std::optional<View> view)
{
    TrendPanel &t = *ui.trends;
    t.chooser->setCurrentIndex(-1);
    t.chooser->show();
    t.legend->hide();
    {
        const QSignalBlocker still(t.temperature);
        t.temperature->setValue(Trends::RoomCentikelvin);
    }
    t.temperatureCaption->setText(Trends::temperatureText(Trends::RoomCentikelvin, QLocale()));
    t.roomTemperature->setEnabled(false);
    t.temperature->setVisible(view == State);
    t.temperatureCaption->setVisible(view == State);
    t.roomTemperature->setVisible(view == State);
    {
        const QSignalBlocker still(t.timeline);
        t.timeline->setValue(t.timeline->maximum());
    }
    t.timelineCaption->setText(
        Trends::timelineText(b.edition(), Trends::yearAt(t.timeline->maximum())));
    t.timeline->setVisible(view == Discovery);
    t.timelineCaption->setVisible(view == Discovery);
}

void PropertiesMode::showQuantity(Trends::Quantity q)
{
    // The chooser's list may still be open when another mode comes in.
    if (!ui.trends || !b.isActive(Id))
        return;
    b.CT_Timer->setEnabled(false);
    showTrendControls(std::nullopt);
    for (QLabel *l : ui.lblVl)
        l->hide();
    m_stateView = false;
    m_quantity = q;
    ui.trends->chooser->setCurrentIndex(int(q));
    ui.trends->legend->setQuantity(q, b.edition());
    ui.trends->legend->show();
    for (int z = 1; z < b.cellCount(); ++z) {
        const Trends::CellColours c = Trends::cellColours(q, b.edition(), z);
        b.Z[z]->setBackground(c.background);
        b.Z[z]->setTextColor(c.text);
    }
}

void PropertiesMode::setTemperature(int centikelvin)
{
    if (ui.trends)
        ui.trends->temperature->setValue(centikelvin);
}

void PropertiesMode::temperatureMoved(int centikelvin)
{
    if (!b.isActive(Id))
        return;
    QSlider *slider = ui.trends->temperature;
    // A drag stops on whole degrees Celsius; the keys step from where the slider is.
    if (slider->isSliderDown()) {
        const int rounded = Trends::roundedToCelsius(centikelvin);
        if (rounded != centikelvin) {
            const QSignalBlocker still(slider);
            slider->setValue(rounded);
            centikelvin = rounded;
        }
    }
    ui.trends->temperatureCaption->setText(Trends::temperatureText(centikelvin, QLocale()));
    ui.trends->roomTemperature->setEnabled(centikelvin != Trends::RoomCentikelvin);
    b.CT_Timer->setEnabled(false);
    if (centikelvin == Trends::RoomCentikelvin) {
        // The fixed view, with its blink.
        paintView(State);
        b.CT_Timer->tick();
        return;
    }
    paintView(State);
    m_stateView = false; // nothing melts in a warm hand at another temperature
    const VbColor colours[] = {legendColor(2), legendColor(LiquidLegend), legendColor(0),
        legendColor(UnknownStateLegend)}; // in the order of Trends::Phase
    for (int z = 1; z < b.cellCount(); ++z)
        b.Z[z]->setBackground(colours[int(Trends::phaseAt(z, centikelvin / 100.0))]);
    ui.lblVl[UnknownStateLegend]->show();
}

void PropertiesMode::setTimelinePosition(int position)
{
    if (ui.trends)
        ui.trends->timeline->setValue(position);
}

void PropertiesMode::timelineMoved(int position)
{
    if (!b.isActive(Id))
        return;
    const std::optional<int> year = Trends::yearAt(position);
    ui.trends->timelineCaption->setText(Trends::timelineText(b.edition(), year));
    paintView(Discovery);
    // An element not yet known leaves an empty place in the window's colour.
    for (int z = 1; z < b.cellCount(); ++z) {
        if (!Trends::knownBy(z, year)) {
            b.Z[z]->setBackground(b.Bgr);
            b.Z[z]->setTextColor(b.Bgr);
        }
    }
}

void PropertiesMode::symbolColourChosen()
{
    if (!b.isActive(Id) || !ui.trends)
        return;
    if (m_quantity)
        showQuantity(*m_quantity);
    else if (ui.trends->timeline->isVisible())
        timelineMoved(ui.trends->timeline->value());
}

QString PropertiesMode::cellToolTip(int z) const
{
    if (!m_quantity)
        return {};
    return tr("  %1: %2  ")
        .arg(b.NazevPrvku[size_t(z)].trimmed(), Trends::valueText(*m_quantity, z, QLocale()));
}

bool PropertiesMode::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ToolTip && m_quantity) {
        auto *cell = qobject_cast<ElementCell *>(watched);
        if (cell && cell->index() >= 1 && cell->index() < b.cellCount()) {
            QToolTip::showText(
                static_cast<QHelpEvent *>(event)->globalPos(), cellToolTip(cell->index()), cell);
            return true;
        }
    }
    return Mode::eventFilter(watched, event);
}
