#pragma once

// CT_Timer, the window's one timer, and its tick procedure. Three effects share it, each tied
// to a mode so that no two ever run at once, and one phase counter, the window's nFaze:
//
//   names, configuration, oxidation   Z(nPrubeh) blinks BgrT / BgrS every 350 ms
//                                     (started by hovering "Lanthanoidy" or "Aktinoidy")
//   properties                        Ga, Cs, Fr blink "kapalné" / BgrS every 350 ms
//                                     (started by the state view)
//   hour-of-truth test                the atom turns, one frame obrAtom(nFaze) every 70 ms,
//                                     painted at 4350, 2380 twips over everything there
//
// An effect starts with a direct call of tick(): while the timer is off, that call turns it on
// and sets nFaze to 0, and the first tick of a blink only sets the interval. The callers that
// end an effect switch the timer off.
//
// An idle window makes no wake-ups: a tick that finds nothing to show switches the timer off
// by itself. Where the lit cell's blink can still show again (nPrubeh names a cell, and only
// its mode or its colour holds it back: the oxidation mode's selected cell, a mode without
// the blink), the blink waits instead, with its phase, and goes on as soon as the cell's
// colour or the mode lets it show; a caller switching the timer off ends the wait too.
//
// The timer knows no panel: the properties panel's state view is asked through liquidBlink and
// liquidCells, which the window sets.

#include <QList>
#include <QObject>
#include <QPixmap>
#include <QRect>
#include <QTimer>
#include <array>
#include <functional>
#include <optional>

class ElementCell;
class FrameLayer;
class Board;

class SharedTimer : public QObject
{
    Q_OBJECT
public:
    explicit SharedTimer(Board &board);

    static constexpr int DesignInterval = 90; // ms; never set back once changed
    static constexpr int BlinkInterval = 350;
    static constexpr int AnimationInterval = 70;

    // The colour "kapalné" shows in while the properties mode's state view shows, else none.
    std::function<std::optional<quint32>()> liquidBlink;
    // The elements that blink in that colour (Ga, Cs, Fr).
    std::function<QList<int>()> liquidCells;

    // The tick procedure: the timer's event, and the start of every effect.
    void tick();

    bool isEnabled() const { return m_timer.isActive(); }
    void setEnabled(bool on);
    // The lit cell's blink is held back and waits to go on (the timer is off meanwhile).
    bool isWaiting() const { return m_waitingCell != nullptr; }
    // A mode was entered: a waiting blink goes on if it can show now.
    void modeEntered();
    int interval() const { return m_timer.interval(); }
    // The cells in a blink now; each blink rests in BgrS between its lit phases.
    QList<int> blinkingCells() const;
    void setInterval(int ms) { m_timer.setInterval(ms); }

    // The animation's frames obrAtom(0…6); a frame without a picture paints nothing.
    std::array<QPixmap, 7> obrAtom;
    // Where the animation paints, in the surface's pixels.
    static QRect animationPlace(const QPixmap &frame);
    // The frame painted last (-1 = none); it stays, also across repaints, until the test
    // removes it.
    int paintedFrame() const { return m_paintedFrame; }
    void clearAnimationFrame();

private:
    // One blink of two phases: 1 lights, 2 returns to normal; any other phase starts it.
    template <typename Light, typename Normal> void blink(Light light, Normal normal);
    // Whether the lit cell's blink shows at a tick now, and whether it could show later.
    bool litCellBlinks() const;
    bool litCellMayBlink() const;
    void wait();
    void stopWaiting();
    void lookAgain();

    Board &b;
    QTimer m_timer;
    int m_paintedFrame = -1;
    ElementCell *m_waitingCell = nullptr; // the lit cell whose blink waits
    bool m_lookPosted = false;
    // The frame lies over the test's picture, so it is a layer above the surface's controls
    // (the mouse goes through it) rather than paint on the surface beneath them.
    FrameLayer *m_frameLayer = nullptr;
};
