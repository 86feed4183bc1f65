#include "configlayout.h"

#include <QCoreApplication>

namespace ConfigLayout {

Fields split(const QString &strKonfig)
{
    Fields fields;
    int start = 0;
    for (int k = 1; k <= FieldCount; ++k) {
        const int colon = strKonfig.indexOf(QLatin1Char(':'), start);
        if (colon < 0)
            break;
        fields[k] = strKonfig.mid(start, colon - start);
        start = colon + 1;
    }
    return fields;
}

int orbitals(const QString &subshell)
{
    if (subshell.isEmpty())
        return 0;
    switch (subshell.back().unicode()) {
    case 's':
        return 1;
    case 'p':
        return 3;
    case 'd':
        return 5;
    case 'f':
        return 7;
    default:
        return 0;
    }
}

void El_Konf(Row &konf, const Fields &konfig, int &J, int K, int &p, int &D, int x)
{
    const auto at
        = [&konf](int i) -> Konf * { return i >= 1 && i <= LabelCount ? &konf[i] : nullptr; };

    if (Konf *label = at(J)) {
        label->kind = Konf::Subshell;
        label->left = p + LabelIndent;
        label->caption = konfig[K + 2];
    }
    p += LabelStep;

    for (int b = 1; b <= x; ++b) {
        Konf *box = at(J + b);
        if (box) {
            box->kind = Konf::Box;
            box->left = p;
            box->caption.clear();
        }
        p += BoxStep;
        if (D > 0) {
            if (box)
                box->caption = UpArrow;
            --D;
        }
    }
    // The second pass pairs the electrons from the left; more than two per box are not shown.
    for (int b = 1; b <= x; ++b) {
        if (D > 0) {
            if (Konf *box = at(J + b))
                box->caption += DownArrow;
            --D;
        }
    }
    J += x;
}

Row upperRow(const Fields &konfig)
{
    Row konf;
    int p = FirstLeft;
    int J = 0;
    int D = 0;
    for (int K = 1; K <= 7; K += 2) {
        ++J;
        bool ok = false;
        D = konfig[K + 3].trimmed().toInt(&ok);
        if (!ok)
            D = 0;
        const int x = orbitals(konfig[K + 2]);
        if (x == 0)
            continue;
        El_Konf(konf, konfig, J, K, p, D, x);
    }
    return konf;
}

QString spokenName(const QString &text, bool box)
{
    if (text == UpArrow)
        return QCoreApplication::translate("ConfigLayout", "orbital s jedním elektronem");
    if (text == UpArrow + DownArrow)
        return QCoreApplication::translate("ConfigLayout", "orbital se dvěma elektrony");
    if (box && text.trimmed().isEmpty())
        return QCoreApplication::translate("ConfigLayout", "prázdný orbital");
    return text.trimmed();
}

} // namespace ConfigLayout
