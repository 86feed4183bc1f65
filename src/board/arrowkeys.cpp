#include "arrowkeys.h"

namespace ArrowKeys {

void keyUp(int keyCode, const std::function<int()> &protonC, const std::function<void(int)> &select,
    PrvkyData::Edition edition)
{
    const bool full = edition == PrvkyData::Edition::Iupac2024;
    switch (keyCode) {
    case Up:
        if (protonC() == 3)
            select(1);
        if (protonC() > 9 && protonC() < 21)
            select(protonC() - 8);
        if (protonC() > 30 && protonC() < 58)
            select(protonC() - 18);
        if (protonC() > 71)
            select(protonC() - 32); // the actinoid row reaches the lanthanoid row
        break;
    case Down:
        // Before the rules below, which would carry Pd…Xe on through Pt…Rn.
        if (full && protonC() >= 78 && protonC() <= 86)
            select(protonC() + 32);
        else if (protonC() > 39 && protonC() < 78)
            select(protonC() + 32);
        if (protonC() > 12 && protonC() < 40)
            select(protonC() + 18);
        if (protonC() > 1 && protonC() < 13)
            select(protonC() + 8);
        if (protonC() == 1)
            select(3);
        break;
    case Right:
        if (protonC() < PrvkyData::elementCount(edition))
            select(protonC() + 1);
        break;
    case Left:
        if (protonC() > 1)
            select(protonC() - 1);
        break;
    default:
        break;
    }
    // Any key gives the cursor a place to start from.
    if (protonC() == 0)
        select(StartElement);
}

int target(int keyCode, int z, PrvkyData::Edition edition)
{
    keyUp(
        keyCode, [&z] { return z; }, [&z](int n) { z = n; }, edition);
    return z;
}

} // namespace ArrowKeys
