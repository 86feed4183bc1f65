#pragma once

#include "answers/knowledge.h"
#include "quizzes/quizcell.h"
#include "quizzes/testlog.h"

#include <QLocale>
#include <QString>
#include <array>
#include <functional>
#include <optional>

// The bookkeeping of the placement test, without widgets: which cells were asked in the
// series and how they were answered, the counts, the length rules of the count box, the draw
// of the next element and the result of a finished series.
//
//   cells 1…109   Free      not asked yet (painted blank: BgrS on BgrS)
//                 LeftOut   in a group the check boxes leave out (the window's colour); a
//                           restart in mid-series blanks these too, and the draw still
//                           leaves their group out as the boxes say
//                 Right     asked and answered right (black on light green)
//                 Wrong     asked and answered wrong (black on light red)
//
// The 118-element table has the cells 1…118; the groups keep their meaning (58…71, and 90 to
// the end of period 7), so only the late group grows.
//
// The panel paints the cells from these states. The test knows a cell was asked from this
// array, not from the cell's black text: a black cell background would otherwise make every
// cell look asked and the draw would never find an element.
class PlacementSeries
{
public:
    using Cell = Quiz::Cell;
    using Group = Quiz::Group; // 58…71 (chbLant), thorium on (chbAct)

    static constexpr int FirstCell = 1;
    static constexpr int MinCount = 3;

    // The classic table's groups and limit.
    static bool inGroup(Group g, int z) { return Quiz::inGroup(g, z); }
    // The number of elements a series can ask: 75, 89, 95 or 109.
    static int limit(bool lanthanoids, bool late);

    // The same in an edition: the groups keep their meaning (58…71; 90 to the end of period 7),
    // so the 118-element table asks 75, 89, 104 or 118.
    static int lastCell(PrvkyData::Edition edition) { return Quiz::lastCell(edition); }
    static bool inGroup(PrvkyData::Edition edition, Group g, int z)
    {
        return Quiz::inGroup(edition, g, z);
    }
    static int limit(PrvkyData::Edition edition, bool lanthanoids, bool late);

    // The count box's text as a number in the locale: nullopt when it is no number. Digits too
    // many for a double give ±infinity, which the rules clamp like any other count.
    static std::optional<double> countValue(const QString &text, const QLocale &locale = QLocale());

    // The rule run when the count box loses the focus: the whole part, at least 3, at most the
    // limit. A text that is no number becomes "30" first, and notNumeric asks for the warning.
    struct CountCheck
    {
        QString text;
        bool notNumeric = false;
    };
    static CountCheck checkCount(const QString &text, int limit, const QLocale &locale = QLocale());

    // The first element of a series entered from the menu: the remembered one when the table
    // has it, or one of hydrogen to barium for r in [0, 1).
    static int firstElement(int tmpTestZn, double r);
    static int firstElement(PrvkyData::Edition edition, int tmpTestZn, double r);

    // What a finished series scored.
    struct Result
    {
        qint64 seconds = 0; // whole-second clock readings, last answer's less the first's
        int percentTenths = 0; // share of right answers in tenths of a percent, cut down
        QString score; // two decimals with the locale's separators; lower is better
        int nBody = 0;
        int dobre = 0;
        int spatne = 0;
        bool practice = false; // a practice series of weak elements

        QString percentText() const; // shortest form: "83,3", "100"
        QString secondsText() const;
        // The three lines of the "Výsledek" message, joined by CR LF.
        QString message() const;
        // The series as the test log writes it, finished on `date`.
        TestLog::Entry logEntry(const QDate &date) const;
    };
    // 10 × (seconds + 5 × wrong^1.5) / length^1.5 with exactly two decimals.
    static QString scoreText(
        qint64 seconds, int spatne, int nPr, const QLocale &locale = QLocale());

    // A practice series of `count` elements in the edition, as far as the tallies reach: the
    // elements missed at least once first, each drawn with a weight of how often it was missed,
    // then those asked and never missed, the least asked first. Elements the check boxes leave
    // out are not taken. Empty when nothing was asked.
    static QList<int> practicePlan(const QList<Knowledge::Tally> &tallies, int count,
        PrvkyData::Edition edition, bool lanthanoids, bool late,
        const std::function<double()> &random);

    // What one click on a cell did, for the panel to show in the right order.
    struct Answer
    {
        // The count box held no number: it shows "30", the warning is due and nothing else
        // happened.
        bool ignored = false;
        std::optional<QString> countText; // the box's new text where a rule changed it
        // false: the count had fallen to the answers given (a group was left out in
        // mid-series), so the series was cleared and the click not scored.
        bool scored = false;
        int asked = 0; // the element the answer was for
        bool impossible = false; // the clicked cell was asked already or is left out
        std::optional<Result> result; // the series ended with this answer
    };

    // The element being asked, 0 before the first start.
    int T = 0;
    int nBody = 0;
    int dobre = 0;
    int spatne = 0;
    int nPr = 30; // the length, read again from the count box at every answer

    Cell cell(int z) const { return m_cells.at(z); }
    bool asked(int z) const { return m_cells.asked(z); }

    // The table the series is played on, the classic one until set; setting it frees every
    // cell. The draws, the groups and the limit follow it.
    void setEdition(PrvkyData::Edition edition) { m_cells.setEdition(edition); }
    PrvkyData::Edition edition() const { return m_cells.edition(); }
    int lastCell() const { return m_cells.lastCell(); } // 109 or 118

    // The length is chosen for each table: 118 in today's table is not lost to a visit to the
    // classic one, whose limit is 109. Called with the table shown and the count box's text,
    // it returns the text the box should show: the same while the table is the same; after a
    // switch, the text last shown with this table (the box's text for a table not shown
    // before), while the box's text is kept for the table left.
    QString countFor(PrvkyData::Edition edition, const QString &shown);

    // Entry: every cell free, the counts 0, `first` asked.
    void start(int first);
    // A practice series: after T, the draw takes these elements in order (those still free and
    // in the table); when they run out before the series' end, it draws at random. The series'
    // end, a new start and leaving drop what is left.
    void setPlan(const QList<int> &plan);
    bool practising() const { return m_practice; }
    // A check box's rule: the group's cells not asked in this series become free or left out.
    void includeGroup(Group g, bool included);
    // A new series: the groups' marked cells free or left out as the boxes say, the counts 0.
    void PoziceClear(bool lanthanoids, bool late);
    // Leaving the test: every cell free, the counts 0; returns the element that was asked.
    int leave();

    // One click on cell i. nowMs is a monotonic clock in milliseconds; random gives numbers
    // in [0, 1) for the draw of the next element.
    Answer answer(int i, const QString &countText, bool lanthanoids, bool late, qint64 nowMs,
        const std::function<double()> &random);

private:
    bool excluded(int z, bool lanthanoids, bool late) const;
    bool acceptable(int z, bool lanthanoids, bool late) const;
    void drawNext(bool lanthanoids, bool late, qint64 nowMs, const std::function<double()> &random,
        std::optional<Result> &result);
    Result finish(qint64 nowMs) const;
    void clearAsked();

    Quiz::Cells m_cells;
    QList<int> m_plan;
    bool m_practice = false;
    qint64 m_startMs = 0; // the first answer of the series
    // The count box's text for each table (classic, 118), empty before it is shown there, and
    // the table it shows now.
    std::array<QString, 2> m_counts;
    std::optional<PrvkyData::Edition> m_countEdition;
};
