#include "printout.h"

#include "artwork/artwork.h"
#include "artwork/atom.h"
#include "board/board.h"
#include "board/elementcell.h"
#include "board/sharedtimer.h"
#include "modes/propertyclasses.h"
#include "platform/desktop.h"
#include "platform/look.h"
#include "platform/paper.h"
#include "platform/safewrite.h"
#include "platform/twips.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QStandardPaths>
#include <QStyle>
#include <algorithm>
#include <cerrno>
#include <functional>

namespace {

// The footer's type, in points of the paper.
QFont footerFont()
{
    return Look::font(QStringLiteral("Arial"), 8);
}

// The chooser's filters, one for each type the extension picks.
const struct
{
    const char *suffix;
    const char *filter;
} types[] = {
    {"png", QT_TRANSLATE_NOOP("Printout", "Obrázek PNG (*.png)")},
    {"pdf", QT_TRANSLATE_NOOP("Printout", "Dokument PDF (*.pdf)")},
    {"svg", QT_TRANSLATE_NOOP("Printout", "Obrázek SVG (*.svg)")},
};

QString filterOf(const char *filter)
{
    return QCoreApplication::translate("Printout", filter);
}

QString filters()
{
    QStringList all;
    for (const auto &t : types)
        all << filterOf(t.filter);
    return all.join(QLatin1String(";;"));
}

// The filter of a file's type, or empty when its extension names none.
QString filterFor(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const auto &t : types) {
        if (suffix == QLatin1String(t.suffix))
            return filterOf(t.filter);
    }
    return QString();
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

Printout::Printout(Board &board, QWidget *window)
    : QObject(window)
    , b(board)
    , m_window(window)
{
    m_print = new QAction(tr("&Tisk…"), window);
    m_print->setObjectName(QStringLiteral("actPrint"));
    m_print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    m_save = new QAction(tr("&Uložit jako obrázek…"), window);
    m_save->setObjectName(QStringLiteral("actSavePicture"));
    m_save->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    // On the window, not on the menu bar: the keys work wherever the window has the focus.
    for (QAction *a : {m_print, m_save}) {
        a->setShortcutContext(Qt::WindowShortcut);
        window->addAction(a);
    }
    connect(m_print, &QAction::triggered, this, &Printout::print);
    connect(m_save, &QAction::triggered, this, &Printout::saveAsPicture);

    // A right-click is seen before the control under the mouse gets it: the controls that
    // stop a click from reaching the window (flags, legends, the boxes' captions) would keep
    // it from a filter on the window. The menu is made at the first right-click.
    qApp->installEventFilter(this);
}

bool Printout::busy() const
{
    // A message box, a chooser or the About dialog is open: the window waits for it.
    return QApplication::activeModalWidget() != nullptr;
}

bool Printout::hasOwnMenu(QWidget *widget) const
{
    // The way Qt passes the right-click on: up from the control under the mouse, past the
    // controls that take no menu, to the first that does or one that lets no click through.
    for (QWidget *w = widget; w && w != m_window; w = w->parentWidget()) {
        switch (w->contextMenuPolicy()) {
        case Qt::NoContextMenu:
            continue;
        case Qt::PreventContextMenu:
        case Qt::CustomContextMenu:
            return true;
        case Qt::ActionsContextMenu:
            if (!w->actions().isEmpty())
                return true;
            break;
        case Qt::DefaultContextMenu: {
            if (!w->isEnabled())
                continue; // a disabled control passes its clicks to the one beneath
            const auto *label = qobject_cast<const QLabel *>(w);
            if (qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
                || qobject_cast<const QAbstractScrollArea *>(w)
                || qobject_cast<const QAbstractScrollArea *>(w->parentWidget())
                || (label && label->textInteractionFlags() & Qt::TextSelectableByMouse))
                return true; // the text boxes' copy and paste
            break;
        }
        }
        if (w->testAttribute(Qt::WA_NoMousePropagation))
            return false;
    }
    return false;
}

bool Printout::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ContextMenu || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    auto *widget = static_cast<QWidget *>(watched);
    // The menu key while no visible control has the focus reaches the hidden box Blank, whose
    // own menu would open out of sight: the window's menu opens instead.
    const bool hidden = widget == b.Blank;
    if (widget->window() != m_window || busy() || (!hidden && hasOwnMenu(widget)))
        return QObject::eventFilter(watched, event);
    if (!m_menu) {
        m_menu = new QMenu(m_window);
        m_menu->setObjectName(QStringLiteral("printoutMenu"));
        m_menu->addActions({m_print, m_save});
    }
    QPoint at = static_cast<QContextMenuEvent *>(event)->globalPos();
    if (hidden) {
        // Under the mouse when it is over the table, else at the table's top left corner.
        const QRect table(b.surface()->mapToGlobal(QPoint()), b.surface()->size());
        at = table.contains(QCursor::pos()) ? QCursor::pos() : table.topLeft();
    }
    m_menu->popup(at);
    return true;
}

// --- painting ---------------------------------------------------------------------------------

void Printout::paintSurface(QPainter &p, Output output) const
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

