#include "hover.h"

#include "board/board.h"
#include "board/elementcell.h"
#include "board/hovercells.h"
#include "board/sharedtimer.h"
#include "catalogue/tablelayout.h"

#include <QCoreApplication>
#include <QInputDevice>
#include <QLabel>
#include <QMouseEvent>

// A control's own presses and movements never pass the surface's filter; an application-wide
// filter sees them all, and passes on those of this window's surface.
class PressWatch : public QObject
{
public:
    explicit PressWatch(Hover &hover)
        : QObject(&hover)
        , m_hover(hover)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const auto type = event->type();
        // A touch screen's quick tap after another comes as a double-click, with no press.
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick
            || type == QEvent::MouseMove)
            m_hover.pointerEvent(watched, event);
        return false;
    }

private:
    Hover &m_hover;
};

Hover::Hover(Board &board)
    : QObject(&board)
    , b(board)
{
    const auto watch = [this](QWidget *l) {
        l->setMouseTracking(true);
        l->installEventFilter(this);
    };
    for (int p = 1; p <= 7; ++p)
        watch(b.Perioda[p]);
    for (int g = 1; g <= 18; ++g)
        watch(b.Skupina[g]); // 8 and 10 react even without a caption
    watch(b.Popis1);
    watch(b.Popis2);
    watch(b.surface());
    b.AboutBox->setMouseTracking(true);
    b.AboutBox->setAttribute(Qt::WA_NoMousePropagation);
    b.AboutBox->installEventFilter(this);
    new PressWatch(*this);
}

void Hover::pointerEvent(QObject *watched, QEvent *event)
{
    if (!watched->isWidgetType())
        return;
    auto *w = static_cast<QWidget *>(watched);
    if (w != b.surface() && !b.surface()->isAncestorOf(w))
        return;
    const auto *mouse = static_cast<const QMouseEvent *>(event);
    const QPointF at = mouse->globalPosition();
    if (event->type() == QEvent::MouseMove) {
        m_lastMove = at;
        return;
    }
    if (mouse->timestamp() == m_pressTime && at == m_pressAt)
        return; // the same press, passed on to a parent
    m_pressTime = mouse->timestamp();
    m_pressAt = at;
    const QInputDevice::DeviceType device
        = mouse->device() ? mouse->device()->type() : QInputDevice::DeviceType::Mouse;
    const bool fromTouchOrPen = mouse->source() != Qt::MouseEventNotSynthesized
        || (device != QInputDevice::DeviceType::Mouse
            && device != QInputDevice::DeviceType::TouchPad);
    const bool jumped = at != m_lastMove;
    m_lastMove = at;
    if (!fromTouchOrPen && !jumped)
        return;
    Form_MouseMove();
    movedOver(w);
}

bool Hover::labelsReact() const
{
    return (b.isActive(ModeId::Nazvy) || b.isActive(ModeId::Eln) || b.isActive(ModeId::Ox))
        && b.T == 0;
}

void Hover::PrubehClear()
{
    clear(-1);
}

void Hover::clear(int keepKey)
{
    if (!b.isActive(ModeId::Vl))
        b.CT_Timer->setEnabled(false);
    for (int z = 1; z < b.cellCount(); ++z)
        if (b.Z[z]->background() == b.BgrT)
            b.Z[z]->setBackground(b.BgrS);
    if (b.isActive(ModeId::Nazvy) || b.isActive(ModeId::Mr))
        Q_EMIT keypadCleared(keepKey);
}

void Hover::light(int z)
{
    if (b.Z[z]->background() == b.BgrS)
        b.Z[z]->setBackground(b.BgrT);
}

void Hover::Perioda_MouseMove(int p)
{
    if (!labelsReact())
        return;
    const QString key = QStringLiteral("Perioda %1").arg(p);
    if (strIndex != key) {
        PrubehClear();
        const HoverCells::Range r = HoverCells::period(b.edition(), p);
        for (int z = r.first; z <= r.last; ++z)
            light(z);
    }
    b.nPrubeh = p;
    strIndex = key;
}

void Hover::Skupina_MouseMove(int g)
{
    if (!labelsReact())
        return;
    const QString key = QStringLiteral("Skupina %1").arg(g);
    if (strIndex != key) {
        PrubehClear();
        for (int z :
            HoverCells::group(b.edition(), g, b.groupNotation() == GroupNotation::Notation::IUPAC))
            light(z);
        b.nPrubeh = g;
    }
    strIndex = key;
}

void Hover::rowCaption(int z)
{
    if (!labelsReact())
        return;
    const bool lanthanoids = z == HoverCells::Lanthanum;
    const QString key = lanthanoids ? QStringLiteral("Lanthanoidy") : QStringLiteral("Aktinoidy");
    if (strIndex != key) {
        // No clearing here: between the two captions the first row stays lit.
        b.Z[size_t(b.nPrubeh)]->setBackground(b.BgrS);
        b.nPrubeh = z;
        b.CT_Timer->tick(); // the row's first element blinks where the row belongs
        const HoverCells::Range r
            = lanthanoids ? HoverCells::lanthanoids() : HoverCells::actinoids();
        for (int c = r.first; c <= r.last; ++c)
            light(c);
    }
    strIndex = key;
}

void Hover::Zn_MouseMove(int k)
{
    clear(k); // the key under the mouse stays lit rather than going out and on again
    Q_EMIT keypadLit(k);
}

void Hover::Form_MouseMove()
{
    strIndex = QStringLiteral(" ");
    b.nPrubeh = 0;
    if (!b.isActive(ModeId::CT)) // the won test's atom goes on turning
        PrubehClear();
}

void Hover::AboutBox_MouseMove()
{
    b.Z[size_t(b.nPrubeh)]->setBackground(b.BgrS);
}

bool Hover::eventFilter(QObject *watched, QEvent *event)
{
    const auto type = event->type();
    if (type != QEvent::MouseMove && type != QEvent::Enter)
        return QObject::eventFilter(watched, event);

    if (watched == b.surface()) {
        // Only the bare background: a move that a control let through is not the window's.
        if (type == QEvent::MouseMove) {
            const QPoint pos = static_cast<QMouseEvent *>(event)->position().toPoint();
            if (!b.surface()->childAt(pos))
                Form_MouseMove();
        }
    } else {
        movedOver(watched);
    }
    return QObject::eventFilter(watched, event);
}

void Hover::movedOver(QObject *watched)
{
    if (watched == b.Popis1) {
        Popis1_MouseMove();
    } else if (watched == b.Popis2) {
        Popis2_MouseMove();
    } else if (watched == b.AboutBox) {
        AboutBox_MouseMove();
    } else {
        for (int p = 1; p <= 7; ++p)
            if (watched == b.Perioda[p])
                Perioda_MouseMove(p);
        for (int g = 1; g <= 18; ++g)
            if (watched == b.Skupina[g])
                Skupina_MouseMove(g);
    }
}
