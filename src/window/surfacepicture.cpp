#include "surfacepicture.h"

#include "artwork/artwork.h"
#include "artwork/atom.h"
#include "board/board.h"
#include "board/elementcell.h"
#include "board/sharedtimer.h"
#include "modes/propertyclasses.h"
#include "platform/desktop.h"
#include "platform/look.h"
#include "platform/paper.h"
#include "platform/twips.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPageLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QPdfWriter>
#include <QStyle>
#include <algorithm>
#include <functional>

namespace {

// The footer's type, in points of the paper.
QFont footerFont()
{
    return Look::font(QStringLiteral("Arial"), 8);
}
// Paints, while the surface is rendered, the controls whose screen look the page must not
// copy. Each is painted in its own paint event, by a painter begun on the control itself: its
// type is then sized for the control's screen, as every other control's is, on any device (a
// painter begun on a 1200 dpi PDF would size the same point size twelve times as large).
class StillPainter : public QObject
{
public:
    using Paint = std::function<void(QPainter &)>;

    void on(QWidget *widget, Paint paint)
    {
        if (!m_paints.contains(widget))
            widget->installEventFilter(this);
        m_paints.insert(widget, std::move(paint));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        const auto paint = m_paints.constFind(watched);
        if (paint == m_paints.cend())
            return false;
        QPainter p(static_cast<QWidget *>(watched));
        (*paint)(p);
        return true;
    }

private:
    QHash<QObject *, Paint> m_paints;
};

// Where a label shows its picture, in the label's own pixels.
QRectF picturePlace(const QLabel *label)
{
    const QSizeF size = label->pixmap().deviceIndependentSize();
    const Qt::Alignment align
        = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    return QStyle::alignedRect(
        label->layoutDirection(), align, size.toSize(), label->contentsRect());
}

// A picture of the program at `place`: from its SVG source as shapes where the output takes
// shapes and the SVG engine is there; else the build's drawing at the output's pixel scale
// (paper without the engine gets the sharper of the two drawings).
void drawPicture(QPainter &p, const QString &name, const QRectF &place, bool shapes, qreal ratio)
{
    if (shapes) {
        Paper *paper = Paper::instance();
        if (paper && paper->drawSvg(p, Artwork::source(name), place))
            return;
        ratio = 2;
    }
    p.drawPixmap(place.topLeft(), Artwork::picture(name, place.size().toSize(), ratio));
}

// The note the printed state view gives the cells of Ga, Cs and Fr in place of their blink:
// a small cell in both colours of the blink and what they mean, painted as a control of its
// own (see StillPainter for why).
class MeltingNote : public QWidget
{
public:
    MeltingNote(VbColor liquid, VbColor rest, VbColor text)
        : m_liquid(liquid)
        , m_rest(rest)
        , m_text(text)
    {
        setFont(Look::font(QStringLiteral("Arial"), 8.4)); // the legend's type
        const int swatch = Twips::toPixels(270); // as high as a legend label
        resize(swatch + 4 + fontMetrics().horizontalAdvance(caption()) + 2, swatch);
    }
    static QString caption()
    {
        return QCoreApplication::translate("Printout", "bod tání 28–30 °C");
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const QRect cell(0, 0, height(), height());
        p.fillRect(cell, Qt::black);
        const QRectF field(cell.adjusted(1, 1, -1, -1));
        p.fillRect(field, toQColor(m_rest));
        p.setPen(Qt::NoPen);
        p.setBrush(toQColor(m_liquid));
        p.drawPolygon(QPolygonF({field.topLeft(), field.topRight(), field.bottomLeft()}));
        p.setPen(toQColor(m_text));
        p.drawText(rect().adjusted(cell.width() + 4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
            caption());
    }

private:
    VbColor m_liquid, m_rest, m_text;
};
} // namespace

SurfacePicture::SurfacePicture(const Board &board)
    : b(board)
{ }

void SurfacePicture::paintSurface(QPainter &p, Output output) const
{
    QWidget *surface = b.surface();
    StillPainter still;

    // A blink is shown at rest: the cells take BgrS on the page and keep their colour on
    // screen. Ga, Cs and Fr of the state view show both colours of theirs, and a note says why.
    bool melting = false; // the state view: Ga, Cs and Fr blink in `liquid`
    VbColor liquid = 0;
    if (b.isActive(ModeId::Vl) && b.CT_Timer && b.CT_Timer->liquidBlink) {
        if (const std::optional<VbColor> colour = b.CT_Timer->liquidBlink()) {
            melting = true;
            liquid = *colour;
        }
    }
    const VbColor rest = b.BgrS;
    if (b.CT_Timer) {
        for (int z : b.CT_Timer->blinkingCells()) {
            ElementCell *cell = b.Z[size_t(z)];
            still.on(cell, [cell, rest](QPainter &q) { cell->paintField(q, rest); });
        }
    }
    if (melting) {
        for (int z : PropertyClasses::blinking()) {
            ElementCell *cell = b.Z[size_t(z)];
            still.on(
                cell, [cell, rest, liquid](QPainter &q) { cell->paintField(q, rest, liquid); });
        }
    }

    // The pictures at the output's scale, or as shapes.
    const QLabel *television = nullptr;
    for (QLabel *label : surface->findChildren<QLabel *>()) {
        const QString name = label->property(Artwork::NameProperty).toString();
        if (name.isEmpty() || label->pixmap().isNull())
            continue;
        if (name == QLatin1String("television"))
            television = label;
        still.on(label, [label, name, output](QPainter &q) {
            drawPicture(q, name, picturePlace(label), output.shapes, output.ratio);
        });
    }
    // The turning atom: its frame is a copy of the television's pixels with the atom on them,
    // so it is drawn anew the same way, the atom over the television's part.
    auto *atom
        = surface->findChild<QWidget *>(QStringLiteral("atomFrame"), Qt::FindDirectChildrenOnly);
    const int frame = b.CT_Timer ? b.CT_Timer->paintedFrame() : -1;
    if (atom && television && frame >= 0) {
        const QRectF tv = picturePlace(television).translated(television->pos() - atom->pos());
        still.on(atom, [atom, tv, frame, output](QPainter &q) {
            q.setClipRect(atom->rect());
            drawPicture(q, QStringLiteral("television"), tv, output.shapes, output.ratio);
            Atom::paint(q, QRectF(atom->rect()), Atom::FrameCount - 1 - frame);
        });
    }

    surface->render(&p, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);

    if (melting) {
        // In the legend's next row: under "kapalné", right of "neznámé" where that shows.
        MeltingNote note(liquid, rest, b.FontColor);
        const PropertyClasses::Place legend
            = PropertyClasses::legendPlace(PropertyClasses::LiquidLegend);
        int left = legend.left;
        if (PropertyClasses::legendCount(b.edition()) > PropertyClasses::UnknownStateLegend) {
            const PropertyClasses::Place unknown
                = PropertyClasses::legendPlace(b.edition(), PropertyClasses::UnknownStateLegend);
            left = std::max(left, unknown.left + unknown.width + 90);
        }
        note.render(&p, QPoint(Twips::toPixels(left), Twips::toPixels(legend.top + 350)), QRegion(),
            QWidget::DrawChildren);
    }
}

void SurfacePicture::paintPage(QPainter &p, const QRect &page) const
{
    const QFont font = footerFont();
    const QFontMetricsF metrics(font, p.device());
    const qreal line = metrics.height();
    // The table fills the page above the footer, its proportions kept, centred.
    const QRectF area(page.left(), page.top(), page.width(), page.height() - 2 * line);
    const QSizeF size = b.surface()->size();
    const qreal scale = std::min(area.width() / size.width(), area.height() / size.height());
    const QSizeF shown = size * scale;
    const QPointF origin(area.left() + (area.width() - shown.width()) / 2,
        area.top() + (area.height() - shown.height()) / 2);
    p.save();
    p.translate(origin);
    p.scale(scale, scale);
    paintSurface(p, Output {true, 1});
    p.restore();

    // The footer along the table's width at the foot of the page: the date, and whose page.
    const QRectF footer(origin.x(), page.top() + page.height() - line, shown.width(), line);
    p.setFont(font);
    p.setPen(Qt::black);
    const QString date = QLocale().toString(Desktop::instance().now().date(), QLocale::ShortFormat);
    p.drawText(footer, Qt::AlignLeft | Qt::AlignVCenter, date);
    p.drawText(footer, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Zorvan"));
}

QImage SurfacePicture::picture() const
{
    // Twice the pixels: text and frames are drawn anew at that size, sharp on a projector.
    constexpr int ratio = 2;
    QImage image(b.surface()->size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    // 192 dpi: a viewer that reads it shows the picture at the window's size.
    image.setDotsPerMeterX(qRound(96 / 0.0254 * ratio));
    image.setDotsPerMeterY(qRound(96 / 0.0254 * ratio));
    image.fill(Qt::white);
    QPainter p(&image);
    paintSurface(p, Output {false, ratio});
    p.end();
    return image;
}

QByteArray SurfacePicture::pdf(const QPageLayout &layout, int resolution) const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageLayout(layout);
    writer.setResolution(resolution);
    writer.setTitle(QStringLiteral("Zorvan"));
    writer.setCreator(QStringLiteral("Zorvan"));
    QPainter p;
    if (!p.begin(&writer))
        return QByteArray();
    // The painter's origin is the printable area's corner.
    paintPage(p, QRect(QPoint(), layout.paintRectPixels(resolution).size()));
    if (!p.end())
        return QByteArray();
    return bytes;
}

QByteArray SurfacePicture::svg() const
{
    Paper *paper = Paper::instance();
    if (!paper)
        return QByteArray();
    // At the screen's resolution: the controls' fonts keep their size against the table.
    return paper->svg(b.surface()->size(), b.surface()->logicalDpiY(), QStringLiteral("Zorvan"),
        [this](QPainter &p) {
            paintSurface(p, Output {true, 1});
        });
}
