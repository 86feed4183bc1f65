#pragma once

// The data sheet's wiring to the window:
//
//   "Karta prvku…" Ctrl+I ─────────┐  at the end of "Nastavení", after the print commands
//   right-click on a cell ─► menu: │  "Karta prvku…" (that cell), ─── Tisk…, Uložit jako obrázek…
//                                  ▼
//                            SheetWindow  made at its first opening, not modal
//   Board::cellClicked ──────► the sheet follows in the names, configuration, oxidation and Mr
//   modes Board::editionChanged, the notation's items ─► shown anew Board::questionChanged ──► a
//   pending test question guards the sheet and disables its items
//
// The sheet opens on the selected element, hydrogen when none is.

#include "catalogue/groupnotation.h"

#include <QObject>

class Board;
class QAction;
class QMenu;
class QWidget;
class SheetWindow;
struct Menu;

class SheetLink : public QObject
{
    Q_OBJECT
public:
    SheetLink(Board &board, const Menu &menu, QAction *print, QAction *save, QWidget *window);

    QAction *action() const { return m_open; }
    // The cell's right-click menu; null until the first right-click on a cell.
    QMenu *cellMenu() const { return m_cellMenu; }
    // Null until the sheet is first opened.
    SheetWindow *sheet() const { return m_sheet; }

    // Opens the sheet on element z (or raises it), unless a test question is pending.
    void open(int z);

private:
    GroupNotation::Notation notation() const;
    void showIn(int z);
    void cellMenuRequested(int z, const QPoint &at);
    void follow(int z);
    void questionChanged(int z);

    Board &b;
    const Menu &m_menu;
    QWidget *m_window;
    QAction *m_print;
    QAction *m_save;
    QAction *m_open = nullptr;
    QAction *m_openCell = nullptr;
    QMenu *m_cellMenu = nullptr;
    SheetWindow *m_sheet = nullptr;
    int m_cellZ = 0; // the cell of the open right-click menu
};
