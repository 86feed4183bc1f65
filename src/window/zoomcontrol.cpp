#include "zoomcontrol.h"

#include "artwork/artwork.h"
#include "board/board.h"
#include "platform/paper.h"
#include "platform/screenzoom.h"
#include "platform/windowstates.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <cmath>

namespace {

bool sameRatio(qreal a, qreal b)
{
    return std::abs(a - b) < 1e-6;
}

// A picture for the device's pixels: the build's drawings serve 1x and 2x; any other ratio is
// drawn from the SVG source at the exact size, where the SVG engine is there.
QPixmap picture(const QString &name, QSize size, qreal ratio)
{
    if (!sameRatio(ratio, 1) && !sameRatio(ratio, 2)) {
        const QByteArray source = Artwork::source(name);
        Paper *paper = source.isEmpty() ? nullptr : Paper::instance();
        QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        if (paper && paper->drawSvg(p, source, QRectF(QPointF(), QSizeF(image.size())))) {
            p.end();
            image.setDevicePixelRatio(ratio);
            return QPixmap::fromImage(std::move(image));
        }
    }
    return Artwork::picture(name, size, ratio);
}

// The window's client area: as large as the table in the normal state, the table centred on it
// in full screen, the margin in the table's own background colour (Bgr).
class Stage : public QWidget
{
public:
    Stage(QWidget *table, QWidget *parent)
        : QWidget(parent)
        , m_table(table)
    {
        setObjectName(QStringLiteral("stage"));
    }

protected:
    void resizeEvent(QResizeEvent *) override
    {
        m_table->move((width() - m_table->width()) / 2, (height() - m_table->height()) / 2);
    }
    void paintEvent(QPaintEvent *) override
    {
        if (size() == m_table->size())
            return; // all table
        QPainter p(this);
        p.fillRect(rect(), m_table->palette().color(QPalette::Window));
    }

private:
    QWidget *m_table;
};

} // namespace

ZoomControl::ZoomControl(Board &board, QMainWindow &window, QMenu *options)
    : QObject(&window)
    , b(board)
    , m_window(window)
{
    QWidget *table = b.surface();
    auto *stage = new Stage(table, &window);
    window.takeCentralWidget();
    table->setParent(stage);
    table->show();
    window.setCentralWidget(stage);

    m_menu = options->addMenu(tr("Zvětš&ení"));
    m_menu->setObjectName(QStringLiteral("mnuZoom"));
    m_group = new QActionGroup(this);
    for (size_t i = 0; i < m_steps.size(); ++i) {
        const int percent = ZoomRules::Steps[i];
        QAction *a = m_menu->addAction(tr("%1 %").arg(percent));
        a->setCheckable(true);
        a->setActionGroup(m_group);
        connect(a, &QAction::triggered, this, [this, percent] {
            setFullScreen(false);
            b.setZoom(ZoomChoice {percent, false});
        });
        m_steps[i] = a;
    }
    m_steps[0]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    m_fit = m_menu->addAction(tr("Přizpůsobit obrazovce"));
    m_fit->setCheckable(true);
    m_fit->setActionGroup(m_group);
    connect(m_fit, &QAction::triggered, this, [this] {
        setFullScreen(false);
        b.setZoom(ZoomChoice {100, true});
    });
    m_menu->addSeparator();
    m_in = m_menu->addAction(tr("Zvětšit"));
    m_in->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    connect(m_in, &QAction::triggered, this, [this] { step(true); });
    m_out = m_menu->addAction(tr("Zmenšit"));
    m_out->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    connect(m_out, &QAction::triggered, this, [this] { step(false); });
    m_menu->addSeparator();
    m_full = m_menu->addAction(tr("Celá obrazovka"));
    m_full->setCheckable(true);
    m_full->setShortcut(QKeySequence(Qt::Key_F11));
    connect(m_full, &QAction::triggered, this, &ZoomControl::setFullScreen);
    // Escape leaves full screen, and does nothing else: the window takes it only then.
    m_leave = new QAction(this);
    m_leave->setShortcut(QKeySequence(Qt::Key_Escape));
    m_leave->setEnabled(false);
    connect(m_leave, &QAction::triggered, this, [this] { setFullScreen(false); });
    window.addAction(m_leave);

    connect(&b, &Board::zoomChanged, this, &ZoomControl::apply);
    window.installEventFilter(this);
    b.surface()->installEventFilter(this);
    // The items follow the room the screen has, looked at as the submenu opens.
    connect(m_menu, &QMenu::aboutToShow, this, &ZoomControl::showItems);
    showItems();
}

QAction *ZoomControl::stepAction(int percent) const
{
    for (size_t i = 0; i < m_steps.size(); ++i) {
        if (ZoomRules::Steps[i] == percent)
            return m_steps[i];
    }
    return nullptr;
}

QSize ZoomControl::windowSize() const
{
    return m_fullScreen ? m_normalSize : m_window.minimumSize();
}

QSize ZoomControl::room() const
{
    const QScreen *screen = m_window.screen();
    if (!screen)
        return windowSize();
    // The window manager's frame is drawn at the screen's own size, whatever the zoom; it is
    // known once the window has been shown in the normal state (full screen has none).
    if (m_frame.isEmpty() && m_window.isVisible() && m_window.windowState() == Qt::WindowNoState) {
        const QSize frame = m_window.frameGeometry().size() - m_window.size();
        m_frame = (QSizeF(frame) * ScreenZoom::factor(screen)).toSize();
    }
    return ScreenZoom::unzoomed(screen, ScreenZoom::Area::Free).size() - m_frame;
}

