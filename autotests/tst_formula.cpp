#include "catalogue/edition.h"
#include "catalogue/elements.h"
#include "modes/formula.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QMap>
#include <QRandomGenerator>
#include <QTest>
#include <cmath>

Q_DECLARE_METATYPE(Formula::Result)

namespace {

int elementOf(const QString &symbol, PrvkyData::Edition edition = PrvkyData::Edition::Classic109)
{
    for (int z = 1; z <= PrvkyData::elementCount(edition); ++z)
        if (PrvkyData::symbol(edition, z) == symbol)
            return z;
    return 0;
}

// Drives a formula the way the window does. Tokens, blank-separated:
//   Ca        a click on the cell (the window's click frame resets tmpKey first)
//   2 * ( ) [ ]   keypad keys
//   k2  k*    typed digit, typed "*"
//   BS  SP    Backspace, Space
//   CLR       the "C" button
struct Driver
{
    Formula f;
    bool tmpKey = false;
    // The table whose masses the clicks give, as the panel passes them from the catalogue.
    PrvkyData::Edition edition = PrvkyData::Edition::Classic109;

    Formula::Result run(const QString &script)
    {
        Formula::Result last = Formula::Result::Done;
        for (const QString &t : script.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            last = step(t);
        return last;
    }

    Formula::Result step(const QString &t)
    {
        static const QString keys = QStringLiteral("0123456789*()[]");
        if (t.size() == 1 && keys.contains(t))
            return f.keypad(int(keys.indexOf(t)), tmpKey);
        if (t == QLatin1String("k*"))
            return f.typeStar();
        if (t.size() == 2 && t.at(0) == QLatin1Char('k') && t.at(1).isDigit())
            return f.typeDigit(t.at(1).digitValue(), tmpKey);
        if (t == QLatin1String("BS"))
            return f.backspace(tmpKey);
        if (t == QLatin1String("SP"))
            return f.space(tmpKey);
        if (t == QLatin1String("CLR")) {
            f.clear();
            return Formula::Result::Done;
        }
        const int z = elementOf(t, edition);
        if (z == 0)
            qFatal("unknown token %s", qPrintable(t));
        tmpKey = false;
        return f.click(PrvkyData::symbol(edition, z), PrvkyData::row(edition, z).ar);
    }
};

// An independent reading of a written formula with the catalogue's masses:
//   formula := [number] part { "*" [number] part }      the number in front multiplies all
//   part    := { symbol [number] | "(" part ")" [number] | "[" part "]" [number] }
class Reader
{
public:
    explicit Reader(const QString &text)
        : s(text)
    { }

    double formula()
    {
        const double coefficient = number(1);
        double sum = part();
        while (peek() == QLatin1Char('*')) {
            ++i;
            const double count = number(1);
            sum += count * part();
        }
        if (i != s.size())
            qFatal("cannot read %s at %lld", qPrintable(s), qlonglong(i));
        return coefficient * sum;
    }

private:
    QChar peek() const { return i < s.size() ? s.at(i) : QChar(); }

    double number(double otherwise)
    {
        if (!peek().isDigit())
            return otherwise;
        double n = 0;
        while (peek().isDigit())
            n = n * 10 + s.at(i++).digitValue();
        return n;
    }

    double part()
    {
        double sum = 0;
        for (;;) {
            const QChar c = peek();
            if (c == QLatin1Char('(') || c == QLatin1Char('[')) {
                ++i;
                const double inner = part();
                const QChar close = c == QLatin1Char('(') ? QLatin1Char(')') : QLatin1Char(']');
                if (peek() != close)
                    qFatal("unbalanced %s", qPrintable(s));
                ++i;
                sum += inner * number(1);
            } else if (c.isUpper()) {
                QString symbol(s.at(i++));
                if (peek().isLower())
                    symbol += s.at(i++);
                const int z = elementOf(symbol);
                if (z == 0)
                    qFatal("no element %s", qPrintable(symbol));
                sum += PrvkyData::row(z).ar * number(1);
            } else {
                return sum;
            }
        }
    }

