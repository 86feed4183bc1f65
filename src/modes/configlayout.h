#pragma once

#include <QString>
#include <array>

// The electron configuration as the configuration mode draws it: the catalogue's string split
// into the ten fields of the lower row, and the upper row of subshell labels and orbital boxes
// with their arrows. Places are twips of the window's client area.
namespace ConfigLayout {

constexpr int FieldCount = 10; // Konfig(1)…Konfig(10)
constexpr int LabelCount = 20; // Konf(1)…Konf(20)
constexpr int RowTop = 470;
constexpr int LabelWidth = 255;
constexpr int LabelHeight = 205;
constexpr int FirstLeft = 1560; // where the upper row starts
constexpr int LabelIndent = 80; // a subshell label stands this far right of the running place
constexpr int LabelStep = 370; // from a subshell label's place to its first box
constexpr int BoxStep = 235; // boxes overlap their neighbours' borders

const QString UpArrow = QStringLiteral("\u2191");
const QString DownArrow = QStringLiteral("\u2193");

// Index 1…10; index 0 is unused so that Konfig[k] reads as the field number.
using Fields = std::array<QString, FieldCount + 1>;

// Splits at the colons in order: core proton number, core symbol, then subshell and count
// pairs. Text after the last colon is not a field; fields beyond the tenth are dropped.
Fields split(const QString &strKonfig);

// Orbitals of a subshell by its last letter: s 1, p 3, d 5, f 7; 0 for anything else.
int orbitals(const QString &subshell);

// One label of the upper row.
struct Konf
{
    enum Kind { Unused, Subshell, Box };
    Kind kind = Unused;
    int left = 0; // twips; meaningless while Unused
    QString caption; // the subshell ("3d"), or a box's arrows: "", "↑" or "↑↓"

    bool hasArrows() const { return kind == Box && !caption.isEmpty(); }
};

// Index 1…20, as Konf(1)…Konf(20).
using Row = std::array<Konf, LabelCount + 1>;

// Draws one subshell: the label from field K + 2, then x boxes filled by Hund's rule, first
// one up arrow in each box and then the down arrows from the left, with D electrons. J (the
// last label used), p (the running place) and D are updated. Labels past the twentieth are
// not drawn.
void El_Konf(Row &konf, const Fields &konfig, int &J, int K, int &p, int &D, int x);

// The whole upper row for the fields, subshells in the order of the string.
Row upperRow(const Fields &konfig);

// What a screen reader says for an orbital box or a subshell name of the row: the arrows as
// electrons ("orbital se dvěma elektrony").
QString spokenName(const QString &text, bool box);

} // namespace ConfigLayout
