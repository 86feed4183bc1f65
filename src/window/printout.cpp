#include "printout.h"

#include "board/board.h"
#include "platform/desktop.h"
#include "platform/paper.h"
#include "platform/safewrite.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPageLayout>
#include <QPainter>
#include <QStandardPaths>
#include <cerrno>

namespace {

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

} // namespace

Printout::Printout(Board &board, QWidget *window)
    : QObject(window)
    , b(board)
    , m_window(window)
    , m_picture(board)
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

// --- pictures of the surface -----------------------------------------------------------------

void Printout::paintPage(QPainter &p, const QRect &page) const
{
    m_picture.paintPage(p, page);
}

QImage Printout::picture() const
{
    return m_picture.picture();
}

QByteArray Printout::pdf(const QPageLayout &layout, int resolution) const
{
    return m_picture.pdf(layout, resolution);
}

QByteArray Printout::svg() const
{
    return m_picture.svg();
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
