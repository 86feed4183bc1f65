#pragma once

// The mode table: one row per mode, in the order of ModeId.
//
//   panel    the mode's panel (a Mode)
//   action   its menu item, disabled while the mode is active
//   extra    a menu item disabled along with it, or none (the tests share theirs)
//   key      the mode's key in the settings file; empty for a mode never saved
//
// Entering a mode ends every other active one (its teardown, its Konec… procedure), makes it
// the Board's active mode and runs its entry; the menu items follow the Board's value. A cell
// click runs the branches of the active mode in a fixed order.

#include "board/mode.h"

#include <QObject>
#include <QString>
#include <array>
#include <optional>

class Board;
class QAction;

class ModeTable : public QObject
{
    Q_OBJECT
public:
    struct Row
    {
        Mode *panel = nullptr;
        QAction *action = nullptr;
        QAction *extra = nullptr;
        QString key;
    };

    ModeTable(Board &board, const std::array<Row, ModeCount> &rows, QObject *parent);

    Mode *panel(ModeId id) const { return m_rows[size_t(id)].panel; }
    QAction *action(ModeId id) const { return m_rows[size_t(id)].action; }
    QString key(ModeId id) const { return m_rows[size_t(id)].key; }
    // The mode saved under `key`, by exact key, testing the keys in the start-up order.
    std::optional<ModeId> forKey(const QString &key) const;
    // The mode the settings file keeps: the active one, or, while a mode with no key (the
    // knowledge overview) is active, the one active before it; none when neither has a key.
    std::optional<ModeId> savedMode() const;

    // The common entry frame: the hour-of-truth guard, teardown of every other active mode,
    // the mode made active, then its own entry.
    void enter(ModeId id);
    // A mode's teardown, then no mode is active.
    void end(ModeId id);
    // The branches of a cell click for the active mode.
    void cellClick(int index, const QString &strKonfig);

private:
    void showItems();

    Board &b;
    std::array<Row, ModeCount> m_rows;
    std::optional<ModeId> m_beforeKeyless;
};
