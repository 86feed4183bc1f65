#include "modetable.h"

#include "board/board.h"
#include "quizzes/truthtest.h"

#include <QAction>

namespace {

// The saved mode is entered testing the keys in this order.
constexpr ModeId SavedKeyOrder[]
    = {ModeId::Mr, ModeId::Eln, ModeId::Nazvy, ModeId::Pozice, ModeId::CT, ModeId::Ox, ModeId::Vl};
// The branches of a cell click, in the order they run. The hour-of-truth test's branch ends
// the click, so the names, oxidation and configuration branches never follow it; the
// properties mode has none.
constexpr ModeId ClickOrder[]
    = {ModeId::Mr, ModeId::Pozice, ModeId::CT, ModeId::Nazvy, ModeId::Ox, ModeId::Eln};

} // namespace

ModeTable::ModeTable(Board &board, const std::array<Row, ModeCount> &rows, QObject *parent)
    : QObject(parent)
    , b(board)
    , m_rows(rows)
{
    connect(&b, &Board::activeModeChanged, this, &ModeTable::showItems);
}

std::optional<ModeId> ModeTable::forKey(const QString &key) const
{
    for (ModeId id : SavedKeyOrder)
        if (key == m_rows[size_t(id)].key)
            return id;
    return std::nullopt;
}

void ModeTable::enter(ModeId id)
{
    // While the hour-of-truth test shows its picture, the pupil must click that first.
    if (id != ModeId::CT && static_cast<TruthTest *>(panel(ModeId::CT))->pictureShown())
        return;
    if (key(id).isEmpty()) {
        const std::optional<ModeId> active = b.activeMode();
        if (!active || !key(*active).isEmpty())
            m_beforeKeyless = active;
    }
    for (int i = 0; i < ModeCount; ++i)
        if (ModeId(i) != id && b.isActive(ModeId(i)))
            end(ModeId(i));
    // Active before the entry selects anything: the click handler asks for the mode.
    b.setActiveMode(id);
    panel(id)->start();
}

std::optional<ModeId> ModeTable::savedMode() const
{
    const std::optional<ModeId> active = b.activeMode();
    if (active && key(*active).isEmpty())
        return m_beforeKeyless;
    return active;
}

void ModeTable::end(ModeId id)
{
    panel(id)->teardown();
    if (b.isActive(id))
        b.setActiveMode(std::nullopt);
}

void ModeTable::cellClick(int index, const QString &strKonfig)
{
    // Each active mode's branch; one that answers false ends the click.
    for (ModeId id : ClickOrder)
        if (b.isActive(id) && !panel(id)->cellClick(index, strKonfig))
            return;
}

void ModeTable::showItems()
{
    const std::optional<ModeId> active = b.activeMode();
    // An item shared by two modes (the test colours) is disabled while either is active.
    QAction *activeExtra = active ? m_rows[size_t(*active)].extra : nullptr;
    for (int i = 0; i < ModeCount; ++i) {
        const Row &r = m_rows[size_t(i)];
        r.action->setEnabled(active != ModeId(i));
        if (r.extra)
            r.extra->setEnabled(r.extra != activeExtra);
    }
}
