#pragma once

// The window's key preview: every key of the window reaches Form_KeyDown, Form_KeyPress and
// Form_KeyUp before the focused control does.
//
//   formula mode                  its keys (digits, "*", Backspace, Space) go to the panel
//   names, configuration modes    the arrow keys walk the table (ArrowKeys)
//   every mode, no test question  typed letters search a symbol (SymbolSearch); the box
//                                 "Schránka" shows what was typed
//
// A selection goes through the board's ZClick, as a click on the cell would.

#include <QObject>
#include <QSet>
#include <QString>

class Board;
class FormulaMode;
class QKeyEvent;
class QWidget;

class Keyboard : public QObject
{
    Q_OBJECT
public:
    // Previews the keys of `window`, whose formula panel is `formula`.
    Keyboard(Board &board, FormulaMode &formula, QWidget *window);
    ~Keyboard() override;

    // Return true to swallow the key. KeyPress follows KeyDown for keys that type a character.
    bool Form_KeyDown(QKeyEvent *event);
    bool Form_KeyPress(QKeyEvent *event);
    bool Form_KeyUp(QKeyEvent *event);

    QString strBuff; // the typed symbol

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // One typed character of the symbol search, by its 8-bit code.
    void symbolSearch(int code);

    Board &b;
    FormulaMode &m_formula;
    QWidget *m_window;
    // The keys pressed while the window had them, by scan code (or key where there is none):
    // the release of a key pressed in a menu or a message box is no key of the table's.
    QSet<quint32> m_pressed;
};
