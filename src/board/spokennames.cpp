#include "spokennames.h"

#include "catalogue/tablelayout.h"

#include <QCoreApplication>

namespace SpokenNames {

QString cellName(int z, const CellView &view)
{
    if (view.namesShown)
        return QStringLiteral("%1, %2").arg(view.nationalName.trimmed()).arg(z);
    QString name = placeName(z);
    if (view.symbolShown && !view.symbol.isEmpty())
        name = view.symbol + QStringLiteral(", ") + name;
    if (view.leftOut)
        name += QCoreApplication::translate("SpokenNames", ", mimo test");
    return name;
}

QString placeName(int z)
{
    // Ds…Og exist only in the 118-element table; every other cell stands alike in both.
    const TableLayout::GridPlace p = z > PrvkyData::ElementCount
        ? TableLayout::place(PrvkyData::Edition::Iupac2024, z)
        : TableLayout::place(z);
    // The two rows below the table start under group 4: their first cell is the first place.
    if (p.row == TableLayout::LanthanoidRow)
        return QCoreApplication::translate("SpokenNames", "Lanthanoidy, %1. místo")
            .arg(p.column - 3);
    if (p.row == TableLayout::ActinoidRow)
        return QCoreApplication::translate("SpokenNames", "Aktinoidy, %1. místo").arg(p.column - 3);
    return QCoreApplication::translate("SpokenNames", "perioda %1, sloupec %2")
        .arg(p.row)
        .arg(p.column);
}

QString keypadKey(int k)
{
    static const char *const words[5] = {
        QT_TRANSLATE_NOOP("SpokenNames", "tečka hydrátu *"),
        QT_TRANSLATE_NOOP("SpokenNames", "levá kulatá závorka"),
        QT_TRANSLATE_NOOP("SpokenNames", "pravá kulatá závorka"),
        QT_TRANSLATE_NOOP("SpokenNames", "levá hranatá závorka"),
        QT_TRANSLATE_NOOP("SpokenNames", "pravá hranatá závorka"),
    };
    if (k >= 0 && k <= 9)
        return QString::number(k);
    if (k >= 10 && k <= 14)
        return QCoreApplication::translate("SpokenNames", words[k - 10]);
    return {};
}

QString clearKey()
{
    return QCoreApplication::translate("SpokenNames", "Vymazat vzorec");
}

} // namespace SpokenNames
