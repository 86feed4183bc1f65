#include "clicklabel.h"

#include <QMouseEvent>

void ClickLabel::mousePressEvent(QMouseEvent *e)
{
    m_click.press(e);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *e)
{
    if (m_click.release(e, rect()))
        Q_EMIT clicked();
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent *e)
{
    m_click.doubleClick(e);
}
