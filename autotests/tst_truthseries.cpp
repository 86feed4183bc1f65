#include "catalogue/elements.h"
#include "catalogue/nationalnames.h"
#include "quizzes/truthseries.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTest>
#include <cmath>

Q_DECLARE_METATYPE(TruthSeries::ErrKind)

namespace {

using Cell = TruthSeries::Cell;
using Focus = TruthSeries::Focus;
using NationalNames::Language;

const QLocale czech(QLocale::Czech, QLocale::CzechRepublic);

// The name and symbol a pupil who knows the answer types, and the mass CT_Ar shows.
TruthSeries::Asked asked(int z, Language language = Language::Czech)
{
    return {NationalNames::name(z, language), PrvkyData::symbol(z), QStringLiteral("(mass)")};
}

TruthSeries::Typed knows(int z)
{
    return {PrvkyData::czechName(z).toLower(), PrvkyData::symbol(z)};
}

// A series with T drawn from a constant source: Int(84 × r) = z.
TruthSeries askedFor(int z)
{
    TruthSeries s;
    s.start(false, false);
    s.draw(0, [z] { return (z + 0.5) / 84; });
    return s;
}

// Answers element T right, or wrong on the right cell with a wrong name.
TruthSeries::Answer play(TruthSeries &s, bool right)
{
    const int t = s.T;
    return s.answer(t,
        right ? knows(t) : TruthSeries::Typed {QStringLiteral("xxx"), QStringLiteral("Xx")},
        asked(t));
}

} // namespace

