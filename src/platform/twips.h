#pragma once

#include "catalogue/tablelayout.h"

#include <QRect>
#include <cmath>

// Every place and size of the window is kept in twips; this is the one conversion to logical
// pixels (15 twips each). Qt scales logical pixels for HiDPI screens.
namespace Twips {

constexpr int PerPixel = 15;

inline int toPixels(int twips)
{
    return int(std::lround(twips / double(PerPixel)));
}

// Edges are rounded, not sizes, so that neighbouring controls keep their gaps.
inline QRect toRect(int left, int top, int width, int height)
{
    const int l = toPixels(left);
    const int t = toPixels(top);
    return QRect(l, t, toPixels(left + width) - l, toPixels(top + height) - t);
}

inline QRect toRect(const TableLayout::TwipsRect &r)
{
    return toRect(r.left, r.top, r.width, r.height);
}

} // namespace Twips
