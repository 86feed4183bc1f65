#include "trendlegend.h"

#include "artwork/scalebar.h"
#include "platform/twips.h"
#include "platform/vbcolor.h"

#include <QLocale>
#include <QPainter>

namespace {

// The rows of the legend, in twips from its top: the height of a legend label each, apart by
// the gaps of the classic legend rows.
constexpr int RowHeight = 270;
constexpr int EndsTop = 350;
constexpr int UnknownTop = 700;
constexpr int UnknownWidth = 800; // as wide as "plynné", "kapalné" and "pevné"

} // namespace

TrendLegend::TrendLegend(QWidget *parent)
    : QLabel(parent)
{
    setAttribute(Qt::WA_NoMousePropagation);
}

void TrendLegend::setQuantity(Trends::Quantity q, PrvkyData::Edition edition)
{
    const QLocale locale;
    m_low = Trends::lowText(q, edition, locale);
    m_high = Trends::highText(q, edition, locale);
    m_note = Trends::scaleNote(q);
    setText(m_note.isEmpty()
            ? tr("Stupnice od %1 do %2, šedá neznámá").arg(m_low, m_high)
            : tr("Stupnice od %1 do %2 (%3), šedá neznámá").arg(m_low, m_high, m_note));
    update();
}

QRect TrendLegend::barRect() const
{
    return QRect(0, 0, width(), Twips::toPixels(RowHeight));
}

QRect TrendLegend::unknownRect() const
{
    return Twips::toRect(0, UnknownTop, UnknownWidth, RowHeight);
}

void TrendLegend::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QColor text = palette().color(QPalette::WindowText);

    ScaleBar::paint(p, barRect(), Trends::gradient, text);
    p.setPen(text);

    // The ends under the bar's ends.
    const QRect ends = Twips::toRect(0, EndsTop, 0, RowHeight).adjusted(0, 0, width(), 0);
    p.drawText(ends, Qt::AlignLeft | Qt::AlignVCenter, m_low);
    p.drawText(ends, Qt::AlignRight | Qt::AlignVCenter, m_high);

    // The unknown item as the classic legend labels look, and the scale's note beside it.
    const QRect unknown = unknownRect();
    p.fillRect(unknown, toQColor(Trends::UnknownColour));
    p.drawRect(unknown.adjusted(0, 0, -1, -1));
    p.drawText(
        unknown.adjusted(1, 1, -1, -1), Qt::AlignHCenter | Qt::AlignTop, Trends::unknownCaption());
    if (!m_note.isEmpty()) {
        const QRect note(unknown.right() + 1 + Twips::toPixels(100), unknown.top(),
            width() - unknown.right(), unknown.height());
        p.drawText(note, Qt::AlignLeft | Qt::AlignVCenter, m_note);
    }
}
