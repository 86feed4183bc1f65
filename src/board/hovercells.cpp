#include "hovercells.h"

namespace HoverCells {

Range period(int p)
{
    static constexpr Range periods[8]
        = {{}, {1, 2}, {3, 10}, {11, 18}, {19, 36}, {37, 54}, {55, 86}, {87, 109}};
    return p >= 1 && p <= 7 ? periods[p] : Range {};
}

QList<int> group(int g, bool iupac)
{
    static const QList<int> columns[19] = {
        {},
        {1, 3, 11, 19, 37, 55, 87},
        {4, 12, 20, 38, 56, 88},
        {21, 39, 57, 89},
        {22, 40, 72, 104},
        {23, 41, 73, 105},
        {24, 42, 74, 106},
        {25, 43, 75, 107},
        {26, 44, 76, 108},
        {27, 45, 77, 109},
        {28, 46, 78},
        {29, 47, 79},
        {30, 48, 80},
        {5, 13, 31, 49, 81},
        {6, 14, 32, 50, 82},
        {7, 15, 33, 51, 83},
        {8, 16, 34, 52, 84},
        {9, 17, 35, 53, 85},
        {2, 10, 18, 36, 54, 86},
    };
    static const QList<int> triad = {26, 27, 28, 44, 45, 46, 76, 77, 78, 108, 109};
    if (g < 1 || g > 18)
        return {};
    if (g >= 8 && g <= 10 && !iupac)
        return triad;
    return columns[g];
}

Range period(PrvkyData::Edition edition, int p)
{
    if (edition == PrvkyData::Edition::Iupac2024 && p == 7)
        return {87, PrvkyData::Iupac2024Count};
    return period(p);
}

QList<int> group(PrvkyData::Edition edition, int g, bool iupac)
{
    QList<int> cells = group(g, iupac);
    if (edition != PrvkyData::Edition::Iupac2024 || cells.isEmpty())
        return cells;
    // Ds (110) stands under Pt in column 10, and so on to Og (118) under Rn; when 8–10 are one
    // triad, Ds joins it after Mt.
    if (g >= 8 && g <= 10 && !iupac)
        cells.append(110);
    else if (g >= 10)
        cells.append(g + 100);
    return cells;
}

Range lanthanoids()
{
    return {58, 71};
}

Range actinoids()
{
    return {90, 103};
}

} // namespace HoverCells
