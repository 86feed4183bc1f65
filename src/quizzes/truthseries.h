#pragma once

#include "quizzes/quizcell.h"

#include <QLocale>
#include <QString>
#include <array>
#include <functional>
#include <optional>

// The hour-of-truth test without widgets: the draw of the element asked, the checks of what
// the pupil typed, the comparison, the explanation of a wrong answer and the series' end.
//
//   draw     an element of sodium (11) to bismuth (83), never technetium (43) or promethium
//            (61), free in this series, at least 4 places from the element drawn before
//   answer   name box and symbol box checked (four messages, nothing scored), then name,
//            symbol and the clicked place compared with the asked element's: all three right
//            is a right answer, anything else a wrong one
//   end      7 right answers win the series, 2 wrong ones lose it; later clicks are ignored
//
//   cells 1…109   Free      not asked yet (painted blank: BgrS on BgrS)
//                 LeftOut   in a group the placement test's check boxes leave out
//                 Right     asked and answered right (light green)
//                 Wrong     asked and answered wrong (light red)
//   cells 1…118 in the 118-element table, whose late group runs to Og; the draw stays within
//   sodium to bismuth in either table
//
// The test knows a cell was asked from these states, not from its colours: a window colour
// chosen equal to the cells' would otherwise make every free cell look left out.
class TruthSeries
{
public:
    using Cell = Quiz::Cell;

    static constexpr int FirstAsked = 11;
    static constexpr int LastAsked = 83;
    static constexpr int Wins = 7;
    static constexpr int Losses = 2;
    // Two elements asked one after the other lie at least this far apart.
    static constexpr int MinDistance = 4;

    // Whether z can be asked at all: 11…83 without technetium and promethium, whose masses
    // are mass numbers.
    static bool askable(int z);

    // The instructions, three lines joined by CR LF.
    static QString instructions();

    // The symbol box when it loses the focus: one letter in capitals, two as "Cl".
    static QString symbolCase(const QString &typed);
    // The symbol box before an answer is checked: the first character in capitals, the rest
    // in small letters.
    static QString normalisedSymbol(const QString &typed);

    enum class Focus { Name, Symbol };
    struct InputError
    {
        QString message; // as the pupil reads it, without the surrounding line breaks
        Focus focus = Focus::Name;
    };
    // The four checks of the typed name and symbol, in order; the first failure is returned.
    // A symbol of more than 2 characters is cut to its first 2 in `symbol`.
    static std::optional<InputError> checkInput(const QString &name, QString &symbol);
    // What CT_err shows for an input error: the message between two line breaks.
    static QString errorCaption(const QString &message);

    // Both sides trimmed and in small letters by the locale. A small "ó" is read as "o" on
    // both sides: Czech names have none, and the Slovak names ("Chlór") could otherwise never
    // be matched; a capital "Ó" stays as it is.
    static bool nameMatches(
        const QString &typed, const QString &name, const QLocale &locale = QLocale());
    static bool symbolMatches(
        const QString &typed, const QString &symbol, const QLocale &locale = QLocale());

    // The explanation of a wrong answer; empty when only the place was wrong.
    //   " Ar 35,453   [chlor - Cl]"
    //   "  nesprávně:   chlr - Cx"
    // `mass` is the caption of CT_Ar, `askedName` the national name with its blanks.
    static QString explanation(bool nameRight, bool symbolRight, const QString &typedName,
        const QString &typedSymbol, const QString &mass, const QString &askedName,
        const QString &askedSymbol, const QLocale &locale = QLocale());

    // What CT_err shows: the instructions or a message (an error or an explanation).
    enum class ErrKind { Instructions, Message };
    // The background of CT_err: the window's colour when the caption is empty, light yellow
    // for the instructions, light red for every message. Colours as 0x00BBGGRR.
    static quint32 errBackground(ErrKind kind, const QString &caption, quint32 window);

    // The element asked, 0 before the first draw.
    int T = 0;
    int dobre = 0;
    int spatne = 0;

    bool won() const { return dobre >= Wins; }
    bool lost() const { return spatne >= Losses; }
    bool over() const { return won() || lost(); }
    int answers() const { return dobre + spatne; }

    Cell cell(int z) const { return m_cells.at(z); }
    bool asked(int z) const { return m_cells.asked(z); }

    // The table the test is played on, the classic one until set; setting it frees every cell.
    // The late group left out runs to its last cell.
    void setEdition(PrvkyData::Edition edition) { m_cells.setEdition(edition); }
    PrvkyData::Edition edition() const { return m_cells.edition(); }

    // A new series: every cell free or left out as the boxes say, the counts 0.
    void start(bool lanthanoids, bool late);
    // The check boxes' rule: the groups' cells not asked in this series become free or left
    // out.
    void includeGroups(bool lanthanoids, bool late);
    // Leaving the test: every cell free, the counts 0, nothing asked.
    void leave();

    // Draws the next element into T and returns it. `previous` is the element drawn before
    // (tmpTestZn); random gives numbers in [0, 1).
    int draw(int previous, const std::function<double()> &random);

    struct Typed
    {
        QString name;
        QString symbol;
    };
    struct Asked
    {
        QString name; // NazevPrvku(T), with its blanks
        QString symbol; // the caption of Z(T)
        QString mass; // the caption of CT_Ar
    };
    // What one click on cell i did, for the panel to show.
    struct Answer
    {
        bool ignored = false; // the series is over: nothing happened
        QString symbolBox; // the symbol box's text after normalising (and cutting)
        std::optional<InputError> inputError; // not scored
        bool right = false;
        // Which of the three parts were right, once the input passed its checks.
        bool nameRight = false;
        bool symbolRight = false;
        bool placeRight = false;
        // The clicked cell was asked already or is left out: the pupil is told so, and the
        // answer is wrong in any case.
        bool impossible = false;
        int asked = 0; // the element the answer was for
        QString explanation; // of a wrong answer; empty when only the place was wrong
    };
    Answer answer(int i, const Typed &typed, const Asked &asked, const QLocale &locale = QLocale());

private:
    bool acceptable(int z, int previous) const;

    Quiz::Cells m_cells;
};
