#pragma once

// The element's data sheet: a window of its own beside the table, not modal.
//
//   ┌ Karta prvku ─────────────────────────────┐
//   │  Fe   26                                 │  symbol and number large, Czech name
//   │  Železo                                  │
//   │  Český název ……………… Železo               │  SheetText's lines: caption, value
//   │  …                                       │  (the values selectable by mouse)
//   │  Objevitelé ………………… neznámá              │
//   │  where the data come from (small)        │
//   └──────────────────────────────────────────┘
//
// Ctrl+C copies the whole sheet as text. While a test question is pending the sheet is
// guarded: it shows no element, only a note, until the question is gone; then it shows its
// element again. The window that owns it decides what it shows and when.

#include "catalogue/edition.h"
#include "catalogue/groupnotation.h"
#include "sheet/sheettext.h"

#include <QList>
#include <QWidget>

class QLabel;
class QGridLayout;

class SheetWindow : public QWidget
{
    Q_OBJECT
public:
    explicit SheetWindow(QWidget *parent);

    // Shows element z of the edition, the group in the notation; kept while guarded.
    void showElement(PrvkyData::Edition edition, int z, GroupNotation::Notation notation);
    // The element asked for last (0 for none), whether or not the guard hides it.
    int element() const { return m_z; }
    PrvkyData::Edition edition() const { return m_edition; }

    void setGuarded(bool guarded);
    bool isGuarded() const { return m_guarded; }

    // What the sheet shows now: empty while guarded.
    const SheetText::Sheet &shown() const { return m_shown; }
    // The value label of line i, for the tests.
    QLabel *valueLabel(int i) const { return m_values.value(i); }
    // Ctrl+C: the whole sheet as text on the clipboard (nothing while guarded).
    void copy();

private:
    void refresh();

    PrvkyData::Edition m_edition = PrvkyData::Edition::Classic109;
    int m_z = 0;
    GroupNotation::Notation m_notation = GroupNotation::Notation::IUPAC;
    bool m_guarded = false;
    SheetText::Sheet m_shown;

    QLabel *m_symbol = nullptr;
    QLabel *m_number = nullptr;
    QLabel *m_name = nullptr;
    QLabel *m_note = nullptr;
    QList<QLabel *> m_captions;
    QList<QLabel *> m_values;
    QGridLayout *m_grid = nullptr;
};
