#pragma once

#include "catalogue/edition.h"

#include <QtGlobal>

#include <algorithm>
#include <array>

// What the two knowledge tests know of a cell, and the colours of an answer. Both tests keep
// their cells in Cells and paint them from it (quizpaint.h).
//
//   Free     not asked yet          blank: the symbol in the cell's own colour
//   LeftOut  a group left out       blank in the window's colour
//   Right    answered right         on light green
//   Wrong    answered wrong         on light red
namespace Quiz {

enum class Cell : quint8 { Free, LeftOut, Right, Wrong };

// The groups the placement test's check boxes take in or leave out (the hour-of-truth test
// follows the same boxes): Ce…Lu ("včetně Lanthanoidů") and thorium on ("včetně Aktinoidů").
enum class Group { Lanthanoids, Late };

// The classic table's last cell, meitnerium.
constexpr int LastCell = 109;

// The same groups in an edition: thorium on runs to the end of period 7, Mt (109) in the classic
// table and Og (118) in the 118-element table.
constexpr int lastCell(PrvkyData::Edition edition)
{
    return edition == PrvkyData::Edition::Iupac2024 ? PrvkyData::Iupac2024Count : LastCell;
}

constexpr bool inGroup(PrvkyData::Edition edition, Group g, int z)
{
    return g == Group::Lanthanoids ? z >= 58 && z <= 71 : z >= 90 && z <= lastCell(edition);
}

// The classic table's groups.
constexpr bool inGroup(Group g, int z)
{
    return inGroup(PrvkyData::Edition::Classic109, g, z);
}

// A draw rejects at most a few hundred times; a random source that keeps giving the same number
// (a broken generator) must not hang the window, so after this many rejections a draw takes
// the next acceptable element in order.
constexpr int MaxRejections = 10000;

// A number from the random source kept inside [0, 1] whatever it gives (NaN counts as 0).
inline double unitDraw(double r)
{
    return r >= 0 ? std::min(r, 1.0) : 0.0;
}

// The cells 1…109 of a test, or 1…118 in the 118-element table. The test knows a cell was
// asked from here, not from its colours: a window colour equal to a cell colour would make
// every cell look asked. Past the edition's last cell every cell reads free and takes nothing.
class Cells
{
public:
    static constexpr int MaxCell = PrvkyData::Iupac2024Count;

    // Another table: every cell free, the last cell the edition's.
    void setEdition(PrvkyData::Edition edition)
    {
        m_edition = edition;
        clear();
    }
    PrvkyData::Edition edition() const { return m_edition; }
    int lastCell() const { return Quiz::lastCell(m_edition); }

    Cell at(int z) const { return z >= 1 && z <= lastCell() ? m_cells[size_t(z)] : Cell::Free; }
    bool asked(int z) const { return at(z) == Cell::Right || at(z) == Cell::Wrong; }
    void set(int z, Cell c)
    {
        if (z >= 1 && z <= lastCell())
            m_cells[size_t(z)] = c;
    }
    void clear() { m_cells.fill(Cell::Free); }
    // A check box's rule: the group's cells not asked become free or left out.
    void includeGroup(Group g, bool included)
    {
        for (int z = 1; z <= lastCell(); ++z)
            if (inGroup(m_edition, g, z) && !asked(z))
                m_cells[size_t(z)] = included ? Cell::Free : Cell::LeftOut;
    }

private:
    PrvkyData::Edition m_edition = PrvkyData::Edition::Classic109;
    std::array<Cell, MaxCell + 1> m_cells {};
};

constexpr quint32 RightColour = 0x00AAFFAA; // light green, also of the counter Dobre
constexpr quint32 WrongColour = 0x00AAAAFF; // light red, also of Spatne and of a lost test

} // namespace Quiz
