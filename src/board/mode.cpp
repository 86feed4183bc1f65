#include "mode.h"

#include "board/board.h"
#include "board/sharedtimer.h"

#include <QGroupBox>
#include <QLineEdit>

Mode::Mode(Board &board, ModeId id)
    : QObject(&board)
    , b(board)
    , m_id(id)
{
    connect(&b, &Board::editionChanging, this, [this] { editionChanging(); });
    connect(&b, &Board::editionChanged, this, [this] { editionChanged(); });
}

void Mode::start()
{
    enter();
    // The clipboard box stays above every panel, also where a panel's controls reach under it.
    b.Frame->raise();
    b.Text[8]->raise();
    b.CT_Timer->modeEntered(); // a lit cell's blink held back by the last mode may go on here
}

void Mode::editionChanging()
{
    if (b.isActive(m_id))
        teardown();
}

void Mode::editionChanged()
{
    if (b.isActive(m_id))
        start();
}

bool Mode::cellClick(int, const QString &)
{
    return true;
}
