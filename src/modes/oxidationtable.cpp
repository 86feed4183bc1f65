#include "oxidationtable.h"

#include <QCoreApplication>
#include <algorithm>
#include <vector>

namespace OxidationTable {

namespace {

using List = std::vector<int>;

struct Row
{
    List common;
    List uncommon;
};

// Proton numbers, rising within each list; {0} where no element belongs.
const Row OxPrvkyRows[ButtonCount] = {
    // –4: C
    {{6}, {0}},
    // –3: B, N, P, As, Sb
    {{5, 7, 15, 33, 51}, {0}},
    // –2: O, S, Se, Te
    {{8, 16, 34, 52}, {0}},
    // –1: H, F, Cl, Br, I, At | Re
    {{1, 9, 17, 35, 53, 85}, {75}},
    // +1: H, Li, N, Na, P, Cl, K, Cu, Br, Rb, Ag, In, I, Cs, Au, Hg, Tl, At, Fr
    {{1, 3, 7, 11, 15, 17, 19, 29, 35, 37, 47, 49, 53, 55, 79, 80, 81, 85, 87}, {0}},
    // +2: Be, C, N, Mg, S, Ca, Ti, Mn, Fe, Co, Ni, Cu, Zn, Sr, Pd, Cd, Sn, Ba, Sm, Eu, Yb, Os,
    // Pt, Hg, Pb, Ra | V, Cr, Ge, Se, Mo, Ru, Rh, W, Re, Ir, Po
    {{4, 6, 7, 12, 16, 20, 22, 25, 26, 27, 28, 29, 30, 38, 46, 48, 50, 56, 62, 63, 70, 76, 78, 80,
         82, 88},
        {23, 24, 32, 34, 42, 44, 45, 74, 75, 77, 84}},
    // +3: B, N, Al, P, Cl, Sc, Ti, Cr, Mn, Fe, Co, Ga, As, Br, Y, Ru, Rh, In, Sb, I, La…Lu,
    // Os, Ir, Au, Tl, Bi, Ac…Cf | V, Ni, Nb, Mo, W, At
    {{5, 7, 13, 15, 17, 21, 22, 24, 25, 26, 27, 31, 33, 35, 39, 44, 45, 49, 51, 53, 57, 58, 59, 60,
         61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 76, 77, 79, 81, 83, 89, 90, 91, 92, 93, 94, 95,
         96, 97, 98},
        {23, 28, 41, 42, 74, 85}},
    // +4: C, N, Si, S, Cl, Ti, Mn, Ge, Se, Zr, Ru, Rh, Pd, Sn, Te, La, Ce, Hf, Re, Os, Ir, Pt,
    // Pb, Po, Th, Pa, U, Np, Pu, Am, Bk | V, Mo, W
    {{6, 7, 14, 16, 17, 22, 25, 32, 34, 40, 44, 45, 46, 50, 52, 57, 58, 72, 75, 76, 77, 78, 82, 84,
         90, 91, 92, 93, 94, 95, 97},
        {23, 42, 74}},
    // +5: N, P, Cl, V, As, Br, Nb, Sb, I, Ta, Bi, Pa, Np, Pu, Am | Mo, W, At, U
    {{7, 15, 17, 23, 33, 35, 41, 51, 53, 73, 83, 91, 93, 94, 95}, {42, 74, 85, 92}},
    // +6: S, Cr, Se, Mo, Te, W, Re, Os, U, Np, Pu, Am | Mn, Ru, Ir
    {{16, 24, 34, 42, 52, 74, 75, 76, 92, 93, 94, 95}, {25, 44, 77}},
    // +7: Cl, Mn, Br, Tc, I, Re | At
    {{17, 25, 35, 43, 53, 75}, {85}},
    // +8: Os | Ru
    {{76}, {44}},
};

bool contains(const List &list, int n)
{
    return std::find(list.begin(), list.end(), n) != list.end();
}

const QString EnDash = QStringLiteral("\u2013");

} // namespace

int number(int k)
{
    return k <= 3 ? k - 4 : k - 3;
}

QString buttonCaption(int k)
{
    const int n = number(k);
    return (n < 0 ? EnDash : QStringLiteral("+")) + QLatin1Char(' ') + QString::number(qAbs(n));
}

quint32 buttonColor(int k)
{
    return k <= 3 ? 0x008080FF : 0x0080FF80;
}

QList<int> OxPrvky(int k, QList<int> &OxNebezne)
{
    if (k < 0 || k >= ButtonCount) {
        OxNebezne = {0};
        return {0};
    }
    const Row &row = OxPrvkyRows[k];
    OxNebezne = QList<int>(row.uncommon.begin(), row.uncommon.end());
    return QList<int>(row.common.begin(), row.common.end());
}

QString lblOxCaption(int n)
{
    QString common;
    QString uncommon;
    // The 0 of an empty list stands for no element; the hidden cell 0 has no numbers.
    if (n > 0) {
        for (int k = 0; k < ButtonCount; ++k) {
            const int ox = number(k);
            const QString text
                = (ox < 0 ? EnDash : QStringLiteral("+")) + QString::number(qAbs(ox));
            if (contains(OxPrvkyRows[k].common, n))
                common += QStringLiteral(", ") + text;
            if (contains(OxPrvkyRows[k].uncommon, n))
                uncommon += QStringLiteral(", ") + text;
        }
    }
    if (!uncommon.isEmpty())
        uncommon = QStringLiteral("  (") + uncommon.mid(2) + QLatin1Char(')');
    const QString caption = common.mid(1) + uncommon;
    return caption.isEmpty() ? QStringLiteral("\u2013 \u2013 \u2013") : caption;
}

namespace {

// The lists stop at the classic table's elements: no element past meitnerium has an
// established oxidation number.
bool mayHaveNumbers(PrvkyData::Edition edition, int n)
{
    return n >= 1 && n <= PrvkyData::elementCount(edition)
        && n <= PrvkyData::elementCount(PrvkyData::Edition::Classic109);
}

} // namespace

QList<int> OxPrvky(PrvkyData::Edition edition, int k, QList<int> &OxNebezne)
{
    const auto keep = [edition](QList<int> list) {
        list.removeIf([edition](int n) { return n != 0 && !mayHaveNumbers(edition, n); });
        return list.isEmpty() ? QList<int> {0} : list;
    };
    QList<int> uncommon;
    const QList<int> common = keep(OxPrvky(k, uncommon));
    OxNebezne = keep(uncommon);
    return common;
}

QString lblOxCaption(PrvkyData::Edition edition, int n)
{
    return lblOxCaption(mayHaveNumbers(edition, n) ? n : 0);
}

bool hasOxidationNumbers(PrvkyData::Edition edition, int n)
{
    if (!mayHaveNumbers(edition, n))
        return false;
    for (int k = 0; k < ButtonCount; ++k)
        if (contains(OxPrvkyRows[k].common, n) || contains(OxPrvkyRows[k].uncommon, n))
            return true;
    return false;
}

QString spokenButton(int k)
{
    const int n = number(k);
    return n < 0 ? QCoreApplication::translate("OxidationTable", "oxidační číslo minus %1").arg(-n)
                 : QCoreApplication::translate("OxidationTable", "oxidační číslo plus %1").arg(n);
}

} // namespace OxidationTable
