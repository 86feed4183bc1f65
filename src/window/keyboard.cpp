#include "keyboard.h"

#include "board/arrowkeys.h"
#include "board/board.h"
#include "board/elementcell.h"
#include "board/symbolsearch.h"
#include "catalogue/tablelayout.h"
#include "modes/formulamode.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>

Keyboard::Keyboard(Board &board, FormulaMode &formula, QWidget *window)
    : QObject(&board)
    , b(board)
    , m_formula(formula)
    , m_window(window)
{
    qApp->installEventFilter(this);
}

Keyboard::~Keyboard()
{
    qApp->removeEventFilter(this);
}

bool Keyboard::Form_KeyDown(QKeyEvent *event)
{
    if (b.isActive(ModeId::Mr))
        return m_formula.keyDown(event);
    return false;
}

bool Keyboard::Form_KeyPress(QKeyEvent *event)
{
    if (b.isActive(ModeId::Mr))
        return m_formula.keyPress(event);
    // Symbol search; the key still reaches the focused control. A pending test question
    // takes the letters for its own boxes; Alt with a letter belongs to the menu bar.
    if (b.T == 0 && !(event->modifiers() & Qt::AltModifier)
        && SymbolSearch::typesCharacter(event->key())) {
        for (const QChar c : event->text()) {
            // Characters beyond ASCII lie above 127 in every 8-bit code page.
            const int code = c.unicode() < 128 ? c.unicode() : 255;
            symbolSearch(code);
        }
    }
    return false;
}

void Keyboard::symbolSearch(int code)
{
    switch (SymbolSearch::type(strBuff, code)) {
    case SymbolSearch::Outcome::Ignored:
        return;
    case SymbolSearch::Outcome::Cleared:
        b.Text[8]->hide();
        b.Frame->hide();
        return;
    case SymbolSearch::Outcome::Search:
        break;
    }
    SymbolSearch::search(
        strBuff, [this](int z) { return b.Z[z]->text(); }, [this](int z) { b.ZClick(z); },
        [this] {
            // A miss leaves no cell marked as selected or lit.
            for (int z = 1; z < b.cellCount(); ++z)
                if (b.Z[z]->background() == b.BgrA || b.Z[z]->background() == b.BgrT)
                    b.Z[z]->setBackground(b.BgrS);
        },
        b.elementCount());
    b.Text[8]->show();
    b.Frame->show();
    b.Text[8]->setText(SymbolSearch::boxText(strBuff));
    b.Text[8]->setCursorPosition(0);
}

bool Keyboard::Form_KeyUp(QKeyEvent *event)
{
    // The arrows walk the table in the names and configuration modes.
    if (b.isActive(ModeId::Nazvy) || b.isActive(ModeId::Eln)) {
        int keyCode = 0;
        switch (event->key()) {
        case Qt::Key_Left:
            keyCode = ArrowKeys::Left;
            break;
        case Qt::Key_Up:
            keyCode = ArrowKeys::Up;
            break;
        case Qt::Key_Right:
            keyCode = ArrowKeys::Right;
            break;
        case Qt::Key_Down:
            keyCode = ArrowKeys::Down;
            break;
        default:
            break;
        }
        ArrowKeys::keyUp(
            keyCode, [this] { return int(b.element.ProtonC); }, [this](int z) { b.ZClick(z); },
            b.edition());
    }
    if (b.isActive(ModeId::Mr))
        return m_formula.keyUp(event);
    return false;
}

bool Keyboard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QObject::eventFilter(watched, event);
    // Preview each key once, at the widget it is sent to first: the focused control of the
    // window, or the window itself when nothing has the focus.
    QWidget *target = QApplication::focusWidget();
    if (!target)
        target = m_window;
    if (watched != target || target->window() != m_window)
        return QObject::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    const quint32 id = key->nativeScanCode() ? key->nativeScanCode() : quint32(key->key());
    if (event->type() == QEvent::KeyRelease) {
        if (!key->isAutoRepeat() && m_pressed.remove(id) && Form_KeyUp(key))
            return true;
    } else {
        m_pressed.insert(id);
        if (Form_KeyDown(key))
            return true;
        if (!key->text().isEmpty() && Form_KeyPress(key))
            return true;
    }
    return QObject::eventFilter(watched, event);
}
