#pragma once

// The window's picture on paper and in files: what the window shows below the menu bar (the
// table, its captions and the active mode's panel, in their colours of the moment), painted by
// the controls' own painting code onto another device.
//
//   "Tisk…" Ctrl+P ──────────► print dialog ─► printer ─┐
//                                          └─► PDF file ─┤ the page: A4 landscape by default,
//   "Uložit jako obrázek…" ──► file chooser ─► .pdf ─────┘ the surface scaled to the printable
//     Ctrl+Shift+S                         │               area, proportions kept, as vectors;
//                                          │               footer: the date and "Zorvan"
//                                          ├─► .png   the surface at twice its pixels
//                                          └─► .svg   the surface as vectors, symbols as text
//
// Both commands are on the window's keys and in a menu on a right-click on the window's
// background; the left click there keeps its own rule. Nothing here changes the window, the mode
// or the timer: a cell in a blink is painted in its resting colour BgrS, beside the cell rather
// than on it. Files are written whole through SafeWrite (beside the old file, then renamed) or
// not at all; the last folder chosen is kept for the session only. Dialogs and messages go
// through Desktop; with a modal window open the commands do nothing. The printer and the SVG
// generator come from Paper, loaded at their first use.

#include <QObject>
#include <QString>

class Board;
class QAction;
class QImage;
class QMenu;
class QPageLayout;
class QPainter;
class QRect;
class QWidget;

class Printout : public QObject
{
    Q_OBJECT
public:
    // Adds the two commands to `window` and their menu to the board's surface.
    Printout(Board &board, QWidget *window);

    QAction *printAction() const { return m_print; }
    QAction *saveAction() const { return m_save; }
    // The background's menu; null until the first right-click there.
    QMenu *contextMenu() const { return m_menu; }

    void print(); // "Tisk…"
    void saveAsPicture(); // "Uložit jako obrázek…"

    // One page: the surface scaled into `page` (device units of the painter), footer below.
    void paintPage(QPainter &p, const QRect &page) const;
    // The surface at twice its size in pixels (device pixel ratio 2).
    QImage picture() const;
    // The page as a PDF document, or empty when it cannot be made.
    QByteArray pdf(const QPageLayout &layout, int resolution) const;
    // The surface as an SVG document, or empty when it cannot be made.
    QByteArray svg() const;

    // The page a new printout starts from: A4 landscape, 10 mm margins.
    static QPageLayout defaultLayout();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The surface with its controls, at the painter's origin and scale.
    void paintSurface(QPainter &p) const;
    bool busy() const;
    void warn(const QString &text) const; // "Upozornění"
    void warnUnwritten(const QString &path, const QString &what) const;
    void warnNoPaper() const;

    Board &b;
    QWidget *m_window;
    QAction *m_print = nullptr;
    QAction *m_save = nullptr;
    QMenu *m_menu = nullptr;
    QString m_folder; // the folder last saved to; empty until then
};
