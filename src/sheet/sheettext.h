#pragma once

// The data sheet as text: what the sheet window shows for an element, line by line, and what
// Ctrl+C copies. No widgets: the window lays these out, the tests read them.
//
//   Fe  26                                 title: symbol, proton number, Czech name
//   Český název         Železo             the five names, Ar of the table in force,
//   …                                      configuration, oxidation numbers, group in the
//   Teplota tání        1 535 °C (1 808 K) notation in force, period, block, category,
//   …                                      state, then ElementSheet's values with units
//
// Numbers follow the user's locale (decimal comma in Czech); a value no one knows reads
// "neznámá".

#include "catalogue/edition.h"
#include "catalogue/groupnotation.h"

#include <QList>
#include <QString>

namespace SheetText {

struct Line
{
    QString caption;
    QString value;
};

struct Sheet
{
    QString symbol;
    int z = 0;
    QList<Line> lines;
};

// The sheet of element z (1…elementCount(edition)); an empty sheet (z 0) outside.
Sheet sheet(PrvkyData::Edition edition, int z, GroupNotation::Notation notation);

// The whole sheet as plain text: a title line, then "caption: value" lines.
QString plainText(const Sheet &sheet);

// "neznámá"
QString unknown();

} // namespace SheetText
