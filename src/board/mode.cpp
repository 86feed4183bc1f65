#include "mode.h"

#include "board/board.h"

Mode::Mode(Board &board, ModeId id)
    : QObject(&board)
    , b(board)
    , m_id(id)
{ }

bool Mode::cellClick(int, const QString &)
{
    return true;
}
