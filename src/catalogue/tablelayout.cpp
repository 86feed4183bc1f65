#include "tablelayout.h"

#include <QCoreApplication>
#include <array>

namespace TableLayout {

GridPlace place(int z)
{
    if (z == 0)
        return {7, 10};
    if (z == 1)
        return {1, 1};
    if (z == 2)
        return {1, 18};
    // Periods 2 and 3: the s-block in groups 1–2, the p-block in groups 13–18.
    for (int p = 2; p <= 3; ++p) {
        const int first = p == 2 ? 3 : 11;
        if (z >= first && z < first + 8)
            return {p, z - first < 2 ? z - first + 1 : z - first + 11};
    }
    if (z <= 36)
        return {4, z - 18};
    if (z <= 54)
        return {5, z - 36};
    if (z >= 58 && z <= 71)
        return {LanthanoidRow, z - 54};
    if (z >= 90 && z <= 103)
        return {ActinoidRow, z - 86};
    if (z <= 57)
        return {6, z - 54};
    if (z <= 86)
        return {6, z - 68}; // Hf (72) follows La in group 4
    if (z <= 89)
        return {7, z - 86};
    return {7, z - 100}; // Rf (104) follows Ac in group 4
}

int cellAt(int row, int column)
{
    static const auto grid = [] {
        std::array<std::array<int, 19>, 10> g {};
        for (auto &r : g)
            r.fill(-1);
        for (int z = 1; z < CellCount; ++z) {
            const GridPlace p = place(z);
            g[p.row][p.column] = z;
        }
        return g;
    }();
    if (row < 1 || row > 9 || column < 1 || column > 18)
        return -1;
    return grid[row][column];
}

TwipsRect rowColumnRect(int row, int column)
{
    int top = 300 + 510 * (row - 1);
    if (row == LanthanoidRow)
        top = 4080;
    else if (row == ActinoidRow)
        top = 4605;
    return {340 + 480 * (column - 1), top, CellWidth, CellHeight};
}

TwipsRect cellRect(int z)
{
    const GridPlace p = place(z);
    return rowColumnRect(p.row, p.column);
}

TwipsRect periodLabelRect(int p)
{
    static constexpr int tops[] = {405, 915, 1425, 1935, 2445, 2955, 3475};
    return {0, tops[p - 1], 250, 300};
}

TwipsRect groupLabelRect(int g)
{
    const bool atTop = g <= 2 || g >= 13;
    int left = 340 + 480 * (g - 1);
    int top = atTop ? 5 : 1550;
    // Places as the form has them, a few twips off the grid.
    if (g == 12)
        left = 5575;
    if (g == 9 || g == 10)
        top = 1560;
    if (g == 15)
        top = 0;
    return {left, top, 450, g >= 13 ? 300 : 255};
}

QString groupLabelDesignCaption(int g)
{
    static const char *const captions[] = {"IA", "IIA", "IIIB", "IVB", "VB", "VIB", "VIIB", "",
        "VIIIB", "", "IB", "IIB", "IIIA", "IVA", "VA", "VIA", "VIIA", "VIIIA"};
    return QString::fromLatin1(captions[g - 1]);
}

QString groupLabelTooltip(int g)
{
    switch (g) {
    case 1:
        return QCoreApplication::translate("TableLayout", " Alkalické kovy ");
    case 2:
        return QCoreApplication::translate("TableLayout", " Kovy alkalických zemin ");
    case 13:
        return QCoreApplication::translate("TableLayout", " Skupina boru ");
    case 14:
        return QCoreApplication::translate("TableLayout", " Skupina uhlíku ");
    case 15:
        return QCoreApplication::translate("TableLayout", " Skupina dusíku ");
    case 16:
        return QCoreApplication::translate("TableLayout", " Chalkogeny ");
    case 17:
        return QCoreApplication::translate("TableLayout", " Halogeny ");
    case 18:
        return QCoreApplication::translate("TableLayout", " Vzácné plyny ");
    default:
        return {};
    }
}

RowCaption popis1()
{
    return {{650, 4170, 1050, 255}, QCoreApplication::translate("TableLayout", "Lanthanoidy"),
        QCoreApplication::translate("TableLayout", " prvky následující za Lanthanem ")};
}

RowCaption popis2()
{
    return {{650, 4695, 1050, 240}, QCoreApplication::translate("TableLayout", "Aktinoidy"),
        QCoreApplication::translate("TableLayout", " prvky následující za Aktiniem ")};
}

int cellCount(PrvkyData::Edition edition)
{
    return edition == PrvkyData::Edition::Iupac2024 ? CellCount118 : CellCount;
}

GridPlace place(PrvkyData::Edition edition, int z)
{
    if (edition == PrvkyData::Edition::Classic109)
        return place(z);
    if (z == 0)
        return {LanthanoidRow, 18};
    if (z >= 110 && z <= 118)
        return {7, z - 100}; // Ds (110) follows Mt in group 10
    return place(z);
}

int cellAt(PrvkyData::Edition edition, int row, int column)
{
    if (edition == PrvkyData::Edition::Classic109)
        return cellAt(row, column);
    static const auto grid = [] {
        std::array<std::array<int, 19>, 10> g {};
        for (auto &r : g)
            r.fill(-1);
        for (int z = 1; z < CellCount118; ++z) {
            const GridPlace p = place(PrvkyData::Edition::Iupac2024, z);
            g[p.row][p.column] = z;
        }
        return g;
    }();
    if (row < 1 || row > 9 || column < 1 || column > 18)
        return -1;
    return grid[row][column];
}

TwipsRect cellRect(PrvkyData::Edition edition, int z)
{
    const GridPlace p = place(edition, z);
    return rowColumnRect(p.row, p.column);
}

TwipsRect ownershipNoticeRect(PrvkyData::Edition edition)
{
    // Classic: the bottom of period 7 from column 10 on, ending with the right edge of group 18.
    if (edition == PrvkyData::Edition::Classic109)
        return {5140, 3600, 3810, 240};
    // Period 7 ends at 3840 and the lanthanoid row begins at 4080: the label fills that gap
    // but its last pixel row, so that the descenders of its bottom-aligned text ("programu")
    // keep a row of background above the lanthanoids' borders.
    const TwipsRect period7 = rowColumnRect(7, 18);
    const int top = period7.top + period7.height;
    constexpr int OnePixel = 15; // twips
    return {5140, top, 3810, rowColumnRect(LanthanoidRow, 1).top - OnePixel - top};
}

} // namespace TableLayout
