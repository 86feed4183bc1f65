#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

// Zorvan-odpovedi.csv beside Zorvan.log: one line per answered question of either test, while
// the test log is on. UTF-8 with a byte-order mark and CR LF, fields split by semicolons and
// seconds with a decimal comma, the CSV dialect a Czech or Slovak spreadsheet opens in columns
// as it stands. The header and the words in the fields are data, the same in every interface
// language:
//
//   datum;čas;test;Z;značka;správně;kliknuto Z;kliknuto značka;název;značka správně;místo;sekundy
//   2026-12-14;10:05:31;umístění;26;Fe;0;25;Mn;;;;4,2
//   2026-12-14;10:07:02;hodina pravdy;17;Cl;0;17;Cl;1;0;1;12,8
//
//   test        umístění (the placement test), procvičování (its practice of weak elements),
//               hodina pravdy
//   správně     1 or 0: the answer as the test scored it
//   kliknuto    the cell clicked
//   název, značka správně, místo   1 or 0 in the hour of truth: which of its three parts were
//               right; empty in the placement test
//   sekundy     from the question shown to the answer, in tenths
//
// The file is only ever appended to, a line whole or not at all; clearing the test log empties
// it.
namespace AnswerRecord {

enum class Test { Placement, Practice, Truth };

struct Answer
{
    QDateTime when;
    Test test = Test::Placement;
    int asked = 0;
    QString askedSymbol;
    bool right = false;
    int clicked = 0;
    QString clickedSymbol;
    // The hour of truth's three parts; none in the placement test.
    std::optional<bool> nameRight, symbolRight, placeRight;
    qint64 milliseconds = 0; // from the question shown to the answer
};

QString fileName(); // "Zorvan-odpovedi.csv"
QString path(); // in the current directory, beside Zorvan.log

// The byte-order mark and the header line, with CR LF.
QByteArray header();
// The test's word in the file.
QByteArray testWord(Test test);
// One answer's line with CR LF.
QByteArray line(const Answer &answer);

// Appends one answer; a missing or empty file gets the header first, in the same write. False
// when it cannot be written; the file then ends where it ended.
bool append(const QString &path, const Answer &answer);
// Empties the file, when there is one; true when there is none.
bool clear(const QString &path);

} // namespace AnswerRecord
