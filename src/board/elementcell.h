#pragma once

#include "clicktracker.h"
#include "platform/vbcolor.h"

#include <QGlyphRun>
#include <QWidget>
#include <optional>

class QPainter;

// One cell of the table: the element's symbol on a coloured field with a thin black border.
// Background and text colour are plain state that the modes set and compare; a setter that
// changes nothing repaints nothing. A double-click is one click.
class ElementCell : public QWidget
{
    Q_OBJECT
public:
    ElementCell(int index, QWidget *parent);

    int index() const { return m_index; }

    QString text() const { return m_text; }
    void setText(const QString &text);

    VbColor background() const { return m_background; }
    void setBackground(VbColor color);

    VbColor textColor() const { return m_textColor; }
    void setTextColor(VbColor color);

    // Paints the cell as it shows, but on `background`, at the painter's origin: a printout
    // draws a blinking cell in its resting colour without touching the cell. With `corner`,
    // the field's top left half, from corner to corner, takes that colour: both colours of a
    // blink at once.
    void paintField(QPainter &p, VbColor background, std::optional<VbColor> corner = std::nullopt);

Q_SIGNALS:
    void clicked(int index);
    void mouseMoved(int index, QPoint pos);
    // The background took another colour (a setter that changes nothing says nothing).
    void backgroundChanged(int index);

protected:
    bool event(QEvent *) override;
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;
    void mouseDoubleClickEvent(QMouseEvent *) override;
    void mouseMoveEvent(QMouseEvent *) override;
    void changeEvent(QEvent *) override;

private:
    void layOutText();
    void coloursChanged();

    const int m_index;
    QString m_text;
    // The caption as glyphs, laid out once per text and font; empty where the text needs the
    // full text layout (see layOutText()).
    QGlyphRun m_glyphs;
    qreal m_glyphsWidth = 0;
    bool m_laidOut = false;
    VbColor m_background = 0xFFFFFF;
    VbColor m_textColor = 0;
    ClickTracker m_click;
};
