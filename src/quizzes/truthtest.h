#pragma once

#include "board/mode.h"
#include "quizzes/truthseries.h"

#include <QSize>

class PlacementTest;
class QLabel;
class QLineEdit;

// The hour-of-truth test: a relative atomic mass is shown, the pupil types the element's name
// and symbol and clicks its cell. Seven right answers win, two wrong ones lose.
//
//   CT_Ar 35,453   CT_nazev [chlor        ]   CT_znacka [Cl]
//   Dobre Spatne   CT_err    instructions on light yellow, messages on light red
//
//                  CT_obr    the television, over the middle of the table, before a series
//                            and after its end; CT_stop "START!" or "STOP!" on its screen, or
//                            the turning atom that CT_Timer paints there after a win
//
// The draw, the checks, the comparison and the explanation are TruthSeries'; this panel shows
// them and paints the cells from its states. The groups left out follow the placement test's
// check boxes, which stay hidden here.
class TruthTest : public Mode
{
    Q_OBJECT
public:
    static constexpr ModeId Id = ModeId::CT;

    // The groups left out follow `placement`'s check boxes.
    TruthTest(Board &board, PlacementTest &placement);

    void enter() override; // also the restart after the picture's click
    void teardown() override; // KonecCT
    bool cellClick(int n, const QString &strKonfig) override;

    // The test's picture `CT_obr`, shown before and after a run; while it shows, no other mode
    // can be entered.
    bool pictureShown() const;
    // A click on CT_obr or CT_stop.
    void CT_obr_Click();
    // The symbol box's focus-loss rule.
    void CT_znacka_LostFocus();
    // `CT`: draws the next element into T and tmpTestZn, looks it up into the board's element
    // and returns its relative atomic mass.
    double CT();
    // The atom's frames drawn anew from the picture, once the window's pixel ratio changed
    // (a change of zoom).
    void redrawPictures();

    const TruthSeries &series() const { return m_series; }
    // The caption of CT_err as the test writes it, lines broken by CR LF.
    QString errCaption() const { return m_errCaption; }

    static constexpr QSize PictureSize {129, 108}; // the television, in pixels
    static constexpr QSize FrameSize {32, 28}; // one frame of the atom

    // The panel's widgets, for the tests and the screen reader; null before the first entry.
    QLabel *CT_Ar() const { return ui.CT_Ar; }
    QLineEdit *CT_nazev() const { return ui.CT_nazev; }
    QLineEdit *CT_znacka() const { return ui.CT_znacka; }
    QLabel *CT_err() const { return ui.CT_err; }
    QLabel *CT_obr() const { return ui.CT_obr; }
    QLabel *CT_stop() const { return ui.CT_stop; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The panel, created on first entry. Dobre and Spatne are the board's.
    struct
    {
        QLabel *CT_Ar = nullptr;
        QLineEdit *CT_nazev = nullptr;
        QLineEdit *CT_znacka = nullptr;
        QLabel *CT_err = nullptr;
        QLabel *CT_obr = nullptr;
        QLabel *CT_stop = nullptr;
    } ui;

    void createPanel();
    void drawAtomFrames();
    void setErr(const QString &caption, TruthSeries::ErrKind kind = TruthSeries::ErrKind::Message);
    void setErrBackground(quint32 colour);
    quint32 windowColour() const;
    void setWindowColour(quint32 colour);
    void paintCell(int z);
    void paintCells();
    void groupsFollowBoxes();
    void showCounts();
    void showStop(const QString &caption, quint32 colour);
    void endOfSeries(quint32 windowColour);
    void showMass();

    PlacementTest &m_placement;
    TruthSeries m_series;
    QString m_errCaption;
    qint64 m_askedAtMs = 0; // when the mass asked was shown
};