    QString s;
    qsizetype i = 0;
};

// The multiplier rule written out position by position, apart from the model's own loops: a
// closing bracket at j governs i < j unless an opening bracket of its kind stands between them.
struct Reference
{
    QString caption;
    double mass = 0;
    QList<qint64> koef;
};

Reference reference(const Formula &f, bool lastCountShown)
{
    Reference r;
    const int mr = f.mr();
    const auto text = [&](int i) { return f.position(i).mrZnak; };
    const auto count = [&](int i) { return f.position(i).mrPocet; };
    const bool hasCoefficient = mr >= 1 && text(1).isEmpty() && count(1) >= 0;
    const qint64 coefficient = hasCoefficient ? count(1) : 1;
    r.koef.append(1);
    for (int i = 1; i <= mr; ++i) {
        qint64 k = coefficient;
        for (int s = i; s >= 1; --s) {
            if (text(s) == QLatin1String("*")) {
                k *= count(s) >= 0 ? count(s) : 1;
                break;
            }
        }
        for (int j = i + 1; j <= mr; ++j) {
            const QString open = text(j) == QLatin1String(")") ? QStringLiteral("(")
                : text(j) == QLatin1String("]")                ? QStringLiteral("[")
                                                               : QString();
            if (open.isEmpty())
                continue;
            bool between = false;
            for (int m = i + 1; m < j; ++m)
                between = between || text(m) == open;
            if (!between)
                k *= count(j);
        }
        r.koef.append(k);
        if (f.position(i).mrAr > 0)
            r.mass += f.position(i).mrAr * double(count(i)) * double(k);
        r.caption += text(i);
        if (count(i) >= 0 && (count(i) != 1 || (lastCountShown && i == mr)))
            r.caption += QString::number(count(i));
    }
    return r;
}

const QLocale czech(QLocale::Czech, QLocale::CzechRepublic);

} // namespace

class TestFormula : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void edgeCases_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("mass"); // Czech locale
        QTest::addColumn<Formula::Result>("last");
        const auto done = Formula::Result::Done;

