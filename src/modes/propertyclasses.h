#pragma once

#include "catalogue/edition.h"

#include <QList>
#include <QString>

// What the properties mode knows of the elements, all of it here: which elements each legend
// label stands for, the legend's captions, places and colours. The catalogue holds none of it.
//
//   Doba objevu   lblVl(5) do 1800 · (6) 1800-1849 · (7) 1850-1899 · (8) 1900-1949 · (9) od 1950
//   Skupenství    lblVl(0) plynné · (1) kapalné · (2) pevné        + Ga, Cs, Fr blink
//   Radioaktivita lblVl(3) radioaktivní · (4) umělé
//
// A view paints every cell in the colour of "pevné" first, then each class in the colour of
// its label. The base classes ("pevné", "do 1800") and the unlabelled rest of the
// radioactivity view have no list: they are everything the other classes leave.
namespace PropertyClasses {

enum View { State = 0, Radioactivity = 1, Discovery = 2 };
constexpr int ButtonCount = 3;
constexpr int LegendCount = 10;
constexpr int BaseLegend = 2; // "pevné": its colour is every view's ground
constexpr int LiquidLegend = 1; // "kapalné": the colour the blinking cells take

struct Place
{
    int left, top, width, height; // twips
};

// The view buttons btnVl(0…2).
QString buttonCaption(int k);
Place buttonPlace(int k);

// The legend labels lblVl(0…9).
QString legendCaption(int k);
Place legendPlace(int k);
quint32 legendColor(int k); // 0x00BBGGRR as designed; the panel paints from the label itself
View legendView(int k);
// The elements a legend label paints; empty for the base classes.
const QList<int> &members(int k);
// The legends a view shows, in the order it paints them (a base legend paints nothing).
QList<int> viewLegends(View v);
// Discovery legends 5…9 can be clicked; the rest of the table turns this pale yellow.
bool isClickable(int k);
quint32 paleYellow(int k);

// Ga, Cs and Fr melt at 28 to 30 °C: they blink in the state view.
const QList<int> &blinking();

// The classes of an edition. The classic table is served by the functions above, unchanged
// (there Fm…Mt count as solid, as they always have). The 118-element table differs in three
// places:
//   radioactivity  "umělé" runs on to Og: Tc, Pm, Np … Og
//   discovery      "od 1950" runs on to Og: Bk … Og
//   state          lblVl(10) "neznámé": Fm … Og, whose state at 20 °C no one has seen: none of
//                  them was ever made in an amount that could be weighed (of fermium
//                  picograms, of the heaviest single atoms); never painted as solid
// The legend "neznámé" stands under "plynné", in the row the radioactivity legends take in
// their own view (the two are never shown together); the state row has no room left of the
// p-block.
constexpr int UnknownStateLegend = 10;
constexpr int FirstUnmeasuredState = 100; // Fm: einsteinium is the heaviest ever weighed
constexpr int MaxLegendCount = UnknownStateLegend + 1; // the legend labels a panel makes

int legendCount(PrvkyData::Edition edition); // 10 or 11
QString legendCaption(PrvkyData::Edition edition, int k);
Place legendPlace(PrvkyData::Edition edition, int k);
quint32 legendColor(PrvkyData::Edition edition, int k);
View legendView(PrvkyData::Edition edition, int k);
// Empty for the base classes and for any k outside 0…legendCount(edition) − 1.
const QList<int> &members(PrvkyData::Edition edition, int k);
QList<int> viewLegends(PrvkyData::Edition edition, View v);

} // namespace PropertyClasses
