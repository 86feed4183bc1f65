#pragma once

#include "catalogue/edition.h"

#include <QList>
#include <QString>
#include <QtGlobal>

// Which elements show which oxidation numbers: for each of the twelve buttons (–4 … –1,
// +1 … +8; there is no button for 0) the elements that commonly show the number and those
// that show it only uncommonly. A list with no element holds the single entry 0, the hidden
// "no element" cell.
namespace OxidationTable {

constexpr int ButtonCount = 12;

// The oxidation number of button k: k − 4 below +1, k − 3 from +1 on.
int number(int k);
// "– 4" … "– 1", "+ 1" … "+ 8", with the en dash.
QString buttonCaption(int k);
// What a screen reader says for button k: "oxidační číslo minus 4".
QString spokenButton(int k);
// Light red for the negative numbers, light green for the positive ones (0x00BBGGRR).
quint32 buttonColor(int k);

// The common list of button k; the uncommon list of the same button goes to OxNebezne.
QList<int> OxPrvky(int k, QList<int> &OxNebezne);

// What the label shows for element n: its common numbers, led by one blank, then two blanks
// and the uncommon ones in parentheses; "– – –" for an element in no list.
QString lblOxCaption(int n);

// The same for an edition. Oxidation numbers are given only where they are established, so
// the 118-element table adds none: Ds…Og are in no list and show "– – –", like Rf…Mt already.
// Past the edition's last element there is nothing either.
QList<int> OxPrvky(PrvkyData::Edition edition, int k, QList<int> &OxNebezne);
QString lblOxCaption(PrvkyData::Edition edition, int n);
bool hasOxidationNumbers(PrvkyData::Edition edition, int n);

} // namespace OxidationTable
