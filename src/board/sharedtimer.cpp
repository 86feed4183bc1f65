#include "sharedtimer.h"

#include "board/board.h"
#include "board/elementcell.h"
#include "platform/twips.h"

#include <QPainter>

// Shows one picture at its own size; the mouse goes through to what lies beneath.
class FrameLayer : public QWidget
{
public:
    explicit FrameLayer(QWidget *parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("atomFrame")); // a printout draws it anew
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_OpaquePaintEvent);
        hide();
    }
    void show(const QPixmap &frame)
    {
        m_frame = frame;
        setGeometry(SharedTimer::animationPlace(frame));
        raise();
        QWidget::show();
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).drawPixmap(0, 0, m_frame); }

private:
    QPixmap m_frame;
};

SharedTimer::SharedTimer(Board &board)
    : QObject(&board)
    , b(board)
{
    m_timer.setInterval(DesignInterval);
    connect(&m_timer, &QTimer::timeout, this, &SharedTimer::tick);
}

void SharedTimer::setEnabled(bool on)
{
    if (!on)
        stopWaiting(); // switched off: the effect has ended
    if (on == m_timer.isActive())
        return;
    if (on)
        m_timer.start();
    else
        m_timer.stop();
}

template <typename Light, typename Normal> void SharedTimer::blink(Light light, Normal normal)
{
    switch (b.nFaze) {
    case 1:
        light();
        b.nFaze = 2;
        break;
    case 2:
        normal();
        b.nFaze = 1;
        break;
    default:
        m_timer.setInterval(BlinkInterval); // the first change comes one interval later
        b.nFaze = 1;
        break;
    }
}

bool SharedTimer::litCellMayBlink() const
{
    // Once a click or the background has taken nPrubeh to 0, the blink would act on the hidden
    // cell: nothing can show until a caption starts a blink anew.
    return b.nPrubeh > 0 && b.nPrubeh < b.cellCount();
}

bool SharedTimer::litCellBlinks() const
{
    // In the oxidation mode the selected cell keeps its colour.
    return litCellMayBlink()
        && (b.isActive(ModeId::Nazvy) || b.isActive(ModeId::Eln)
            || (b.isActive(ModeId::Ox) && b.Z[size_t(b.nPrubeh)]->background() != b.BgrA));
}

void SharedTimer::wait()
{
    m_waitingCell = b.Z[size_t(b.nPrubeh)];
    // Whatever gives the cell another colour (another selection, a button, a symbol typed)
    // may let it blink again; looked at once the event that did it is over.
    connect(m_waitingCell, &ElementCell::backgroundChanged, this, [this] {
        if (m_lookPosted)
            return;
        m_lookPosted = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_lookPosted = false;
                lookAgain();
            },
            Qt::QueuedConnection);
    });
}

void SharedTimer::stopWaiting()
{
    if (m_waitingCell)
        disconnect(m_waitingCell, &ElementCell::backgroundChanged, this, nullptr);
    m_waitingCell = nullptr;
}

void SharedTimer::lookAgain()
{
    if (!isWaiting() || m_timer.isActive())
        return;
    if (!litCellMayBlink()) {
        stopWaiting();
    } else if (litCellBlinks()) {
        // On with the phase it had, as the timer would have gone on ticking.
        stopWaiting();
        m_timer.start();
    } else if (m_waitingCell != b.Z[size_t(b.nPrubeh)]) {
        stopWaiting();
        wait();
    }
}

QList<int> SharedTimer::blinkingCells() const
{
    QList<int> cells;
    if (!m_timer.isActive())
        return cells;
    if (litCellBlinks())
        cells.append(b.nPrubeh);
    if (b.isActive(ModeId::Vl) && liquidBlink && liquidBlink() && liquidCells)
        cells.append(liquidCells());
    return cells;
}

void SharedTimer::modeEntered()
{
    lookAgain();
}

void SharedTimer::tick()
{
    // 1. A direct call while the timer is off starts an effect.
    if (!m_timer.isActive()) {
        m_timer.start();
        b.nFaze = 0;
    }
    stopWaiting();
    bool shows = false;

    // 2. The lit cell.
    if (litCellBlinks()) {
        shows = true;
        ElementCell *lit = b.Z[size_t(b.nPrubeh)];
        blink([&] { lit->setBackground(b.BgrT); }, [&] { lit->setBackground(b.BgrS); });
    }

    // 3. The elements that melt in a warm hand, in the colour "kapalné" shows now; only in the
    // state view: a blink carried into the mode from the hover must not set them blinking on a
    // table no view has painted.
    const std::optional<VbColor> liquid
        = b.isActive(ModeId::Vl) && liquidBlink ? liquidBlink() : std::nullopt;
    if (liquid && liquidCells) {
        shows = true;
        const QList<int> liquidZ = liquidCells();
        const auto paint = [this, &liquidZ](VbColor c) {
            for (int z : liquidZ)
                b.Z[z]->setBackground(c);
        };
        blink([&] { paint(*liquid); }, [&] { paint(b.BgrS); });
    }

    // 4. The atom after a won hour-of-truth series: frames 6, 5, … 0, then 6 again.
    if (b.isActive(ModeId::CT)) {
        shows = true;
        b.nFaze = b.nFaze >= 1 && b.nFaze <= 7 ? b.nFaze - 1 : 6;
        m_paintedFrame = b.nFaze;
        const QPixmap &frame = obrAtom[size_t(m_paintedFrame)];
        if (!m_frameLayer)
            m_frameLayer = new FrameLayer(b.surface());
        if (frame.isNull())
            m_frameLayer->hide();
        else
            m_frameLayer->show(frame);
    }

    if (!shows) {
        m_timer.stop(); // nothing to show now: no more wake-ups
        if (litCellMayBlink())
            wait(); // but the lit cell may blink again
    }
}

QRect SharedTimer::animationPlace(const QPixmap &frame)
{
    const QSize size = frame.isNull() ? QSize() : frame.deviceIndependentSize().toSize();
    return QRect(QPoint(Twips::toPixels(4350), Twips::toPixels(2380)), size);
}

void SharedTimer::clearAnimationFrame()
{
    m_paintedFrame = -1;
    if (m_frameLayer)
        m_frameLayer->hide();
}
