#pragma once

#include "board/mode.h"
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
    static constexpr ModeId Id = ModeId::Pozice;

    // `log` is the item whose check mark says whether finished series are logged.
    explicit PlacementTest(Board &board);

    void enter() override;
    void teardown() override; // KonecPozice
    bool cellClick(int n, const QString &strKonfig) override;

    // The check boxes' mouse-release handlers; the hour-of-truth test calls them too, to
    // recolour the groups left out after it changes the window's background.
    void chbLant_MouseUp();
    void chbAct_MouseUp();
    // The count box's focus-loss rule.
    void PocetPr_LostFocus();
    // Whether the check boxes take the lanthanoids and the late elements in; the hour-of-truth
    // test leaves out what they leave out. Run the count rule first (PocetPr_LostFocus), which
    // makes the boxes on first use.
    bool lanthanoidsIncluded() const;
    bool lateIncluded() const;

    // A switch of tables ends the series in progress: true when none is in progress or the
    // user agrees to end it.
    bool mayChangeEdition() override;

    // Vymazat log: empties the test log.
    void mnuLogClear_Click();
    // Log testu: whether a finished series is written to the test log.
    bool logging() const { return m_logging; }
    void setLogging(bool on) { m_logging = on; }
    // A symbol colour or a cell font was chosen: TestP follows the cells.
    void symbolColourChosen();
    void cellFontChosen();

    const PlacementSeries &series() const { return m_series; }

    // "Procvičit": a new series of the weak elements of these tallies (index = element), of the
    // length in the count box; the test must be active. Such a series is scored and shown as
    // any, but its result is not written to the test log, whose line cannot tell it from an
    // ordinary series.
    void practise(const QList<Knowledge::Tally> &tallies);

    // The panel's widgets, for the tests and the screen reader; null before the first use.
    QLabel *TestP() const { return ui.TestP; }
    QLineEdit *PocetPr() const { return ui.PocetPr; }
    QLabel *Pocet() const { return ui.Pocet; }
    QCheckBox *chbLant() const { return ui.chbLant; }
    QCheckBox *chbAct() const { return ui.chbAct; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The panel, created on first use.
    // Dobre and Spatne are the board's: the hour-of-truth test shows them too.
    struct
    {
        QLabel *TestP = nullptr;
        QLineEdit *PocetPr = nullptr;
        QLabel *Pocet = nullptr;
        QCheckBox *chbLant = nullptr;
        QCheckBox *chbAct = nullptr;
    } ui;

    void createPanel();
    void showLateTip();
    void groupMouseUp(PlacementSeries::Group group, const QCheckBox *box);
    int limit() const;
    void paintCell(int z);
    void paintCells();
    void showCounts(int dobre, int spatne);
    void showAsked();
    void endOfSeries(const PlacementSeries::Result &result);
    void warnCount();

    bool m_logging = false;
    qint64 m_askedAtMs = 0; // when the element asked was shown
    PlacementSeries m_series;
    bool m_active = false;
};
