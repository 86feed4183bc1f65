#include "propertyclasses.h"

#include <QCoreApplication>

namespace PropertyClasses {

namespace {

struct Legend
{
    const char *caption;
    Place place;
    quint32 color;
    View view;
};

constexpr Legend legends[LegendCount] = {
    {QT_TRANSLATE_NOOP("PropertyClasses", "plynné"), {3000, 700, 800, 270}, 0x00FFA0A0, State},
    {QT_TRANSLATE_NOOP("PropertyClasses", "kapalné"), {3900, 700, 800, 270}, 0x0090EE90, State},
    {QT_TRANSLATE_NOOP("PropertyClasses", "pevné"), {4800, 700, 800, 270}, 0x0080FFFF, State},
    {QT_TRANSLATE_NOOP("PropertyClasses", "radioaktivní"), {3000, 1050, 1000, 270}, 0x00FF80FF,
        Radioactivity},
    {QT_TRANSLATE_NOOP("PropertyClasses", "umělé"), {4100, 1050, 1005, 270}, 0x00FFA0A0,
        Radioactivity},
    {QT_TRANSLATE_NOOP("PropertyClasses", "do 1800"), {3000, 350, 900, 270}, 0x0080FFFF, Discovery},
    {"1800-1849", {4000, 350, 900, 270}, 0x0080C0FF, Discovery},
    {"1850-1899", {5000, 350, 900, 270}, 0x00A0A0FF, Discovery},
    {"1900-1949", {6000, 350, 900, 270}, 0x00FF80FF, Discovery},
    {QT_TRANSLATE_NOOP("PropertyClasses", "od 1950"), {7000, 350, 900, 270}, 0x00FFA0A0, Discovery},
};

// The legend only the 118-element table has: a light grey, apart from every other class. Its
// caption is the longest of the view's; at the width of "radioaktivní", whose place it takes,
// it keeps as much room inside its frame as the others have.
constexpr Legend unknownState
    = {QT_TRANSLATE_NOOP("PropertyClasses", "neznámé"), {3000, 1050, 1000, 270}, 0x00C0C0C0, State};

QList<int> range(int from, int to)
{
    QList<int> r;
    for (int n = from; n <= to; ++n)
        r << n;
    return r;
}

} // namespace

QString buttonCaption(int k)
{
    static const char *const captions[ButtonCount]
        = {QT_TRANSLATE_NOOP("PropertyClasses", "Skupenství"),
            QT_TRANSLATE_NOOP("PropertyClasses", "Radioaktivita"),
            QT_TRANSLATE_NOOP("PropertyClasses", "Doba objevu")};
    return k >= 0 && k < ButtonCount ? QCoreApplication::translate("PropertyClasses", captions[k])
                                     : QString();
}

Place buttonPlace(int k)
{
    // Doba objevu stands on top, then Skupenství and Radioaktivita.
    static constexpr Place places[ButtonCount]
        = {{1700, 680, 1200, 300}, {1700, 1030, 1200, 300}, {1700, 330, 1200, 300}};
    return places[k];
}

QString legendCaption(int k)
{
    return QCoreApplication::translate("PropertyClasses", legends[k].caption);
}

Place legendPlace(int k)
{
    return legends[k].place;
}

quint32 legendColor(int k)
{
    return legends[k].color;
}

View legendView(int k)
{
    return legends[k].view;
}

const QList<int> &members(int k)
{
    static const QList<int> lists[LegendCount] = {
        {1, 2, 7, 8, 9, 10, 17, 18, 36, 54, 86}, // gaseous: H He N O F Ne Cl Ar Kr Xe Rn
        {35, 80}, // liquid: Br Hg
        {}, // solid: all others
        range(84, 92), // radioactive: Po … U
        QList<int> {43, 61} + range(93, 109), // artificial: Tc Pm, Np … Mt
        {}, // before 1800: all others
        // 1800-1849: Li Na Si K V Se Br Nb Ru Rh Pd Cd I La Ce Nd Tb Er Ta Os Ir Th
        {3, 11, 14, 19, 23, 34, 35, 41, 44, 45, 46, 48, 53, 57, 58, 60, 65, 68, 73, 76, 77, 90},
        // 1850-1899: He Ne Ar Sc Ga Ge Kr Rb In Xe Cs Pr Sm Eu Gd Dy Ho Tm Yb Tl Po Ra Ac
        {2, 10, 18, 21, 31, 32, 36, 37, 49, 54, 55, 59, 62, 63, 64, 66, 67, 69, 70, 81, 84, 88, 89},
        // 1900-1949: Tc Pm Hf Re At Rn Fr Pa Np Pu Am Cm
        {43, 61, 72, 75, 85, 86, 87, 91, 93, 94, 95, 96}, range(97, 109), // from 1950: Bk … Mt
    };
    static const QList<int> none;
    return k >= 0 && k < LegendCount ? lists[k] : none;
}

QList<int> viewLegends(View v)
{
    switch (v) {
    case State:
        return {2, 0, 1};
    case Radioactivity:
        return {4, 3};
    case Discovery:
        return {9, 8, 7, 6, 5};
    }
    return {};
}

bool isClickable(int k)
{
    return k >= 5 && k <= 9;
}

quint32 paleYellow(int k)
{
    return k == 5 ? 0x00D0FFFF : 0x00B0FFFF;
}

const QList<int> &blinking()
{
    static const QList<int> cells = {31, 55, 87};
    return cells;
}

int legendCount(PrvkyData::Edition edition)
{
    return edition == PrvkyData::Edition::Iupac2024 ? LegendCount + 1 : LegendCount;
}

QString legendCaption(PrvkyData::Edition edition, int k)
{
    if (k == UnknownStateLegend && edition == PrvkyData::Edition::Iupac2024)
        return QCoreApplication::translate("PropertyClasses", unknownState.caption);
    return k >= 0 && k < LegendCount ? legendCaption(k) : QString();
}

Place legendPlace(PrvkyData::Edition edition, int k)
{
    if (k == UnknownStateLegend && edition == PrvkyData::Edition::Iupac2024)
        return unknownState.place;
    return k >= 0 && k < LegendCount ? legendPlace(k) : Place {0, 0, 0, 0};
}

quint32 legendColor(PrvkyData::Edition edition, int k)
{
    if (k == UnknownStateLegend && edition == PrvkyData::Edition::Iupac2024)
        return unknownState.color;
    return k >= 0 && k < LegendCount ? legendColor(k) : 0;
}

View legendView(PrvkyData::Edition edition, int k)
{
    if (k == UnknownStateLegend && edition == PrvkyData::Edition::Iupac2024)
        return unknownState.view;
    return k >= 0 && k < LegendCount ? legendView(k) : State;
}

const QList<int> &members(PrvkyData::Edition edition, int k)
{
    if (edition == PrvkyData::Edition::Classic109)
        return members(k);
    const int last = PrvkyData::Iupac2024Count;
    static const QList<int> artificial = QList<int> {43, 61} + range(93, last); // Tc Pm, Np … Og
    static const QList<int> from1950 = range(97, last); // Bk … Og
    static const QList<int> unmeasured = range(FirstUnmeasuredState, last); // Fm … Og
    switch (k) {
    case 4:
        return artificial;
    case 9:
        return from1950;
    case UnknownStateLegend:
        return unmeasured;
    default:
        return members(k);
    }
}

QList<int> viewLegends(PrvkyData::Edition edition, View v)
{
    QList<int> legends = viewLegends(v);
    if (edition == PrvkyData::Edition::Iupac2024 && v == State)
        legends << UnknownStateLegend;
    return legends;
}

} // namespace PropertyClasses
