#pragma once

// The zoom and full screen, as the window applies them: the Board keeps the zoom the user chose
// (its value and change signal); this control shows it on the screen the window lies on.
//
//   Nastavení ▸ Zvětšení ▸   100 % … 300 %   Ctrl+0 is 100 %; a step the screen has no room
//                            Přizpůsobit      for is greyed out; the check mark is on the step
//                            ───              in force
//                            Zvětšit          Ctrl++ / Ctrl+=
//                            Zmenšit          Ctrl+-
//                            ───
//                            Celá obrazovka   F11; Escape leaves it too
//
//   normal state   the window's logical size is the table's, fixed as ever; the screen's scale
//                  factor (ScreenZoom) draws it at the zoom, so every control keeps its place
//                  and the table is drawn anew at the size, never stretched
//   full screen    the factor at which the window fills the screen best; the table centred,
//                  the margin in the window's background colour Bgr, the menu bar above it
//   pictures       the labels that show a drawing (Artwork::NameProperty) get it anew for the
//                  new pixel ratio: the build's drawing at 1x and 2x, else from its SVG source;
//                  so does the cell pointer, on every control that shows it

#include "zoom/zoomrules.h"

#include <QObject>
#include <QSize>
#include <array>

class Board;
class QAction;
class QActionGroup;
class QMainWindow;
class QMenu;

class ZoomControl : public QObject
{
    Q_OBJECT
public:
    // Adds the submenu to `options` and the keys to `window`.
    ZoomControl(Board &board, QMainWindow &window, QMenu *options);

    QMenu *menu() const { return m_menu; }
    QAction *stepAction(int percent) const;
    QAction *fitAction() const { return m_fit; }
    QAction *zoomInAction() const { return m_in; }
    QAction *zoomOutAction() const { return m_out; }
    QAction *fullScreenAction() const { return m_full; }

    // The factor the window is drawn at now (full screen's included).
    double factor() const { return m_factor; }
    bool isFullScreen() const { return m_fullScreen; }
    void setFullScreen(bool on);

Q_SIGNALS:
    // The window was drawn anew at another pixel ratio: what a panel painted for the old one
    // is to be painted again.
    void ratioChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void apply();
    void showItems();
    void redrawPictures();
    void step(bool up);
    // The window at 100 % and the room the screen leaves it, both in logical pixels at 100 %.
    QSize windowSize() const;
    QSize room() const;

    Board &b;
    QMainWindow &m_window;
    QMenu *m_menu = nullptr;
    QActionGroup *m_group = nullptr;
    std::array<QAction *, ZoomRules::Steps.size()> m_steps {};
    QAction *m_fit = nullptr;
    QAction *m_in = nullptr;
    QAction *m_out = nullptr;
    QAction *m_full = nullptr;
    QAction *m_leave = nullptr; // Escape, in full screen only
    double m_factor = 1;
    bool m_fullScreen = false;
    QSize m_normalSize; // the window's fixed size, kept while full screen lifts it
    mutable QSize m_frame; // the window manager's frame, in the screen's own pixels
};
