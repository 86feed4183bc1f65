#include "elementcell.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QRawFont>
#include <cmath>

namespace {

// Tells a listening reader that the cell's name has changed; nothing when none listens. (The
// names themselves are the accessibility layer's, AccessibleNames.)
void nameChanged(QObject *cell)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(cell, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

} // namespace

ElementCell::ElementCell(int index, QWidget *parent)
    : QWidget(parent)
    , m_index(index)
{
    setMouseTracking(true); // hovering lights cells without a button held
    // Not marked opaque, though the cell fills itself: Qt would cut every opaque cell out of the
    // region it paints the surface with, and on the first frame it holds one such region per
    // sibling at once (110 cells: over 400 kB of heap, a sixth of the start-up heap). Painting
    // the background under a cell costs one small fill.
}

void ElementCell::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    m_laidOut = false;
    update();
}

void ElementCell::setBackground(VbColor color)
{
    if (color == m_background)
        return;
    m_background = color;
    coloursChanged();
    update();
    Q_EMIT backgroundChanged(m_index);
}

void ElementCell::setTextColor(VbColor color)
{
    if (color == m_textColor)
        return;
    m_textColor = color;
    coloursChanged();
    update();
}

void ElementCell::coloursChanged()
{
    // While a test hides the names, a reader hears a cell by what its colours show: blank,
    // uncovered or left out.
    if (QAccessible::isActive() && toolTip().isEmpty())
        nameChanged(this);
}

bool ElementCell::event(QEvent *e)
{
    // The knowledge tests take the names from the tooltips while they ask; a reader follows.
    if (e->type() == QEvent::ToolTipChange)
        nameChanged(this);
    return QWidget::event(e);
}

void ElementCell::layOutText()
{
    // An element symbol is plain ASCII and needs no shaping: its glyphs are placed straight
    // from the font with their kerned advances, where a text layout puts them (snapped to whole
    // pixels), at a fraction of its cost (which counts with 109 cells at start-up and on every
    // repaint). Any other caption takes the full text layout.
    m_laidOut = true;
    m_glyphs = QGlyphRun();
    for (QChar c : std::as_const(m_text)) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return;
    }
    const QRawFont raw = QRawFont::fromFont(font());
    const QList<quint32> glyphs = raw.glyphIndexesForString(m_text);
    if (glyphs.size() != m_text.size() || glyphs.contains(0))
        return; // a character this face lacks: the full layout finds a fallback face
    // Each glyph stands on a whole pixel, as the caption's origin does (paintEvent()). At a
    // fraction of a pixel a glyph is rasterised anew for each fraction it falls on; on whole
    // pixels every letter of the table is rasterised once and copied from the glyph cache after
    // that, which takes a quarter off drawing the 109 symbols.
    QList<QPointF> positions;
    qreal x = 0;
    for (const QPointF &advance : raw.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances)) {
        positions.append(QPointF(std::round(x), 0));
        x += advance.x();
    }
    m_glyphs.setRawFont(raw);
    m_glyphs.setGlyphIndexes(glyphs);
    m_glyphs.setPositions(positions);
    m_glyphsWidth = x;
}

void ElementCell::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paintField(p, m_background);
}

void ElementCell::paintField(QPainter &p, VbColor background, std::optional<VbColor> corner)
{
    // A thin black border around the field: two plain fills, far cheaper than stroking a frame.
    const QRect text = rect().adjusted(1, 1, -1, -1);
    p.fillRect(rect(), Qt::black);
    p.fillRect(text, toQColor(background));
    if (corner) {
        const QRectF f(text);
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(toQColor(*corner));
        p.drawPolygon(QPolygonF({f.topLeft(), f.topRight(), f.bottomLeft()}));
        p.restore();
    }
    if (m_textColor == background)
        return; // a blanked cell (the tests): its symbol would not show
    p.setPen(toQColor(m_textColor));
    // The caption centred across, at the top as a label's caption stands.
    if (!m_laidOut)
        layOutText();
    // Paper, PDF and SVG get the symbol as text: glyphs alone would leave an SVG without the
    // symbols' letters, and the printer places text at its own resolution anyway.
    const bool pixels = p.paintEngine() && p.paintEngine()->type() == QPaintEngine::Raster;
    if (pixels && !m_glyphs.isEmpty()) {
        const QRawFont &raw = m_glyphs.rawFont();
        if (m_glyphsWidth > text.width() || raw.ascent() + raw.descent() > text.height())
            p.setClipRect(text); // a caption too large for the cell stays inside the border
        const QPointF origin(std::round(text.left() + (text.width() - m_glyphsWidth) / 2),
            std::round(text.top() + raw.ascent()));
        p.drawGlyphRun(origin, m_glyphs);
    } else {
        p.setFont(font());
        p.drawText(text, Qt::AlignHCenter | Qt::AlignTop, m_text);
    }
}

void ElementCell::mousePressEvent(QMouseEvent *e)
{
    m_click.press(e);
}

void ElementCell::mouseReleaseEvent(QMouseEvent *e)
{
    if (m_click.release(e, rect()))
        Q_EMIT clicked(m_index);
}

void ElementCell::mouseDoubleClickEvent(QMouseEvent *e)
{
    m_click.doubleClick(e);
}

void ElementCell::mouseMoveEvent(QMouseEvent *e)
{
    Q_EMIT mouseMoved(m_index, e->pos());
}

void ElementCell::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::FontChange) {
        m_laidOut = false;
        update();
    }
    QWidget::changeEvent(e);
}
