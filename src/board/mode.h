#pragma once

#include "board/modeid.h"

#include <QObject>
#include <QString>

class Board;

// One mode of the window. The window's mode table runs the common frame (the guard, tearing
// the other modes down, disabling the menu items) and calls these for the mode's own work. A
// mode creates its panel on first entry, as children of the board's surface, and only shows it
// while active.
class Mode : public QObject
{
    Q_OBJECT
public:
    Mode(Board &board, ModeId id);
    ModeId id() const { return m_id; }

    // The mode's entry, after the common frame has disabled its menu items.
    virtual void enter() { }
    // The mode's own part of its teardown (its Konec… procedure): hide the panel, return
    // cells, tooltips and cursors to normal, reset counters. The window re-enables the menu
    // items afterwards.
    virtual void teardown() { }
    // The mode's branch of a cell click, after the lookup has filled the board's element.
    // Returns false to end the handling of the click there.
    virtual bool cellClick(int n, const QString &strKonfig);
    // The entry, and what follows every entry: the clipboard box on top, the held-back blink.
    void start();

    // Asked before the table's edition changes while this mode is active; false keeps the
    // table as it is (a test series the user does not want to lose).
    virtual bool mayChangeEdition() { return true; }

protected:
    // The table's edition is about to change and has changed. An active mode tears its panel
    // down for the old table and enters again for the new one; a mode may keep more.
    virtual void editionChanging();
    virtual void editionChanged();

    Board &b;

private:
    const ModeId m_id;
};
