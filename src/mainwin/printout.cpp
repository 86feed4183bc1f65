#include "printout.h"

#include "mainwin/board.h"
#include "mainwin/elementcell.h"
#include "mainwin/sharedtimer.h"
#include "platform/desktop.h"
#include "platform/look.h"
#include "platform/paper.h"
#include "platform/safewrite.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QMenu>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QStandardPaths>
#include <algorithm>

namespace {

// The footer's type, in points of the paper.
QFont footerFont()
{
    return Look::font(QStringLiteral("Arial"), 8);
}

QString filters()
{
    return QStringLiteral("Obrázek PNG (*.png);;Dokument PDF (*.pdf);;Obrázek SVG (*.svg)");
}

} // namespace

Printout::Printout(Board &board, QWidget *window)
    : QObject(window)
    , b(board)
    , m_window(window)
{
    m_print = new QAction(QStringLiteral("Tisk…"), window);
    m_print->setObjectName(QStringLiteral("actPrint"));
    m_print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    m_save = new QAction(QStringLiteral("Uložit jako obrázek…"), window);
    m_save->setObjectName(QStringLiteral("actSavePicture"));
    m_save->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    // On the window, not on the menu bar: the keys work wherever the window has the focus.
    for (QAction *a : {m_print, m_save}) {
        a->setShortcutContext(Qt::WindowShortcut);
        window->addAction(a);
    }
    connect(m_print, &QAction::triggered, this, &Printout::print);
    connect(m_save, &QAction::triggered, this, &Printout::saveAsPicture);

    b.surface()->installEventFilter(this); // the menu is made at the first right-click
}

bool Printout::busy() const
{
    // A message box, a chooser or the About dialog is open: the window waits for it.
    return QApplication::activeModalWidget() != nullptr;
}

bool Printout::eventFilter(QObject *watched, QEvent *event)
{
    // Only the background: a cell, a caption or a box passes its right-click up to the surface
    // too, and then it is no click on the background.
    if (watched == b.surface() && event->type() == QEvent::ContextMenu && !busy()) {
        const auto *e = static_cast<QContextMenuEvent *>(event);
        if (!b.surface()->childAt(e->pos())) {
            if (!m_menu) {
                m_menu = new QMenu(m_window);
                m_menu->setObjectName(QStringLiteral("printoutMenu"));
                m_menu->addActions({m_print, m_save});
            }
            m_menu->popup(e->globalPos());
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

// --- painting ---------------------------------------------------------------------------------

void Printout::paintSurface(QPainter &p) const
{
    QWidget *surface = b.surface();
    surface->render(&p, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    // A blink is shown at rest: the cells take BgrS on the page and keep their colour on screen.
    const QList<int> blinking = b.CT_Timer ? b.CT_Timer->blinkingCells() : QList<int>();
    for (int z : blinking) {
        ElementCell *cell = b.Z[size_t(z)];
        if (!cell->isVisibleTo(surface))
            continue;
        p.save();
        p.translate(cell->mapTo(surface, QPoint(0, 0)));
        p.setFont(cell->font());
        cell->paintField(p, b.BgrS);
        p.restore();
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
    paintSurface(p);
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
    paintSurface(p);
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
        [this](QPainter &p) { paintSurface(p); });
}

QPageLayout Printout::defaultLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
        QPageLayout::Millimeter);
}

// --- the commands -----------------------------------------------------------------------------

void Printout::warn(const QString &text) const
{
    Desktop::instance().message(
        m_window, Desktop::Icon::Warning, QStringLiteral("Upozornění"), text);
}

void Printout::warnUnwritten(const QString &path, const QString &what) const
{
    warn(QStringLiteral("Soubor\n%1\nnelze zapsat. %2").arg(QDir::toNativeSeparators(path), what));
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
        if (path.isEmpty() || bytes.isEmpty() || !SafeWrite::replace(path, bytes))
            warnUnwritten(path, QStringLiteral("Tabulka nebyla vytištěna."));
        return;
    }
    case Outcome::Failed:
        warn(QStringLiteral("Tabulku se nepodařilo vytisknout na tiskárně %1.")
                 .arg(printed.printerName));
        return;
    }
}

void Printout::warnNoPaper() const
{
    warn(QStringLiteral("Knihovnu pro tisk a obrázky SVG\n%1\nnelze načíst.")
             .arg(QDir::toNativeSeparators(Paper::missing())));
}

void Printout::saveAsPicture()
{
    if (busy())
        return;
    if (m_folder.isEmpty()) {
        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        m_folder = !pictures.isEmpty() && QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
    }
    const QString path
        = Desktop::instance().chooseSaveFile(m_window, QStringLiteral("Uložit jako obrázek"),
            QDir(m_folder).filePath(QStringLiteral("Zorvan.png")), filters());
    if (path.isEmpty())
        return; // cancelled
    m_folder = QFileInfo(path).absolutePath();

    const QString type = QFileInfo(path).suffix().toLower();
    QByteArray bytes;
    if (type == QLatin1String("png")) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!picture().save(&buffer, "PNG"))
            bytes.clear();
    } else if (type == QLatin1String("pdf")) {
        bytes = pdf(defaultLayout(), 1200);
    } else if (type == QLatin1String("svg")) {
        if (!Paper::instance()) {
            warnNoPaper();
            return;
        }
        bytes = svg();
    } else {
        warn(QStringLiteral("Soubor\n%1\nnemá příponu .png, .pdf ani .svg. Obrázek nebyl uložen.")
                 .arg(QDir::toNativeSeparators(path)));
        return;
    }
    if (bytes.isEmpty() || !SafeWrite::replace(path, bytes))
        warnUnwritten(path, QStringLiteral("Obrázek nebyl uložen."));
}
