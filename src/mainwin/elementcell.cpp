#include "elementcell.h"

#include <QMouseEvent>
#include <QPainter>

ElementCell::ElementCell(int index, QWidget *parent)
    : QWidget(parent)
    , m_index(index)
{
    setMouseTracking(true); // hovering lights cells without a button held
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ElementCell::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    update();
}

void ElementCell::setBackground(VbColor color)
{
    if (color == m_background)
        return;
    m_background = color;
    update();
}

void ElementCell::setTextColor(VbColor color)
{
    if (color == m_textColor)
        return;
    m_textColor = color;
    update();
}

void ElementCell::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), toQColor(m_background));
    p.setPen(Qt::black);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.setPen(toQColor(m_textColor));
    p.setFont(font());
    // Centred across, at the top as a label's caption stands.
    p.drawText(rect().adjusted(1, 1, -1, -1), Qt::AlignHCenter | Qt::AlignTop, m_text);
}

void ElementCell::mousePressEvent(QMouseEvent *e)
{
    m_pressed = e->button() == Qt::LeftButton;
}

void ElementCell::mouseReleaseEvent(QMouseEvent *e)
{
    const bool click = m_pressed && e->button() == Qt::LeftButton && rect().contains(e->pos());
    m_pressed = false;
    if (click)
        Q_EMIT clicked(m_index);
}

void ElementCell::mouseMoveEvent(QMouseEvent *e)
{
    Q_EMIT mouseMoved(m_index, e->pos());
}

void ElementCell::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::FontChange)
        update();
    QWidget::changeEvent(e);
}
