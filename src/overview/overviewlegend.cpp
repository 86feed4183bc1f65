#include "overviewlegend.h"

#include "answers/knowledge.h"
#include "artwork/scalebar.h"
#include "platform/twips.h"
#include "platform/vbcolor.h"

#include <QLocale>
#include <QPainter>

namespace {

// The rows, in twips from the legend's top, as the trend legend lays them out.
constexpr int RowHeight = 270;
constexpr int EndsTop = 300;
constexpr int NeverTop = 600;
constexpr int NeverWidth = 1000;

QString percent(int p)
{
    return QLocale().toString(p) + QStringLiteral(" %");
}

} // namespace

OverviewLegend::OverviewLegend(QWidget *parent)
    : QLabel(parent)
{
    setAttribute(Qt::WA_NoMousePropagation);
    setText(tr("Podíl správných odpovědí od 0 % (červená) do 100 % (modrá), šedá nezkoušeno"));
}

QRect OverviewLegend::barRect() const
{
    return QRect(0, 0, width(), Twips::toPixels(RowHeight));
}

QRect OverviewLegend::neverRect() const
{
    return Twips::toRect(0, NeverTop, NeverWidth, RowHeight);
}

void OverviewLegend::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QColor text = palette().color(QPalette::WindowText);

    ScaleBar::paint(p, barRect(), Knowledge::shareColour, text);
    p.setPen(text);

    const QRect ends = Twips::toRect(0, EndsTop, 0, RowHeight).adjusted(0, 0, width(), 0);
    p.drawText(ends, Qt::AlignLeft | Qt::AlignVCenter, percent(0));
    p.drawText(ends, Qt::AlignHCenter | Qt::AlignVCenter, percent(50));
    p.drawText(ends, Qt::AlignRight | Qt::AlignVCenter, percent(100));

    const QRect never = neverRect();
    p.fillRect(never, toQColor(Knowledge::NeverColour));
    p.drawRect(never.adjusted(0, 0, -1, -1));
    p.drawText(never.adjusted(1, 1, -1, -1), Qt::AlignHCenter | Qt::AlignTop, tr("nezkoušeno"));
    const QRect note(never.right() + 1 + Twips::toPixels(100), never.top(), width() - never.right(),
        never.height());
    p.drawText(note, Qt::AlignLeft | Qt::AlignVCenter, tr("podíl správných odpovědí"));
}