void ZoomControl::apply()
{
    const qreal before = m_window.devicePixelRatioF();
    if (m_fullScreen) {
        const QScreen *screen = m_window.screen();
        m_factor = screen ? ZoomRules::fitFactor(
                       m_normalSize, ScreenZoom::unzoomed(screen, ScreenZoom::Area::Whole).size())
                          : 1.0;
    } else {
        m_factor = ZoomRules::factor(b.zoom(), windowSize(), room());
    }
    ScreenZoom::apply(&m_window, m_factor);
    showItems();
    if (m_window.isVisible() && !m_fullScreen)
        ScreenZoom::keepOnScreen(&m_window);
    if (!sameRatio(before, m_window.devicePixelRatioF())) {
        redrawPictures();
        Q_EMIT ratioChanged();
    }
}

void ZoomControl::showItems()
{
    const QSize window = windowSize();
    const QSize free = room();
    const ZoomChoice inForce = ZoomRules::inForce(b.zoom(), window, free);
    for (size_t i = 0; i < m_steps.size(); ++i) {
        const int percent = ZoomRules::Steps[i];
        m_steps[i]->setEnabled(ZoomRules::fits(percent, window, free));
        m_steps[i]->setChecked(!m_fullScreen && !inForce.fit && inForce.percent == percent);
    }
    m_fit->setChecked(!m_fullScreen && inForce.fit);
    const double current = m_fullScreen ? 1.0 : m_factor;
    m_in->setEnabled(m_fullScreen || ZoomRules::stepUp(current, window, free).has_value());
    m_out->setEnabled(!m_fullScreen && ZoomRules::stepDown(current).has_value());
    m_full->setChecked(m_fullScreen);
}

void ZoomControl::step(bool up)
{
    if (m_fullScreen) {
        setFullScreen(false);
        return;
    }
    const QSize window = windowSize();
    const QSize free = room();
    const std::optional<int> next
        = up ? ZoomRules::stepUp(m_factor, window, free) : ZoomRules::stepDown(m_factor);
    if (next)
        b.setZoom(ZoomChoice {*next, false});
}

void ZoomControl::setFullScreen(bool on)
{
    if (on == m_fullScreen) {
        m_full->setChecked(on);
        return;
    }
    if (on) {
        m_normalSize = m_window.minimumSize();
        m_fullScreen = true;
        WindowStates::setRefused(&m_window, Qt::WindowMaximized);
        apply();
        m_window.setMinimumSize(0, 0);
        m_window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        m_window.showFullScreen();
        // Without a window manager nobody answers the request: the window takes the screen.
        if (const QScreen *screen = m_window.screen())
            m_window.setGeometry(screen->geometry());
    } else {
        m_fullScreen = false;
        m_window.showNormal();
        m_window.setFixedSize(m_normalSize);
        WindowStates::setRefused(&m_window, Qt::WindowMaximized | Qt::WindowFullScreen);
        apply();
        ScreenZoom::centre(&m_window);
    }
    m_leave->setEnabled(on);
    showItems();
    m_window.update();
}

void ZoomControl::redrawPictures()
{
    const qreal ratio = m_window.devicePixelRatioF();
    for (QLabel *label : b.surface()->findChildren<QLabel *>()) {
        const QString name = label->property(Artwork::NameProperty).toString();
        const QPixmap now = label->pixmap();
        if (name.isEmpty() || now.isNull() || sameRatio(now.devicePixelRatio(), ratio))
            continue;
        label->setPixmap(picture(name, now.deviceIndependentSize().toSize(), ratio));
    }
    // The cell pointer, drawn for the ratio: the controls that show it take the new one, and
    // so do those a panel makes later. It is the program's only pointer made from a picture.
    const QPixmap arrow = Artwork::cellCursor().pixmap();
    if (arrow.isNull() || sameRatio(arrow.devicePixelRatio(), ratio))
        return;
    const QCursor pointer(picture(QStringLiteral("cursor"), QSize(32, 32), ratio), 2, 2);
    Artwork::setCellCursor(pointer);
    for (QWidget *w : m_window.findChildren<QWidget *>())
        if (w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() == Qt::BitmapCursor)
            w->setCursor(pointer);
}

bool ZoomControl::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_window) {
        if (event->type() == QEvent::Show) {
            // A window moved to another screen takes the zoom there.
            if (const QWindow *handle = m_window.windowHandle())
                connect(handle, &QWindow::screenChanged, this, &ZoomControl::apply,
                    Qt::UniqueConnection);
            // Now the frame and the screen are known: the zoom may need less room than guessed,
            // and pictures made before the first showing may be for another ratio.
            QTimer::singleShot(0, this, [this] {
                apply();
                redrawPictures();
            });
        }
    } else if (watched == b.surface() && event->type() == QEvent::PaletteChange) {
        b.surface()->parentWidget()->update(); // Bgr chosen anew: the margin follows
    }
    return QObject::eventFilter(watched, event);
}
