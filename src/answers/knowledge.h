#pragma once

#include "answers/answerrecord.h"
#include "catalogue/edition.h"

#include <QByteArrayView>
#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <array>

// What the answers files say of each element: how often it was asked, how often answered right
// and when last, for the placement test (its practice included) and the hour of truth apart.
// One pupil's file or a whole class's files add up in one Knowledge.
//
//   read(file)   missing   nothing added: an empty overview
//                unreadable the file named in failedFiles()
//                lines     the header and blank lines passed over; a line of another shape, a
//                          date that is none, an element number outside 1…118 or a symbol that
//                          is not that element's is skipped and counted in damaged()
//
// The painting of a share: a diverging scale, red at no right answer through a pale middle to
// blue at every answer right (ColorBrewer's RdBu, which readers with any common colour-vision
// deficiency and grey printers tell apart), grey for an element never asked.
class Knowledge
{
public:
    enum class Source { Placement, Truth, Both };

    struct Tally
    {
        int asked = 0;
        int right = 0;
        QDate last;
        int missed() const { return asked - right; }
    };

    static constexpr int MaxElement = PrvkyData::Iupac2024Count;

    // The lines of one file; returns the answers it took.
    int add(QByteArrayView data);
    enum class ReadStatus { Read, Missing, Unreadable };
    // One file; a folder takes every answers file in it and in its subfolders one level down
    // (a pupil's folder each). Every file read counts as a pupil.
    ReadStatus read(const QString &path);
    // The answers files a folder holds, in name order.
    static QStringList filesIn(const QString &folder);

    Tally tally(int z, Source source) const;
    int answers() const { return m_answers; }
    int damaged() const { return m_damaged; }
    int pupils() const { return m_pupils; }
    QStringList failedFiles() const { return m_failed; }

    // The tallies of elements 0…118 (0 unused), for a practice series.
    QList<Tally> tallies(Source source) const;

    // The cell's background and symbol colour (0x00BBGGRR).
    static quint32 shareColour(double share);
    static constexpr quint32 NeverColour = 0x00C0C0C0;
    struct CellColours
    {
        quint32 background;
        quint32 text;
    };
    static CellColours colours(const Tally &t);
    // "Fe: 7×, správně 5× (71 %), naposledy 14. 12. 2026"; "Fe: nezkoušeno".
    static QString tip(const QString &symbol, const Tally &t, const QLocale &locale = QLocale());
    // "3 řádky nešlo přečíst" and its other counts.
    static QString damagedText(int n);

private:
    bool addLine(QByteArrayView line);

    std::array<Tally, MaxElement + 1> m_placement {};
    std::array<Tally, MaxElement + 1> m_truth {};
    int m_answers = 0;
    int m_damaged = 0;
    int m_pupils = 0;
    QStringList m_failed;
};
