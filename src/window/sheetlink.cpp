#include "sheetlink.h"

#include "board/board.h"
#include "sheet/sheetwindow.h"
#include "window/menu.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

SheetLink::SheetLink(Board &board, const Menu &menu, QAction *print, QAction *save, QWidget *window)
    : QObject(window)
    , b(board)
    , m_menu(menu)
    , m_window(window)
    , m_print(print)
    , m_save(save)
{
    m_open = new QAction(tr("&Karta prvku…"), window);
    m_open->setObjectName(QStringLiteral("actSheet"));
    m_open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    m_open->setShortcutContext(Qt::WindowShortcut);
    window->addAction(m_open);
    // Beside the print commands: the menu bar's items stay the modes, and "Nastavení" is the
    // drop-down that holds the window's commands.
    menu.mnuOptions->addAction(m_open);
    connect(m_open, &QAction::triggered, this, [this] {
        const int z = b.selectedElement();
        open(z >= 1 && z <= b.elementCount() ? z : 1);
    });

    connect(&b, &Board::cellMenuRequested, this, &SheetLink::cellMenuRequested);
    connect(&b, &Board::cellClicked, this, &SheetLink::follow);
    connect(&b, &Board::questionChanged, this, &SheetLink::questionChanged);
    connect(&b, &Board::editionChanged, this, [this] {
        if (m_sheet) {
            const int z = m_sheet->element() <= b.elementCount() ? m_sheet->element() : 1;
            showIn(z);
        }
    });
    for (QAction *a : {menu.mnuIUPAC, menu.mnuIUPAC_old, menu.mnuCAS})
        connect(a, &QAction::triggered, this, [this] {
            if (m_sheet)
                showIn(m_sheet->element());
        });
}

GroupNotation::Notation SheetLink::notation() const
{
    return b.groupNotation().value_or(GroupNotation::Notation::IUPAC);
}

void SheetLink::showIn(int z)
{
    m_sheet->showElement(b.edition(), z, notation());
}

void SheetLink::open(int z)
{
    if (b.T != 0 || z < 1 || z > b.elementCount())
        return;
    if (!m_sheet) {
        m_sheet = new SheetWindow(m_window);
        // Beside the table, on its right where the screen has room.
        m_sheet->move(m_window->frameGeometry().topRight() + QPoint(8, 0));
    }
    showIn(z);
    m_sheet->show();
    m_sheet->raise();
    m_sheet->activateWindow();
}

void SheetLink::cellMenuRequested(int z, const QPoint &at)
{
    if (QApplication::activeModalWidget())
        return; // the window waits for a message box or a chooser
    if (!m_cellMenu) {
        m_cellMenu = new QMenu(m_window);
        m_cellMenu->setObjectName(QStringLiteral("cellMenu"));
        m_openCell = m_cellMenu->addAction(tr("&Karta prvku…"));
        m_openCell->setObjectName(QStringLiteral("actSheetCell"));
        connect(m_openCell, &QAction::triggered, this, [this] { open(m_cellZ); });
        m_cellMenu->addSeparator();
        m_cellMenu->addActions({m_print, m_save});
    }
    m_cellZ = z;
    m_openCell->setEnabled(b.T == 0);
    m_cellMenu->popup(at);
}

void SheetLink::follow(int z)
{
    if (!m_sheet || !m_sheet->isVisible() || z < 1 || z > b.elementCount())
        return;
    const std::optional<ModeId> mode = b.activeMode();
    if (mode == ModeId::Nazvy || mode == ModeId::Eln || mode == ModeId::Ox || mode == ModeId::Mr)
        showIn(z);
}

void SheetLink::questionChanged(int z)
{
    m_open->setEnabled(z == 0);
    if (m_sheet)
        m_sheet->setGuarded(z != 0);
}