        QTest::newRow("water by clicks") << "H H O"
                                         << "H2O"
                                         << "18,015280" << done;
        QTest::newRow("water by keypad") << "H 2 O"
                                         << "H2O"
                                         << "18,015280" << done;
        QTest::newRow("calcium hydroxide") << "Ca ( O H ) 2"
                                           << "Ca(OH)2"
                                           << "74,092680" << done;
        QTest::newRow("hydrate") << "Cu S O 4 * 5 H 2 O"
                                 << "CuSO4*5H2O"
                                 << "249,685000" << done;
        QTest::newRow("coefficient") << "2 H 2 O"
                                     << "2H2O"
                                     << "36,030560" << done;
        QTest::newRow("coefficient 23") << "2 3 H 2 O"
                                        << "23H2O"
                                        << "414,351440" << done;
        QTest::newRow("coefficient of a hydrate") << "2 Cu S O 4 * 5 H 2 O"
                                                  << "2CuSO4*5H2O"
                                                  << "499,370000" << done;
        QTest::newRow("group times 23") << "( O H ) 2 3"
                                        << "(OH)23"
                                        << "391,168820" << done;
        QTest::newRow("group count dropped") << "( O H ) 2 3 BS"
                                             << "(OH)"
                                             << "17,007340" << done;
        QTest::newRow("square brackets over parentheses") << "[ Cr ( H 2 O ) 6 ] 2"
                                                          << "[Cr(H2O)6]2"
                                                          << "320,175560" << done;
        QTest::newRow("parentheses do not nest") << "( H ( O ) 2 N ) 3"
                                                 << "(H(O)2N)3"
                                                 << "139,024440" << done;
        QTest::newRow("closing with no opening") << "H O ] 2"
                                                 << "HO]2"
                                                 << "34,014680" << done;
        QTest::newRow("keypad 0 after an element") << "H 0"
                                                   << "H"
                                                   << "1,007940" << Formula::Result::Unchanged;
        QTest::newRow("keypad 1 0") << "H 1 0"
                                    << "H10"
                                    << "10,079400" << done;
        QTest::newRow("zero then five is five") << "H 0 5"
                                                << "H5"
                                                << "5,039700" << done;
        QTest::newRow("keypad 0 after two clicks appends") << "H H 0"
                                                           << "H20"
                                                           << "20,158800" << done;
        QTest::newRow("typed 0 after an element") << "H k0"
                                                  << "H0"
                                                  << "0,000000" << done;
        QTest::newRow("typed digits") << "O k1 k2"
                                      << "O12"
                                      << "191,992800" << done;
        QTest::newRow("equal masses, two elements") << "Cm Bk"
                                                    << "CmBk"
                                                    << "494,000000" << done;
        QTest::newRow("H12 Backspace") << "H 1 2 BS"
                                       << "H"
                                       << "1,007940" << done;
        QTest::newRow("H12 Backspace Backspace") << "H 1 2 BS BS"
                                                 << ""
                                                 << "0,000000" << done;
        QTest::newRow("coefficient survives Backspace") << "2 BS"
                                                        << "2"
                                                        << "0,000000" << done;
        QTest::newRow("typed digit on an empty formula") << "k5"
                                                         << ""
                                                         << "0,000000" << done;
        QTest::newRow("typed digits on an empty formula never grow too big") << "k1 k2 k3 k4 k5 k6"
                                                                             << ""
                                                                             << "0,000000" << done;
        QTest::newRow("keypad after typed digits on an empty formula") << "k1 k2 k3 k4 k5 2 H"
                                                                       << "2H"
                                                                       << "2,015880" << done;
        QTest::newRow("typed digit extends the coefficient") << "2 k3 H"
                                                             << "23H"
                                                             << "23,182620" << done;
        QTest::newRow("typed * keeps typing state") << "H k2 k* k5 O"
                                                    << "H2*5O"
                                                    << "82,012880" << done;
        QTest::newRow("* without count") << "H * O"
                                         << "H*O"
                                         << "17,007340" << done;
        QTest::newRow("one blank only") << "H SP SP O"
                                        << "H O"
                                        << "17,007340" << done;
        QTest::newRow("no count behind (") << "H ( 2"
                                           << "H("
                                           << "1,007940" << Formula::Result::NoCount;
        QTest::newRow("no count behind a blank") << "H SP k2"
                                                 << "H "
                                                 << "1,007940" << Formula::Result::NoCount;
        QTest::newRow("Backspace removes (") << "H ( BS"
                                             << "H"
                                             << "1,007940" << done;
        QTest::newRow("Backspace drops a whole * count") << "H * 1 2 O BS BS"
                                                         << "H*"
                                                         << "1,007940" << done;
        QTest::newRow("C") << "H 2 O CLR"
                           << ""
                           << "0,000000" << done;
    }

    void edgeCases()
    {
        QFETCH(QString, script);
        QFETCH(QString, caption);
        QFETCH(QString, mass);
        QFETCH(Formula::Result, last);
        Driver d;
        QCOMPARE(d.run(script), last);
        QCOMPARE(d.f.caption(), caption);
        QCOMPARE(d.f.massText(czech), mass);
    }

    void typedCountShowsAsTyped()
    {
        Driver d;
        d.run(QStringLiteral("H 1"));
        QCOMPARE(d.f.caption(), QStringLiteral("H1")); // the count being typed
        d.run(QStringLiteral("O"));
        QCOMPARE(d.f.caption(), QStringLiteral("HO"));
        QVERIFY(!d.tmpKey);
    }

    void squareBracketsHoldAtoms()
    {
        Driver d;
        d.run(QStringLiteral("[ Cr ( H 2 O ) 6 ] 2"));
        QMap<QString, qint64> atoms;
        for (int i = 1; i <= d.f.mr(); ++i) {
            const Formula::Position &p = d.f.position(i);
            if (p.mrAr > 0)
                atoms[p.mrZnak] += p.mrPocet * p.mrKoef;
        }
        const QMap<QString, qint64> expected {{"Cr", 2}, {"H", 24}, {"O", 12}};
        QCOMPARE(atoms, expected);
    }

    void localeOfTheMass()
    {
        Driver d;
        d.run(QStringLiteral("Ca ( O H ) 2"));
        QCOMPARE(d.f.massText(QLocale::c()), QStringLiteral("74.092680"));
        QCOMPARE(d.f.massText(czech), QStringLiteral("74,092680"));
        // Thousands are grouped as the locale groups them.
        Driver big;
        big.run(QStringLiteral("( Ca ) 1 0 0"));
        QCOMPARE(big.f.massText(czech),
            QLatin1Char('4') + czech.groupSeparator() + QStringLiteral("007,800000"));
        // The seventh decimal of fluorine is rounded, not cut.
        Driver fl;
        fl.run(QStringLiteral("F 3"));
        QCOMPARE(fl.f.massText(QLocale::c()), QStringLiteral("56.995210"));
    }

    // The 2021 edition's masses: the superheavy elements weigh their mass numbers, and masses
    // with nine decimals are summed exactly before the sum is rounded to six.
    void editionMasses_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("mass");
        const int c = int(PrvkyData::Edition::Classic109);
        const int n = int(PrvkyData::Edition::Iupac2024);
        QTest::newRow("Og") << n << "Og"
                            << "294.000000";
        QTest::newRow("OgF4") << n << "Og F 4"
                              << "369.993613";
        QTest::newRow("Ts and Cn") << n << "Ts Cn"
                                   << "579.000000";
        QTest::newRow("NaF, 2021") << n << "Na F"
                                   << "41.988172";
        QTest::newRow("(NaF)1000, 2021") << n << "( Na F ) 1 0 0 0"
                                         << "41988.172442";
        QTest::newRow("P4, 2021") << n << "P 4"
                                  << "123.895048";
        QTest::newRow("H2O, 2021") << n << "H 2 O"
                                   << "18.015000";
        QTest::newRow("H2O, classic") << c << "H 2 O"
                                      << "18.015280";
        QTest::newRow("F3, classic") << c << "F 3"
                                     << "56.995210";
    }

    void editionMasses()
    {
        QFETCH(int, edition);
        QFETCH(QString, script);
        Driver d;
        d.edition = PrvkyData::Edition(edition);
        QCOMPARE(d.run(script), Formula::Result::Done);
        QTEST(d.f.massText(QLocale::c()), "mass");
    }

    void twentiethPosition()
    {
        Driver d;
        // A coefficient, then H and O by turns: 20 positions in all.
        d.run(QStringLiteral("2"));
        for (int i = 0; i < 19; ++i)
            d.run(i % 2 ? QStringLiteral("O") : QStringLiteral("H"));
        QCOMPARE(d.f.mr(), Formula::MaxPositions);
        QCOMPARE(d.f.position(20).mrKoef, 2); // the coefficient reaches the last position
        const QString full = d.f.caption();
        for (const char *t : {"N", "*", "(", ")", "[", "]", "SP", "k*"})
            QCOMPARE(d.run(QString::fromLatin1(t)), Formula::Result::TooLong);
        QCOMPARE(d.f.mr(), Formula::MaxPositions);
        QCOMPARE(d.f.caption(), full);
        // Digits lengthen nothing and still count the last position.
        QCOMPARE(d.run(QStringLiteral("3")), Formula::Result::Done);
        QCOMPARE(d.f.position(20).mrPocet, 3);

        // A "*" count reaches position 20 as well.
        Driver s;
        s.run(QStringLiteral("H * 4"));
        for (int i = 0; i < 18; ++i)
            s.run(i % 2 ? QStringLiteral("O") : QStringLiteral("H"));
        QCOMPARE(s.f.mr(), 20);
        QCOMPARE(s.f.position(20).mrKoef, 4);
    }

    void boundsHold_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("caption"); // what is left after the refusal

        QTest::newRow("a fifth digit") << "H 9 9 9 9 9"
                                       << "H9999";
        QTest::newRow("a fifth typed digit") << "H k1 k2 k3 k4 k5"
                                             << "H1234";
        QTest::newRow("a fifth digit of the coefficient") << "9 9 9 9 9"
                                                          << "9999";
        // 9999 · 9999 · 9 is below 10^9, 9999 · 9999 · 99 is not.
        QTest::newRow("multiplier over 10^9") << "H ) 9 9 9 9 ) 9 9 9 9 ) 9 9 9 9"
                                              << "H)9999)9999)9";
        QTest::newRow("unweighed positions too") << "H k0 ) 9 9 9 9 ) 9 9 9 9 ) 9 9"
                                                 << "H0)9999)9999)9";
        // 266 · 9999 · 375 is below 10^9, · 376 is not.
        QTest::newRow("Mr below 10^9") << "Mt 9 9 9 9 ) 3 7 5 9"
                                       << "Mt9999)375";
        QTest::newRow("Mr reaching 10^9") << "Mt 9 9 9 9 ) 3 7 6"
                                          << "Mt9999)37";
        // O would weigh 9999 · 9999 · 16; the bracket may not take "*" past 10^9.
        QTest::newRow("coefficient and *") << "9 9 9 9 H * 9 9 9 9 O ) 9 9"
                                           << "9999H*9999)9";
    }

    void boundsHold()
    {
        QFETCH(QString, script);
        QFETCH(QString, caption);
        Driver d;
        d.run(script);
        QCOMPARE(d.f.caption(), caption);
        QVERIFY(std::isfinite(d.f.mass()));
        QVERIFY(d.f.mass() >= 0 && d.f.mass() < 1e9);
        for (int i = 0; i <= d.f.mr(); ++i)
            QVERIFY(d.f.position(i).mrKoef <= Formula::MaxFactor);
    }

    void clickCountBound()
    {
        Driver d;
        d.run(QStringLiteral("H 9 9 9 8 H"));
        QCOMPARE(d.f.caption(), QStringLiteral("H9999"));
        QCOMPARE(d.run(QStringLiteral("H")), Formula::Result::TooBig);
        QCOMPARE(d.f.caption(), QStringLiteral("H9999"));
    }

    // Formulas written by clicks and keys weigh what the written formula weighs.
    void differential_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("caption");
        QTest::newRow("K4[Fe(CN)6]*3H2O") << "K 4 [ Fe ( C N ) 6 ] * 3 H 2 O"
                                          << "K4[Fe(CN)6]*3H2O";
        QTest::newRow("(NH4)2SO4") << "( N H k4 ) 2 S O 4"
                                   << "(NH4)2SO4";
        QTest::newRow("Al2(SO4)3*18H2O") << "Al Al ( S O 4 ) 3 k* 1 k8 H H O"
                                         << "Al2(SO4)3*18H2O";
        QTest::newRow("Ca3(PO4)2") << "Ca Ca Ca ( P O k4 ) k2"
                                   << "Ca3(PO4)2";
        QTest::newRow("[Cu(NH3)4]SO4") << "[ Cu ( N H 3 ) 4 ] S O 4"
                                       << "[Cu(NH3)4]SO4";
        QTest::newRow("3Ca(OH)2") << "3 Ca ( O H ) 2"
                                  << "3Ca(OH)2";
        QTest::newRow("2CuSO4*5H2O") << "2 Cu S O 4 * 5 H 2 O"
                                     << "2CuSO4*5H2O";
        QTest::newRow("Fe4[Fe(CN)6]3") << "Fe 4 [ Fe ( C N ) 6 ] 3"
                                       << "Fe4[Fe(CN)6]3";
        QTest::newRow("(C2H4)1000") << "( C 2 H 4 ) 1 0 0 0"
                                    << "(C2H4)1000";
        QTest::newRow("KAl(SO4)2*12H2O") << "K Al ( S O 4 ) 2 * 1 2 H 2 O"
                                         << "KAl(SO4)2*12H2O";
        QTest::newRow("[Co(NH3)5Cl]Cl2") << "[ Co ( N H 3 ) 5 Cl ] Cl 2"
                                         << "[Co(NH3)5Cl]Cl2";
        QTest::newRow("UF6") << "U F 6"
                             << "UF6";
    }

    void differential()
    {
        QFETCH(QString, script);
        QFETCH(QString, caption);
        Driver d;
        QCOMPARE(d.run(script), Formula::Result::Done);
        if (d.tmpKey) // a count still being typed shows even when it is 1
            QVERIFY(d.f.caption().startsWith(caption));
        else
            QCOMPARE(d.f.caption(), caption);
        const double expected = Reader(caption).formula();
        QVERIFY2(std::abs(d.f.mass() - expected) < 1e-9 * std::max(1.0, expected),
            qPrintable(
                QStringLiteral("%1 vs %2").arg(d.f.mass(), 0, 'f', 9).arg(expected, 0, 'f', 9)));
        QCOMPARE(d.f.massText(QLocale::c()), QLocale::c().toString(expected, 'f', 6));
    }

    // Random key sequences: never past 20 positions, and the caption, the multipliers and Mr
    // always those of the positions.
    void randomSequences()
    {
        QRandomGenerator rng(20261213);
        static const char *const keys[] = {"0", "1", "2", "3", "9", "*", "(", ")", "[", "]", "k0",
            "k1", "k7", "k*", "BS", "SP", "BS", "CLR"};
        const int keyCount = int(std::size(keys));
        // A few elements often, so that repeated clicks add to counts.
        const int favourites[] = {1, 6, 8, 16, 26, 109};
        qint64 steps = 0;
        bool shown = false; // the last count shows as typed
        int full = 0, refused = 0;
        QElapsedTimer timer;
        timer.start();
        for (int run = 0; run < 4000; ++run) {
            Driver d;
            shown = false;
            const int length = 5 + int(rng.bounded(60));
            for (int s = 0; s < length; ++s, ++steps) {
                QString token;
                const int pick = int(rng.bounded(keyCount + 8));
                if (pick < keyCount)
                    token = QString::fromLatin1(keys[pick]);
                else if (pick < keyCount + 5)
                    token = PrvkyData::symbol(favourites[rng.bounded(int(std::size(favourites)))]);
                else
                    token = PrvkyData::symbol(1 + int(rng.bounded(PrvkyData::ElementCount)));
                if (token == QLatin1String("CLR") && rng.bounded(4) != 0)
                    continue; // "C" now and then only, so that formulas fill up
                const Formula::Result r = d.step(token);
                QVERIFY(d.f.mr() >= 0 && d.f.mr() <= Formula::MaxPositions);
                full += d.f.mr() == Formula::MaxPositions;
                refused += r == Formula::Result::TooLong || r == Formula::Result::TooBig;
                // The typed count shows while digits are being typed.
                const bool digit = (token.size() == 1 && token.at(0).isDigit())
                    || (token.size() == 2 && token.at(1).isDigit());
                if (r == Formula::Result::Done)
                    shown = digit;
                const Reference ref = reference(d.f, shown);
                QCOMPARE(d.f.caption(), ref.caption);
                QVERIFY(std::isfinite(d.f.mass()));
                QVERIFY(d.f.mass() >= 0 && d.f.mass() < 1e9);
                QVERIFY2(std::abs(d.f.mass() - ref.mass) <= 1e-6 * std::max(1.0, ref.mass),
                    qPrintable(d.f.caption()));
                for (int i = 1; i <= d.f.mr(); ++i)
                    QCOMPARE(d.f.position(i).mrKoef, ref.koef.at(i));
            }
        }
        const double perStep = double(timer.nsecsElapsed()) / 1000.0 / double(steps);
        qInfo("%lld random steps (%d at 20 positions, %d refused), %.2f µs per step with its "
              "checks",
            steps, full, refused, perStep);
        QVERIFY(full > 1000 && refused > 100); // the sequences do reach the limits
    }

    void benchmarkKeypadDigit()
    {
        Driver d;
        d.run(QStringLiteral("K 4 [ Fe ( C N ) 6 ] * 3 H 2 O"));
        QBENCHMARK
        {
            d.f.keypad(3, d.tmpKey);
            d.f.backspace(d.tmpKey);
        }
    }
};

QTEST_GUILESS_MAIN(TestFormula)
#include "tst_formula.moc"
