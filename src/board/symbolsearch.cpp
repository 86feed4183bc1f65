#include "symbolsearch.h"

#include <QCoreApplication>
#include <Qt>

namespace SymbolSearch {

bool typesCharacter(int key)
{
    return key != Qt::Key_Tab && key != Qt::Key_Backtab && key != Qt::Key_Delete;
}

Outcome type(QString &strBuff, int code)
{
    if (code > 122 || code < 48) {
        strBuff.clear();
        return Outcome::Cleared;
    }
    if (code <= 64)
        return Outcome::Ignored;
    // A third letter starts a new symbol.
    if (strBuff.size() >= 2)
        strBuff.clear();
    const QChar c(static_cast<char16_t>(code));
    if (strBuff.size() == 1)
        strBuff += c.toLower();
    else
        strBuff = c.toUpper();
    return Outcome::Search;
}

bool search(const QString &strBuff, const std::function<QString(int)> &caption,
    const std::function<void(int)> &select, const std::function<void()> &clearPass, int last)
{
    bool found = false;
    for (int z = 1; z <= last; ++z) {
        if (strBuff == caption(z)) {
            select(z);
            found = true;
        }
        if (!found)
            clearPass();
    }
    return found;
}

QString boxText(const QString &strBuff)
{
    return QCoreApplication::translate("SymbolSearch", "Najít: %1").arg(strBuff);
}

} // namespace SymbolSearch
