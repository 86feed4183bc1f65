#include "orbitallabel.h"

#include "modes/configlayout.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QPainterPath>

namespace {

class OrbitalAccessible : public QAccessibleWidget
{
public:
    explicit OrbitalAccessible(OrbitalLabel *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    { }

    QString text(QAccessible::Text t) const override
    {
        const auto *l = static_cast<const OrbitalLabel *>(widget());
        if (t == QAccessible::Name && l->accessibleName().isEmpty())
            return ConfigLayout::spokenName(l->text(), l->isBox());
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    if (object && object->isWidgetType() && className == QLatin1String("OrbitalLabel"))
        return new OrbitalAccessible(static_cast<OrbitalLabel *>(object));
    return nullptr;
}

} // namespace

void OrbitalLabel::installAccessible()
{
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(factory);
        installed = true;
    }
}

OrbitalLabel::OrbitalLabel(QWidget *parent)
    : QWidget(parent)
{
    // A click on the row is the row's, not the window background's.
    setAttribute(Qt::WA_NoMousePropagation);
}

void OrbitalLabel::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    update();
}

void OrbitalLabel::setAlignment(Qt::Alignment alignment)
{
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    update();
}

void OrbitalLabel::setBox(bool box)
{
    if (box == m_box)
        return;
    m_box = box;
    update();
}

void OrbitalLabel::setArrowBox(bool arrows)
{
    if (arrows == m_arrows)
        return;
    m_arrows = arrows;
    update();
}

VbColor OrbitalLabel::textColor() const
{
    return m_arrows ? ArrowColor : fromQColor(palette().color(QPalette::WindowText));
}

void OrbitalLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (m_box) {
        p.fillRect(rect(), palette().color(QPalette::Base)); // the window's, never the desktop's
        p.setPen(QPen(Qt::black, 1));
        p.drawRect(r);
    }
    if (m_text.isEmpty())
        return;
    const QColor colour = toQColor(textColor());
    if (!m_arrows) {
        p.setPen(colour);
        p.setFont(font());
        p.drawText(rect(), int(m_alignment | Qt::AlignTop), m_text);
        return;
    }

    // The up arrow stands left of the middle and the down arrow right of it, as on the
    // blackboard. Drawn as strokes so that they stay sharp and fit the narrow box in any font.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const qreal top = height() * 0.18;
    const qreal bottom = height() * 0.82;
    const qreal head = qMin(width() * 0.15, height() * 0.25);
    for (int i = 0; i < qMin<int>(m_text.size(), 2); ++i) {
        const qreal x = width() * (i == 0 ? 0.34 : 0.66);
        const bool up = m_text.at(i) == QChar(0x2191);
        const qreal tip = up ? top : bottom;
        const qreal tail = up ? bottom : top;
        const qreal back = up ? tip + head : tip - head;
        p.drawLine(QPointF(x, tail), QPointF(x, tip));
        QPainterPath arrowHead;
        arrowHead.moveTo(x - head * 0.7, back);
        arrowHead.lineTo(x, tip);
        arrowHead.lineTo(x + head * 0.7, back);
        p.drawPath(arrowHead);
    }
}
