#pragma once

#include <QString>

// Geometry of the long-form table in twips (15 twips = one logical pixel), measured from the top
// left corner of the window's client area.
namespace TableLayout {

struct TwipsRect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const TwipsRect &o) const
    {
        return left == o.left && top == o.top && width == o.width && height == o.height;
    }
};

constexpr int ClientWidth = 9084;
constexpr int ClientHeight = 5196;
constexpr int OuterWidth = 9168; // with frame, caption and menu bar
constexpr int OuterHeight = 5868;

constexpr int CellCount = 110; // Z(0) … Z(109); Z(0) is the hidden "no element" cell
constexpr int CellWidth = 450;
constexpr int CellHeight = 480;
constexpr int LanthanoidRow = 8;
constexpr int ActinoidRow = 9;

// Where cell z (0…109) stands: row 1…7 are the periods, 8 the lanthanoids, 9 the actinoids;
// column 1…18 is the group. Z(0) sits in column 10 of period 7, right of meitnerium.
struct GridPlace
{
    int row = 0;
    int column = 0;
};
GridPlace place(int z);

// The cell standing at (row, column), or -1 where the grid is empty. Z(0) is not returned.
int cellAt(int row, int column);

TwipsRect rowColumnRect(int row, int column);
TwipsRect cellRect(int z);

// Period labels 1…7, group labels 1…18 (their design places, captions and tooltips, before any
// notation is applied) and the two row captions.
TwipsRect periodLabelRect(int p);
TwipsRect groupLabelRect(int g);
QString groupLabelDesignCaption(int g);
QString groupLabelTooltip(int g); // empty for groups 3…12

struct RowCaption
{
    TwipsRect rect;
    QString caption;
    QString tooltip;
};
RowCaption popis1();
RowCaption popis2();

} // namespace TableLayout
