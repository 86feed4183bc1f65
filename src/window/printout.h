#pragma once

// The window's picture on paper and in files: what the window shows below the menu bar (the
// table, its captions and the active mode's panel, in their colours of the moment), painted by
// the controls' own painting code onto another device.
//
//   "Tisk…" Ctrl+P ──────────► print dialog ─► printer ─┐
//                                          └─► PDF file ─┤ the page: A4 landscape by default,
//   "Uložit jako obrázek…" ──► file chooser ─► .pdf ─────┘ the surface scaled to the printable
//     Ctrl+Shift+S                  ▲      │               area, proportions kept, as shapes;
//                                   │      │               footer: the date and "Zorvan"
//           another extension: ─────┘      ├─► .png   the surface at twice its pixels
//           asked again, name kept         └─► .svg   the surface as shapes, symbols as text
//
// Both commands are in "Nastavení", on the window's keys and in a menu on a right-click
// anywhere on the window that has no menu of its own (a text box keeps its own); the left
// click keeps its own rules. The pictures themselves are SurfacePicture's, which changes
// nothing of the window, the mode or the timer.
//
// Files are written whole through SafeWrite (beside the old file, then renamed) or not at all;
// a failure names its reason. The last name, folder and type saved are offered again for the
// session. Dialogs and messages go through Desktop; with a modal window open the commands do
// nothing. The printer and the SVG engine come from Paper, loaded at their first use.

#include "window/surfacepicture.h"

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
    // Adds the two commands to `window` and their menu to a right-click on it.
    Printout(Board &board, QWidget *window);

    QAction *printAction() const { return m_print; }
    QAction *saveAction() const { return m_save; }
    // The right-click menu; null until the first right-click.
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
    // Why a file was not written, in a sentence, from the failure's errno.
    static QString reason(int error);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Whether a right-click on `widget` opens a menu of the widget's own (a text box's).
    bool hasOwnMenu(QWidget *widget) const;
    bool busy() const;
    void warn(const QString &text) const; // "Upozornění"
    void warnUnwritten(const QString &path, int error, const QString &what) const;
    void warnNoPaper() const;

    Board &b;
    QWidget *m_window;
    SurfacePicture m_picture;
    QAction *m_print = nullptr;
    QAction *m_save = nullptr;
    QMenu *m_menu = nullptr;
    QString m_lastFile; // the folder and name last saved to; empty until then
    QString m_lastFilter; // the chooser's filter of the type last saved
};
