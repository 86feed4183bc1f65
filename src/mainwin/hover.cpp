#include "hover.h"

#include "catalogue/tablelayout.h"
#include "mainwin/elementcell.h"
#include "mainwin/hovercells.h"
#include "mainwin/sharedtimer.h"
#include "mainwin/zorvan.h"
#include "modes/formulamode.h"

#include <QLabel>
#include <QMouseEvent>

Hover::Hover(Zorvan &window)
    : QObject(&window)
    , w(window)
{
    const auto watch = [this](QWidget *l) {
        l->setMouseTracking(true);
        l->installEventFilter(this);
    };
    for (int p = 1; p <= 7; ++p)
        watch(w.Perioda[p]);
    for (int g = 1; g <= 18; ++g)
        watch(w.Skupina[g]); // 8 and 10 react even without a caption
    watch(w.Popis1);
    watch(w.Popis2);
    watch(w.surface());
}

void Hover::watchAboutBox(QWidget *aboutBox)
{
    m_aboutBox = aboutBox;
    aboutBox->setMouseTracking(true);
    aboutBox->setAttribute(Qt::WA_NoMousePropagation);
    aboutBox->installEventFilter(this);
}

bool Hover::labelsReact() const
{
    return (w.isActive(ModeId::Nazvy) || w.isActive(ModeId::Eln) || w.isActive(ModeId::Ox))
        && w.T == 0;
}

void Hover::PrubehClear()
{
    clear(-1);
}

void Hover::clear(int keepKey)
{
    if (!w.isActive(ModeId::Vl))
        w.CT_Timer->setEnabled(false);
    for (int z = 1; z < TableLayout::CellCount; ++z)
        if (w.Z[z]->background() == w.BgrT)
            w.Z[z]->setBackground(w.BgrS);
    if (w.isActive(ModeId::Nazvy) || w.isActive(ModeId::Mr))
        w.mr->keypadHoverClear(keepKey);
}

void Hover::light(int z)
{
    if (w.Z[z]->background() == w.BgrS)
        w.Z[z]->setBackground(w.BgrT);
}

void Hover::Perioda_MouseMove(int p)
{
    if (!labelsReact())
        return;
    const QString key = QStringLiteral("Perioda %1").arg(p);
    if (w.strIndex != key) {
        PrubehClear();
        const HoverCells::Range r = HoverCells::period(p);
        for (int z = r.first; z <= r.last; ++z)
            light(z);
    }
    w.nPrubeh = p;
    w.strIndex = key;
}

void Hover::Skupina_MouseMove(int g)
{
    if (!labelsReact())
        return;
    const QString key = QStringLiteral("Skupina %1").arg(g);
    if (w.strIndex != key) {
        PrubehClear();
        for (int z : HoverCells::group(g, w.mnuIUPAC->isChecked()))
            light(z);
        w.nPrubeh = g;
    }
    w.strIndex = key;
}

void Hover::rowCaption(int z)
{
    if (!labelsReact())
        return;
    const bool lanthanoids = z == HoverCells::Lanthanum;
    const QString key = lanthanoids ? QStringLiteral("Lanthanoidy") : QStringLiteral("Aktinoidy");
    if (w.strIndex != key) {
        // No clearing here: between the two captions the first row stays lit.
        w.Z[size_t(w.nPrubeh)]->setBackground(w.BgrS);
        w.nPrubeh = z;
        w.CT_Timer->tick(); // the row's first element blinks where the row belongs
        const HoverCells::Range r
            = lanthanoids ? HoverCells::lanthanoids() : HoverCells::actinoids();
        for (int c = r.first; c <= r.last; ++c)
            light(c);
    }
    w.strIndex = key;
}

void Hover::Zn_MouseMove(int k)
{
    clear(k); // the key under the mouse stays lit rather than going out and on again
    w.mr->setKeyBackground(k, w.BgrT);
}

void Hover::Form_MouseMove()
{
    w.strIndex = QStringLiteral(" ");
    w.nPrubeh = 0;
    if (!w.isActive(ModeId::CT)) // the won test's atom goes on turning
        PrubehClear();
}

void Hover::AboutBox_MouseMove()
{
    w.Z[size_t(w.nPrubeh)]->setBackground(w.BgrS);
}

bool Hover::eventFilter(QObject *watched, QEvent *event)
{
    const auto type = event->type();
    if (type != QEvent::MouseMove && type != QEvent::Enter)
        return QObject::eventFilter(watched, event);

    if (watched == w.surface()) {
        // Only the bare background: a move that a control let through is not the window's.
        if (type == QEvent::MouseMove) {
            const QPoint pos = static_cast<QMouseEvent *>(event)->position().toPoint();
            if (!w.surface()->childAt(pos))
                Form_MouseMove();
        }
    } else if (watched == w.Popis1) {
        Popis1_MouseMove();
    } else if (watched == w.Popis2) {
        Popis2_MouseMove();
    } else if (watched == m_aboutBox) {
        AboutBox_MouseMove();
    } else {
        for (int p = 1; p <= 7; ++p)
            if (watched == w.Perioda[p])
                Perioda_MouseMove(p);
        for (int g = 1; g <= 18; ++g)
            if (watched == w.Skupina[g])
                Skupina_MouseMove(g);
    }
    return QObject::eventFilter(watched, event);
}
