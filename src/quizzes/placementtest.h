#pragma once

#include "mainwin/mode.h"
#include "quizzes/placementseries.h"

class QCheckBox;
class QLabel;
class QLineEdit;

// The placement test: the pupil places randomly drawn elements in the table.
//
//   TestP [Fe]   PocetPr [30] počet zkoušených prvků
//   Dobre Spatne chbLant  včetně Lanthanoidů
//                chbAct   včetně Aktinoidů
//
// The cells are blanked; the symbol asked stands in TestP, and a click on a cell answers.
// The series' bookkeeping, the draw and the score are PlacementSeries'; this panel shows them,
// paints the cells from its states and writes the finished series to the test log.
class PlacementTest : public Mode
{
    Q_OBJECT
public:
    explicit PlacementTest(Zorvan &window);

    void enter() override;
    void teardown() override; // KonecPozice
    bool cellClick(int n, const QString &strKonfig) override;

    // The check boxes' mouse-release handlers; the hour-of-truth test calls them too, to
    // recolour the groups left out after it changes the window's background.
    void chbLant_MouseUp();
    void chbAct_MouseUp();
    // The count box's focus-loss rule.
    void PocetPr_LostFocus();
    // A new series: the counters 0 and the two groups as the check boxes say.
    void PoziceClear();

    const PlacementSeries &series() const { return m_series; }

    // The panel, created on first use.
    // Dobre and Spatne are the window's: the hour-of-truth test shows them too.
    QLabel *TestP = nullptr;
    QLineEdit *PocetPr = nullptr;
    QLabel *Pocet = nullptr;
    QCheckBox *chbLant = nullptr;
    QCheckBox *chbAct = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createPanel();
    void groupMouseUp(PlacementSeries::Group group, const QCheckBox *box);
    int limit() const;
    void paintCell(int z);
    void paintCells();
    void showCounts(int dobre, int spatne);
    void showAsked();
    void endOfSeries(const PlacementSeries::Result &result);
    void warnCount();

    PlacementSeries m_series;
    bool m_active = false;
};