class TestTruthSeries : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QLocale::setDefault(czech); }

    // Many series with a scripted source, as the panel plays them: each draw follows an
    // answer, and the series starts again after a win or a loss. The next draw after the end
    // still sees the finished series, as the panel's does.
    void drawsOverManySeries_data()
    {
        QTest::addColumn<bool>("lanthanoids");
        QTest::newRow("without the lanthanoids") << false;
        QTest::newRow("with the lanthanoids") << true;
    }
    void drawsOverManySeries()
    {
        QFETCH(bool, lanthanoids);
        QRandomGenerator r(1213);
        const auto random = [&r] { return r.generateDouble(); };
        TruthSeries s;
        int previous = 0;
        QSet<int> everAsked;
        for (int series = 0; series < 400; ++series) {
            s.start(lanthanoids, false);
            QSet<int> inSeries;
            while (!s.over()) {
                const int t = s.draw(previous, random);
                QVERIFY2(TruthSeries::askable(t), qPrintable(QString::number(t)));
                QVERIFY(t != 43 && t != 61);
                QVERIFY2(std::abs(t - previous) >= 4,
                    qPrintable(QStringLiteral("%1 after %2").arg(t).arg(previous)));
                QVERIFY2(!inSeries.contains(t), qPrintable(QStringLiteral("%1 twice").arg(t)));
                QVERIFY(lanthanoids || t < 58 || t > 71);
                inSeries << t;
                everAsked << t;
                previous = t;
                play(s, r.bounded(3) != 0);
            }
            QCOMPARE(s.answers(), s.won() ? s.spatne + 7 : s.dobre + 2);
        }
        // Every askable element comes up in the end.
        QCOMPARE(everAsked.size(), lanthanoids ? 71 : 58);
    }

    // A source that gives one number for ever (a broken generator) must not hang the window:
    // the draw still keeps every rule.
    void stuckSourceStillDrawsByTheRules()
    {
        TruthSeries s;
        s.start(false, false);
        int previous = 42;
        QSet<int> inSeries;
        for (int k = 0; k < 8; ++k) {
            const int t = s.draw(previous, [] { return 0.5; }); // Int(84 × 0.5) = 42
            QVERIFY(TruthSeries::askable(t));
            QVERIFY(std::abs(t - previous) >= 4);
            QVERIFY(!inSeries.contains(t));
            inSeries << t;
            previous = t;
            s.answer(t + 1, knows(t), asked(t)); // wrong cell: asked, wrong
            s.spatne = 0; // keep the series going
        }
        // Numbers outside [0, 1) never leave 11…83.
        for (const double bad : {-1.0, 1.0, 7.5, std::nan("")}) {
            TruthSeries t;
            t.start(false, false);
            QVERIFY(TruthSeries::askable(t.draw(0, [bad] { return bad; })));
        }
    }

    void firstDrawAvoidsTheElementLeftBehind()
    {
        // The placement test left gold (79) behind: 76…82 are too close.
        for (int z = 76; z <= 82; ++z) {
            TruthSeries s;
            s.start(false, false);
            double r = (z + 0.5) / 84;
            const int t = s.draw(79, [&r] {
                const double now = r;
                r = 30.5 / 84; // then zinc (30)
                return now;
            });
            QCOMPARE(t, 30);
        }
    }

    void symbolCase_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("onFocusLoss");
        QTest::addColumn<QString>("beforeAnswer");
        QTest::newRow("c") << "c"
                           << "C"
                           << "C";
        QTest::newRow("CL") << "CL"
                            << "Cl"
                            << "Cl";
        QTest::newRow("cL") << "cL"
                            << "Cl"
                            << "Cl";
        QTest::newRow("three letters stay on focus loss") << "cLx"
                                                          << "cLx"
                                                          << "Clx";
        QTest::newRow("empty") << ""
                               << ""
                               << "";
        QTest::newRow("Czech letters") << "čŘ"
                                       << "Čř"
                                       << "Čř";
    }
    void symbolCase()
    {
        QFETCH(QString, typed);
        QFETCH(QString, onFocusLoss);
        QFETCH(QString, beforeAnswer);
        QCOMPARE(TruthSeries::symbolCase(typed), onFocusLoss);
        QCOMPARE(TruthSeries::normalisedSymbol(typed), beforeAnswer);
    }

    void inputChecks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("focus");
        QTest::addColumn<QString>("symbolAfter");
        const int name = int(Focus::Name), symbol = int(Focus::Symbol);
        QTest::newRow("nothing typed") << ""
                                       << ""
                                       << "  musíte zadat název prvku" << name << "";
        QTest::newRow("two-letter name, right symbol")
            << "ch"
            << "Cl"
            << "  nejkratší název má 3 písmena" << name << "Cl";
        QTest::newRow("blanks count") << "  a"
                                      << ""
                                      << "  musíte zadat značku" << symbol << "";
        QTest::newRow("no symbol") << "chlor"
                                   << ""
                                   << "  musíte zadat značku" << symbol << "";
        QTest::newRow("three letters cut") << "chlor"
                                           << "Clx"
                                           << "  značka má nejvýše 2 písmena" << symbol << "Cl";
        QTest::newRow("name checked first") << "ab"
                                            << "Clx"
                                            << "  nejkratší název má 3 písmena" << name << "Clx";
        QTest::newRow("all well") << "chl"
                                  << "Cl"
                                  << "" << -1 << "Cl";
    }
    void inputChecks()
    {
        QFETCH(QString, name);
        QFETCH(QString, symbol);
        QFETCH(QString, message);
        QFETCH(int, focus);
        QFETCH(QString, symbolAfter);
        const auto error = TruthSeries::checkInput(name, symbol);
        QCOMPARE(symbol, symbolAfter);
        QCOMPARE(bool(error), !message.isEmpty());
        if (error) {
            QCOMPARE(error->message, message);
            QCOMPARE(int(error->focus), focus);
        }
        QCOMPARE(TruthSeries::errorCaption(QStringLiteral("  x")), QStringLiteral("\r\n  x\r\n"));
    }

    void names_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("z");
        QTest::addColumn<bool>("slovak");
        QTest::addColumn<bool>("matches");
        QTest::newRow("chlór as chlor") << "chlór" << 17 << false << true;
        QTest::newRow("capitals and blanks") << "  CHLOR " << 17 << false << true;
        QTest::newRow("a capital Ó stays") << "CHLÓR" << 17 << false << false;
        QTest::newRow("Czech letters by the locale") << "ŽELEZO" << 26 << false << true;
        QTest::newRow("a letter short") << "chlo" << 17 << false << false;
        QTest::newRow("Slovak chlór") << "chlór" << 17 << true << true;
        QTest::newRow("Slovak, typed without the accent") << "chlor" << 17 << true << true;
        QTest::newRow("Slovak sodík") << "sodík" << 11 << true << true;
    }
    void names()
    {
        QFETCH(QString, typed);
        QFETCH(int, z);
        QFETCH(bool, slovak);
        QFETCH(bool, matches);
        const QString name = NationalNames::name(z, slovak ? Language::Slovak : Language::Czech);
        QCOMPARE(TruthSeries::nameMatches(typed, name), matches);
    }

    void symbols()
    {
        QVERIFY(TruthSeries::symbolMatches(QStringLiteral("Cl"), QStringLiteral("Cl")));
        QVERIFY(TruthSeries::symbolMatches(QStringLiteral(" CL"), QStringLiteral("Cl")));
        QVERIFY(!TruthSeries::symbolMatches(QStringLiteral("C"), QStringLiteral("Cl")));
    }

    // The chlorine example: the name matches (its ó counts as o), the symbol does not.
    void chlorineExplanation()
    {
        TruthSeries s = askedFor(17);
        QCOMPARE(s.T, 17);
        const TruthSeries::Answer a = s.answer(17, {QStringLiteral("chlór"), QStringLiteral("Cx")},
            {NationalNames::name(17, Language::Czech), QStringLiteral("Cl"),
                QStringLiteral("35,453")});
        QVERIFY(!a.right && !a.impossible && !a.inputError);
        QCOMPARE(
            a.explanation, QStringLiteral(" Ar 35,453   [chlor - Cl]\r\n  nesprávně:   Cx\r\n"));
        QCOMPARE(s.cell(17), Cell::Wrong);
        QCOMPARE(s.spatne, 1);
    }

    void explanation_data()
    {
        QTest::addColumn<bool>("nameRight");
        QTest::addColumn<bool>("symbolRight");
        QTest::addColumn<QString>("text");
        QTest::newRow("only the place") << true << true << "";
        QTest::newRow("the name, kept as typed but in small letters")
            << false << true << " Ar 35,453   [chlor - Cl]\r\n  nesprávně:    CHLÓRR \r\n";
        QTest::newRow("name and symbol")
            << false << false << " Ar 35,453   [chlor - Cl]\r\n  nesprávně:    CHLÓRR  - Cx\r\n";
    }
    void explanation()
    {
        QFETCH(bool, nameRight);
        QFETCH(bool, symbolRight);
        QFETCH(QString, text);
        text.replace(QStringLiteral("CHLÓRR"), QStringLiteral("chlórr"));
        QCOMPARE(TruthSeries::explanation(nameRight, symbolRight, QStringLiteral(" CHLÓRR "),
                     QStringLiteral("Cx"), QStringLiteral("35,453"),
                     NationalNames::name(17, Language::Czech), QStringLiteral("Cl")),
            text);
    }

    void errBackground_data()
    {
        using Kind = TruthSeries::ErrKind;
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<quint32>("colour");
        const quint32 window = 0x00FFC0C0;
        QTest::newRow("empty: the window's") << Kind::Message << "" << window;
        QTest::newRow("instructions: light yellow")
            << Kind::Instructions << TruthSeries::instructions() << 0x0080FFFFu;
        // The colour follows what is shown, not its wording: a translated text keeps it.
        QTest::newRow("instructions in other words: light yellow")
            << Kind::Instructions << "Enter the name and the symbol" << 0x0080FFFFu;
        QTest::newRow("a message worded like the instructions: light red")
            << Kind::Message << " pro uvedenou Ar" << 0x00AAAAFFu;
        QTest::newRow("a message: light red") << Kind::Message << "\r\n  musíte zadat značku\r\n"
                                              << 0x00AAAAFFu;
        QTest::newRow("an explanation: light red") << Kind::Message << " Ar 1   [x - X]\r\n"
                                                   << 0x00AAAAFFu;
    }
    void errBackground()
    {
        QFETCH(TruthSeries::ErrKind, kind);
        QFETCH(QString, caption);
        QFETCH(quint32, colour);
        QCOMPARE(TruthSeries::errBackground(kind, caption, 0x00FFC0C0), colour);
    }

    void answers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<int>("cell");
        QTest::addColumn<bool>("scored");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("symbolBox");
        QTest::addColumn<QString>("explanation");
        // Chlorine asked.
        QTest::newRow("CL taken as Cl") << "Chlor"
                                        << "CL" << 17 << true << true << "Cl"
                                        << "";
        QTest::newRow("three letters cut, not scored") << "chlor"
                                                       << "cla" << 17 << false << false << "Cl"
                                                       << "";
        QTest::newRow("two-letter name, right symbol, not scored")
            << "ch"
            << "Cl" << 17 << false << false << "Cl"
            << "";
        QTest::newRow("right name and symbol, wrong cell") << "chlor"
                                                           << "Cl" << 35 << true << false << "Cl"
                                                           << "";
        QTest::newRow("wrong name, right cell") << "chrom"
                                                << "cl" << 17 << true << false << "Cl"
                                                << " Ar (mass)   [chlor - Cl]\r\n"
                                                   "  nesprávně:   chrom\r\n";
    }
    void answers()
    {
        QFETCH(QString, name);
        QFETCH(QString, symbol);
        QFETCH(int, cell);
        QFETCH(bool, scored);
        QFETCH(bool, right);
        QFETCH(QString, symbolBox);
        QFETCH(QString, explanation);
        TruthSeries s = askedFor(17);
        const TruthSeries::Answer a = s.answer(cell, {name, symbol}, asked(17));
        QCOMPARE(a.symbolBox, symbolBox);
        QCOMPARE(!a.inputError, scored);
        QCOMPARE(a.right, right);
        QCOMPARE(a.explanation, explanation);
        QCOMPARE(a.asked, 17);
        QCOMPARE(s.answers(), scored ? 1 : 0);
        QCOMPARE(s.cell(17), !scored ? Cell::Free : right ? Cell::Right : Cell::Wrong);
        QCOMPARE(s.cell(cell == 17 ? 0 : cell), Cell::Free); // the clicked cell keeps its state
    }

    void impossibleClicks()
    {
        TruthSeries s = askedFor(17);
        play(s, true);
        s.draw(17, [] { return 30.5 / 84; }); // zinc
        // Chlorine was asked already, cerium is left out: both impossible, both wrong.
        QVERIFY(s.answer(17, knows(30), asked(30)).impossible);
        s.spatne = 0;
        s.draw(30, [] { return 20.5 / 84; }); // calcium
        const TruthSeries::Answer a = s.answer(58, knows(20), asked(20));
        QVERIFY(a.impossible && !a.right);
        QVERIFY(!s.answer(21, knows(20), asked(20)).impossible);
    }

    void endOfSeries_data()
    {
        QTest::addColumn<QString>("answers"); // r right, w wrong
        QTest::addColumn<bool>("won");
        QTest::newRow("the 7th right after one wrong") << "rrwrrrrr" << true;
        QTest::newRow("the 2nd wrong after six right") << "rrrrrrww" << false;
        QTest::newRow("two wrong at once") << "ww" << false;
    }
    void endOfSeries()
    {
        QFETCH(QString, answers);
        QFETCH(bool, won);
        TruthSeries s;
        s.start(false, false);
        QRandomGenerator r(7);
        for (const QChar c : answers) {
            QVERIFY(!s.over());
            s.draw(s.T, [&r] { return r.generateDouble(); });
            QVERIFY(!play(s, c == QLatin1Char('r')).ignored);
        }
        QVERIFY(s.over());
        QCOMPARE(s.won(), won);
        QCOMPARE(s.lost(), !won);
        // Later clicks change nothing.
        const int before = s.answers();
        s.draw(s.T, [&r] { return r.generateDouble(); });
        QVERIFY(play(s, true).ignored);
        QVERIFY(play(s, false).ignored);
        QCOMPARE(s.answers(), before);
        QVERIFY(!s.asked(s.T));
        // A new series starts clean.
        s.start(false, false);
        QVERIFY(!s.over());
        QCOMPARE(s.answers(), 0);
        for (int z = 1; z <= 109; ++z)
            QVERIFY(!s.asked(z));
    }

    // The late group runs to the table's last cell; a click on a left-out Og is impossible.
    // Elements past bismuth are never asked in either table.
    void lateGroupRunsToTheTablesEnd_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<int>("z");
        QTest::addColumn<bool>("leftOut");
        const int c = int(PrvkyData::Edition::Classic109);
        const int n = int(PrvkyData::Edition::Iupac2024);
        QTest::newRow("classic, Mt") << c << 109 << true;
        QTest::newRow("classic, no Ds") << c << 110 << false;
        QTest::newRow("118, Mt") << n << 109 << true;
        QTest::newRow("118, Ds") << n << 110 << true;
        QTest::newRow("118, Ts") << n << 117 << true;
        QTest::newRow("118, Og") << n << 118 << true;
        QTest::newRow("118, Ac") << n << 89 << false;
    }

    void lateGroupRunsToTheTablesEnd()
    {
        QFETCH(int, edition);
        QFETCH(int, z);
        QFETCH(bool, leftOut);
        TruthSeries s;
        s.setEdition(PrvkyData::Edition(edition));
        s.start(false, false);
        QCOMPARE(s.cell(z) == Cell::LeftOut, leftOut);
        s.includeGroups(false, true);
        QCOMPARE(s.cell(z), Cell::Free);
        s.includeGroups(false, false);
        s.draw(0, [] { return 0.999999; }); // Int(84 × r) = 83, bismuth
        QCOMPARE(s.T, 83);
        const TruthSeries::Answer a = s.answer(z, knows(83), asked(83));
        QVERIFY(!a.right);
        QCOMPARE(a.impossible, leftOut);
    }

    void groupsFollowTheBoxes()
    {
        TruthSeries s;
        s.start(true, false);
        QCOMPARE(s.cell(58), Cell::Free);
        QCOMPARE(s.cell(90), Cell::LeftOut);
        s.draw(0, [] { return 60.5 / 84; }); // neodymium
        play(s, true);
        s.includeGroups(false, true);
        QCOMPARE(s.cell(60), Cell::Right); // an answered cell keeps its state
        QCOMPARE(s.cell(58), Cell::LeftOut);
        QCOMPARE(s.cell(109), Cell::Free);
        s.leave();
        QCOMPARE(s.T, 0);
        for (int z = 1; z <= 109; ++z)
            QCOMPARE(s.cell(z), Cell::Free);
    }
};

QTEST_GUILESS_MAIN(TestTruthSeries)
#include "tst_truthseries.moc"