void Printout::paintPage(QPainter &p, const QRect &page) const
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

QImage Printout::picture() const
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

QByteArray Printout::pdf(const QPageLayout &layout, int resolution) const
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

QByteArray Printout::svg() const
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

QPageLayout Printout::defaultLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
        QPageLayout::Millimeter);
}

// --- the commands -----------------------------------------------------------------------------

QString Printout::reason(int error)
{
    switch (error) {
    case 0:
        return tr("obsah souboru se nepodařilo vytvořit.");
    case ENOENT:
    case ENOTDIR:
        return tr("složka neexistuje.");
    case EACCES:
    case EPERM:
        return tr("přístup odepřen (chybí právo zápisu).");
    case EROFS:
        return tr("disk je jen pro čtení.");
    case ENOSPC:
        return tr("disk je plný.");
    case EDQUOT:
        return tr("je vyčerpána kvóta na disku.");
    case EFBIG:
        return tr("soubor by byl větší, než systém dovoluje.");
    case EISDIR:
        return tr("pod tímto názvem je složka.");
    case EINVAL:
    case ENXIO:
        return tr("pod tímto názvem není obyčejný soubor.");
    case ENAMETOOLONG:
        return tr("název je příliš dlouhý.");
    case ELOOP:
        return tr("pod tímto názvem je odkaz, kterým se nezapisuje.");
    case EIO:
        return tr("chyba zápisu na disk.");
    default:
        return tr("chyba systému %1 (%2).").arg(error).arg(qt_error_string(error));
    }
}

void Printout::warn(const QString &text) const
{
    Desktop::instance().message(m_window, Desktop::Icon::Warning, tr("Upozornění"), text);
}

void Printout::warnUnwritten(const QString &path, int error, const QString &what) const
{
    warn(tr("Soubor\n%1\nnelze zapsat: %2\n%3")
             .arg(QDir::toNativeSeparators(path), reason(error), what));
}

void Printout::print()
{
    if (busy())
        return;
    Paper *paper = Paper::instance();
    if (!paper) {
        warnNoPaper();
        return;
    }
    using Outcome = Paper::Printout::Outcome;
    const Paper::Printout printed = paper->print(Desktop::instance(), m_window, defaultLayout(),
        QStringLiteral("Zorvan"), [this](QPainter &p, const QRect &page) { paintPage(p, page); });
    switch (printed.outcome) {
    case Outcome::Cancelled:
    case Outcome::Printed:
        return;
    case Outcome::ToPdfFile: {
        // Printed to a file: the same page, written whole beside the old file or not at all.
        const QString &path = printed.pdfFile;
        const QByteArray bytes = pdf(printed.layout, printed.resolution);
        int error = path.isEmpty() ? ENOENT : 0;
        if (path.isEmpty() || bytes.isEmpty() || !SafeWrite::replace(path, bytes, &error))
            warnUnwritten(path, error, tr("Tabulka nebyla vytištěna."));
        return;
    }
    case Outcome::Failed:
        warn(tr("Tabulku se nepodařilo vytisknout na tiskárně %1.").arg(printed.printerName));
        return;
    }
}

void Printout::warnNoPaper() const
{
    warn(tr("Knihovnu pro tisk a obrázky SVG nelze načíst. Hledána byla zde:\n%1")
             .arg(Paper::missing().join(QLatin1Char('\n'))));
}

void Printout::saveAsPicture()
{
    if (busy())
        return;
    if (m_lastFile.isEmpty()) {
        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        const QString folder
            = !pictures.isEmpty() && QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
        m_lastFile = QDir(folder).filePath(QStringLiteral("Zorvan.png"));
        m_lastFilter = filterFor(m_lastFile);
    }
    // The chooser comes back until the name has a picture's extension, the name kept.
    QString path = m_lastFile;
    QString filter = m_lastFilter;
    for (;;) {
        path = Desktop::instance().chooseSaveFile(
            m_window, tr("Uložit jako obrázek"), path, filters(), &filter);
        if (path.isEmpty())
            return; // cancelled
        if (!filterFor(path).isEmpty())
            break;
        warn(tr("Soubor\n%1\nnemá příponu .png, .pdf ani .svg. Zvolte jiný název nebo typ.")
                 .arg(QDir::toNativeSeparators(path)));
    }
    // Offered again next time, also after a failure: the name, its folder and its type.
    m_lastFile = QFileInfo(path).absoluteFilePath();
    m_lastFilter = filterFor(path);

    const QString type = QFileInfo(path).suffix().toLower();
    QByteArray bytes;
    if (type == QLatin1String("png")) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!picture().save(&buffer, "PNG"))
            bytes.clear();
    } else if (type == QLatin1String("pdf")) {
        bytes = pdf(defaultLayout(), 1200);
    } else {
        if (!Paper::instance()) {
            warnNoPaper();
            return;
        }
        bytes = svg();
    }
    int error = 0;
    if (bytes.isEmpty() || !SafeWrite::replace(path, bytes, &error))
        warnUnwritten(path, error, tr("Obrázek nebyl uložen."));
}
