#pragma once

#include "board/board.h"
#include "board/mode.h"
#include "modes/formula.h"
#include "platform/vbcolor.h"

#include <QHash>
#include <array>

class QKeyEvent;
class QLabel;
class QPushButton;

// The relative-molecular-mass mode: a formula built by clicking cells, the keypad Zn(0…14) and
// typed keys; the formula shows in Vzorec and its Mr in the clipboard box Text(8), and every
// new Mr goes to the clipboard. The arithmetic is Formula's; this is the panel around it.
class FormulaMode : public Mode
{
    Q_OBJECT
public:
    static constexpr ModeId Id = ModeId::Mr;

    explicit FormulaMode(Board &board);

    // Positions of the formula now; a cell click adds to it only below the limit.
    int formulaLength() const { return m_formula.mr(); }
    static constexpr int MaxPositions = Formula::MaxPositions;
    const Formula &formula() const { return m_formula; }
    // Shows a formula built before, in a window built anew (the language changed); the mode
    // is active.
    void restore(const Formula &formula);

    void enter() override;
    void teardown() override;
    bool cellClick(int n, const QString &strKonfig) override;

    // The window's key preview while the mode is active; true swallows the key. A typed key
    // acts when it is released, with the meaning it had when it went down.
    bool keyDown(QKeyEvent *event);
    bool keyPress(QKeyEvent *) { return false; }
    bool keyUp(QKeyEvent *event);

    void Zn_Click(int k);
    void MrCl_Click();
    // The hover reset's part: keypad keys lit by the mouse go back to BgrS (but keepKey).
    void keypadHoverClear(int keepKey = -1);
    void setKeyBackground(int k, VbColor color);
    // The mouse is over key k: it lights in BgrT.
    void lightKey(int k) { setKeyBackground(k, b.BgrT); }
    // All keypad keys in BgrS again, after the colour has been chosen anew.
    void applyKeypadBackground();

    // The panel's widgets, for the tests and the screen reader; null before the first entry.
    QLabel *Vzorec() const { return ui.Vzorec; }
    QPushButton *MrCl() const { return ui.MrCl; }
    const std::array<QPushButton *, 15> &Zn() const { return ui.Zn; }
    VbColor keyBackground(int k) const { return m_keyBackground[size_t(k)]; }

    static QString tooLongText() { return tr(" Vzorec nemůže být delší! "); }

    // The state of the formula keys; every cell click resets it.
    bool tmpKey() const { return m_tmpKey; }
    void clearTmpKey() { m_tmpKey = false; }

Q_SIGNALS:
    // The mouse is over keypad key k (the hover lights it).
    void keyHovered(int k);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The panel, created on the first entry.
    struct
    {
        QLabel *Vzorec = nullptr;
        QPushButton *MrCl = nullptr;
        std::array<QPushButton *, 15> Zn {};
    } ui;
    bool m_tmpKey = false;

    void createPanel();
    static int formulaKey(const QKeyEvent *event);
    // Shows what an input did: the caption always, Mr when it was recomputed, a message
    // when the input was refused.
    void showResult(Formula::Result result, bool writeMass);
    void showCaption();
    void writeMass(const QString &text);

    Formula m_formula;
    std::array<VbColor, 15> m_keyBackground {};
    QHash<quint32, int> m_keysDown; // physical key → what it meant when pressed
};
