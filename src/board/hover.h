#pragma once

// Hovering: the mouse over a period number, a group label or one of the row captions lights
// the cells concerned in BgrT; over "Lanthanoidy" and "Aktinoidy" lanthanum or actinium blinks
// as well (the shared timer). In the formula mode the keypad key under the mouse lights.
// Moving onto the window's bare background clears it all.
//
//   Perioda(1…7)  Skupina(1…18)  Popis1 Popis2   only in the names, configuration and
//                                                oxidation modes, with no test question
//   Zn(0…14)                                     always (they show only in the formula mode)
//   background, AboutBox                         always
//
// Lighting changes only cells in BgrS and clearing only cells in BgrT, so a colour that a mode
// gave a cell is never touched. strIndex keeps a label from lighting again while the mouse
// moves over it; nPrubeh is the last lit label's number, the cell the blink acts on.
//
// A tap of a finger or a pen, or a press where no movement came before it (a pointer that
// jumps, as on an interactive whiteboard), first does what a movement over the background
// does, then what a movement to where it landed does, and then acts: no movement crossed the
// background on its way, and the last lit row must not stay lit.
//
// The keypad is the formula panel's: it tells of a hovered key (the window connects its signal
// to Zn_MouseMove), and the reset tells the panel which keys go out (keypadCleared).

#include <QObject>
#include <QPointF>
#include <QString>

class Board;
class QWidget;

class Hover : public QObject
{
    Q_OBJECT
public:
    // `iupac` is the notation item whose check mark decides how group 8 lights.
    explicit Hover(Board &board);

    // Returns lit cells (and, in the names and formula modes, lit keys) to BgrS; stops the
    // blink except in the properties mode, whose liquid blink goes on.
    void PrubehClear();

    void Perioda_MouseMove(int p);
    void Skupina_MouseMove(int g);
    void Popis1_MouseMove() { rowCaption(57); }
    void Popis2_MouseMove() { rowCaption(89); }
    void Zn_MouseMove(int k);
    void Form_MouseMove();
    void AboutBox_MouseMove();

    // The hover key, in the names and formula modes' tests.
    QString index() const { return strIndex; }

Q_SIGNALS:
    // The hover reset in the names and formula modes: keypad keys lit by the mouse go back to
    // BgrS, all but `keepKey` (-1 = none).
    void keypadCleared(int keepKey);
    // The mouse is over keypad key k: it lights in BgrT.
    void keypadLit(int k);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class PressWatch;
    // Every press and movement on the way to a control of the surface.
    void pointerEvent(QObject *watched, QEvent *event);
    // The movement handler of whatever `watched` is, if any.
    void movedOver(QObject *watched);
    bool labelsReact() const;
    void clear(int keepKey);
    void light(int z);
    void rowCaption(int z);

    Board &b;
    QString strIndex; // hover key
    QPointF m_lastMove {-1e9, -1e9}; // where the pointer last moved, on the screen
    QPointF m_pressAt; // the press last seen, to know it again on its way to a parent
    quint64 m_pressTime = 0;
};
