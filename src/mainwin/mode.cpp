#include "mode.h"

#include "zorvan.h"

Mode::Mode(Zorvan &window, ModeId id)
    : QObject(&window)
    , w(window)
    , m_id(id)
{ }

bool Mode::cellClick(int, const QString &)
{
    return true;
}
