// The data sheet's data: bodr's table against the installed elements.xml, the corrections and
// densities, the rules that read them, and the sheet's text.
#include "catalogue/bodrtable.h"
#include "catalogue/edition.h"
#include "catalogue/elementsheet.h"
#include "modes/propertyclasses.h"
#include "sheet/sheettext.h"

#include <QFile>
#include <QHash>
#include <QLocale>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

using namespace ElementSheet;

namespace {

const QString BodrFile = QStringLiteral("/usr/share/bodr/elements.xml");

// bodr's values of the fields, by proton number, as the file writes them.
QHash<int, QHash<QString, QString>> readBodr()
{
    QHash<int, QHash<QString, QString>> atoms;
    QFile f(BodrFile);
    if (!f.open(QIODevice::ReadOnly))
        return atoms;
    QXmlStreamReader xml(&f);
    QHash<QString, QString> atom;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("atom")) {
            atom.clear();
        } else if (xml.isStartElement()
            && xml.attributes().hasAttribute(QLatin1String("dictRef"))) {
            const QString key = xml.attributes().value(QLatin1String("dictRef")).toString();
            atom[key] = xml.name() == QLatin1String("label")
                ? xml.attributes().value(QLatin1String("value")).toString()
                : xml.readElementText().trimmed();
        } else if (xml.isEndElement() && xml.name() == QLatin1String("atom")) {
            atoms[atom.value(QStringLiteral("bo:atomicNumber")).toInt()] = atom;
        }
    }
    return xml.hasError() ? QHash<int, QHash<QString, QString>>() : atoms;
}

const char *const bodrKeys[FieldCount]
    = {"bo:symbol", "bo:meltingpoint", "bo:boilingpoint", "bo:ionization", "bo:electronAffinity",
        "bo:radiusCovalent", "bo:radiusVDW", "bo:electronegativityPauling", "bo:periodTableBlock",
        "bo:discoveryDate", "bo:discoveryCountry", "bo:discoverers"};

QString line(const SheetText::Sheet &sheet, const QString &caption)
{
    for (const SheetText::Line &l : sheet.lines)
        if (l.caption == caption)
            return l.value;
    return QStringLiteral("(no line %1)").arg(caption);
}

QSet<int> classMembers(PrvkyData::Edition edition, int legend)
{
    const QList<int> &m = PropertyClasses::members(edition, legend);
    return QSet<int>(m.begin(), m.end());
}

} // namespace

class TestElementSheet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic)); }

    // Every value of bodrtable.cpp is the installed bodr's, text for text; every correction
    // cites a source and changes what bodr says (one that no longer does is stale).
    void tableIsBodrs()
    {
        const auto bodr = readBodr();
        if (bodr.isEmpty())
            QFAIL(qPrintable(BodrFile
                + QStringLiteral(" is missing or damaged: scripts/setup "
                                 "installs the package bodr")));
        for (int z = 1; z <= ElementCount; ++z) {
            for (int f = 0; f < FieldCount; ++f) {
                const QString key = QString::fromLatin1(bodrKeys[f]);
                const char *ours = bodrText(z, Field(f));
                const QString where = QStringLiteral("element %1, %2").arg(z).arg(key);
                QVERIFY2(bodr[z].contains(key) == (ours != nullptr), qPrintable(where));
                if (ours)
                    QVERIFY2(bodr[z][key] == QString::fromUtf8(ours), qPrintable(where));
            }
        }
        for (int i = 0; i < correctionCount(); ++i) {
            const Correction &c = correctionAt(i);
            const QString where = QStringLiteral("correction of element %1").arg(c.z);
            QVERIFY2(c.source && qstrlen(c.source) > 10, qPrintable(where));
            QVERIFY2(qstrcmp(c.text, bodrText(c.z, c.field)) != 0, qPrintable(where));
            QCOMPARE(text(c.z, c.field), c.text);
        }
    }

    // What every element has, with no 0 for "unknown", melting below boiling, densities with
    // the condition of their state, and a source for each density.
    void invariants()
    {
        for (int z = 1; z <= ElementCount; ++z) {
            const Sheet s = sheet(z);
            const QByteArray where = "element " + QByteArray::number(z);
            QVERIFY2(QStringList({"s", "p", "d", "f"}).contains(s.block), where);
            QVERIFY2(s.antiquity || s.discoveryYear, where);
            QVERIFY2(
                !s.discoveryYear || (*s.discoveryYear > 1600 && *s.discoveryYear < 2025), where);
            for (const auto &q : {s.meltingK, s.boilingK, s.ionisationEv, s.affinityEv,
                     s.covalentPm, s.vanDerWaalsPm, s.pauling})
                QVERIFY2(!q || q->value > 0, where);
            QVERIFY2(!(s.affinityEv && s.noStableAnion), where);
            if (s.meltingK && s.boilingK)
                QVERIFY2(s.meltingK->value < s.boilingK->value, where);
            QVERIFY2(!s.density || s.density->value.value > 0, where);
            QVERIFY2(!s.density || s.density->gas == (s.state == State::Gas), where);
            QVERIFY2(bool(s.density) == (densitySource(z) != nullptr), where);
            // Measured in bulk up to einsteinium (bar helium's melting point, astatine's and
            // francium's densities); nothing heavier was ever weighed.
            QVERIFY2(bool(s.meltingK) == (z < 100 && z != 2), where);
            QVERIFY2(bool(s.density) == (z < 100 && z != 85 && z != 87), where);
            QVERIFY2(s.ionisationEv || z > 103, where);
            QVERIFY2((s.category == Category::Unknown) == (z >= 109), where);
            QVERIFY2((s.state == State::Unknown) == (z >= 100), where);
        }
    }

    // The states at 20 °C are the properties view's: 11 gases, 2 liquids, and in the table of
    // 118 the unknown states of Fm…Og.
    void statesAgreeWithThePropertiesView()
    {
        QSet<int> gases, liquids, unknown;
        for (int z = 1; z <= ElementCount; ++z) {
            const State s = sheet(z).state;
            (s == State::Gas ? gases : s == State::Liquid ? liquids : unknown) << z;
            if (s == State::Solid)
                unknown.remove(z);
        }
        QCOMPARE(gases.size(), 11);
        QCOMPARE(liquids.size(), 2);
        const auto classic = PrvkyData::Edition::Classic109;
        const auto full = PrvkyData::Edition::Iupac2024;
        QCOMPARE(gases, classMembers(classic, 0));
        QCOMPARE(liquids, classMembers(classic, PropertyClasses::LiquidLegend));
        QCOMPARE(gases, classMembers(full, 0));
        QCOMPARE(unknown, classMembers(full, PropertyClasses::UnknownStateLegend));
    }

    // Values a reader can look up in the sources cited, as the sheet writes them in Czech.
    void values_data()
    {
        QTest::addColumn<int>("z");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("value");
        const QString nb = QStringLiteral("\u00a0"); // Czech digit grouping
        QTest::newRow("Fe melting") << 26 << "Teplota tání"
                                    << "1" + nb + "535 °C (1" + nb + "808 K)";
        QTest::newRow("Fe density") << 26 << "Hustota"
                                    << "7,874 g/cm³ (20 °C)";
        QTest::newRow("Fe ionisation") << 26 << "První ionizační energie"
                                       << "762,5 kJ/mol (7,9024 eV)";
        QTest::newRow("Fe radius") << 26 << "Kovalentní poloměr"
                                   << "125 pm";
        QTest::newRow("Fe Pauling") << 26 << "Elektronegativita podle Paulinga"
                                    << "1,83";
        QTest::newRow("Fe own electronegativity") << 26 << "Elektronegativita"
                                                  << "1,8";
        QTest::newRow("Fe discovery") << 26 << "Objev"
                                      << "známý od starověku";
        QTest::newRow("Fe category") << 26 << "Kategorie"
                                     << "přechodný kov";
        QTest::newRow("H melting") << 1 << "Teplota tání"
                                   << "-259,14 °C (14,01 K)";
        QTest::newRow("H density, a gas") << 1 << "Hustota"
                                          << "0,08988 g/l (0 °C, 101,325 kPa)";
        QTest::newRow("H discoverer") << 1 << "Objevitelé"
                                      << "C. Cavendish";
        QTest::newRow("He melts at no pressure of ours") << 2 << "Teplota tání"
                                                         << "neznámá";
        QTest::newRow("He block") << 2 << "Blok"
                                  << "s";
        QTest::newRow("He affinity") << 2 << "Elektronová afinita"
                                     << "záporná (stálý anion nevzniká)";
        QTest::newRow("N affinity, negative in bodr") << 7 << "Elektronová afinita"
                                                      << "záporná (stálý anion nevzniká)";
        QTest::newRow("Hf affinity, not 0") << 72 << "Elektronová afinita"
                                            << "neznámá";
        QTest::newRow("Hg state") << 80 << "Skupenství při 20 °C"
                                  << "kapalné";
        QTest::newRow("Hg density") << 80 << "Hustota"
                                    << "13,534 g/cm³ (20 °C)";
        QTest::newRow("Ga is solid at 20 °C") << 31 << "Skupenství při 20 °C"
                                              << "pevné";
        QTest::newRow("At ionisation, 2013") << 85 << "První ionizační energie"
                                             << "899,0 kJ/mol (9,31751 eV)";
        QTest::newRow("At density") << 85 << "Hustota"
                                    << "neznámá";
        QTest::newRow("Pa discoverers") << 91 << "Objevitelé"
                                        << "O. Hahn, L. Meitner, K. Fajans";
        QTest::newRow("Lr ionisation, 2015") << 103 << "První ionizační energie"
                                             << "478,6 kJ/mol (4,96 eV)";
        QTest::newRow("Fm melting, never seen") << 100 << "Teplota tání"
                                                << "neznámá";
        QTest::newRow("Nh discovery") << 113 << "Objev"
                                      << "2004";
        QTest::newRow("Ts discovery") << 117 << "Objev"
                                      << "2010";
        QTest::newRow("Og category") << 118 << "Kategorie"
                                     << "neznámá";
        QTest::newRow("Og state") << 118 << "Skupenství při 20 °C"
                                  << "neznámá";
    }
    void values()
    {
        QFETCH(int, z);
        QFETCH(QString, caption);
        QFETCH(QString, value);
        QCOMPARE(
            line(SheetText::sheet(PrvkyData::Edition::Iupac2024, z, GroupNotation::Notation::IUPAC),
                caption),
            value);
    }

    // The table in force decides the names and Ar, the notation the group; the classic table
    // has no element 110, and in C the decimal point is a point.
    void tableAndNotation()
    {
        using N = GroupNotation::Notation;
        const auto classic = PrvkyData::Edition::Classic109;
        const auto full = PrvkyData::Edition::Iupac2024;
        const SheetText::Sheet fe = SheetText::sheet(classic, 26, N::CAS);
        QCOMPARE(fe.symbol, QStringLiteral("Fe"));
        QCOMPARE(line(fe, QStringLiteral("Skupina")), QStringLiteral("VIIIB"));
        QCOMPARE(line(SheetText::sheet(classic, 28, N::IUPAC_old), QStringLiteral("Skupina")),
            QStringLiteral("VIIIA"));
        QCOMPARE(line(SheetText::sheet(full, 28, N::IUPAC), QStringLiteral("Skupina")),
            QStringLiteral("10"));
        QCOMPARE(
            line(fe, QStringLiteral("Elektronová konfigurace")), QStringLiteral("[Ar] 4s² 3d⁶"));
        QCOMPARE(line(fe, QStringLiteral("Oxidační čísla")), QStringLiteral("+2, +3"));
        QCOMPARE(line(fe, QStringLiteral("Německý název")), QStringLiteral("s Eisen"));
        QCOMPARE(line(fe, QStringLiteral("Relativní atomová hmotnost")), QStringLiteral("55,845"));
        QCOMPARE(line(SheetText::sheet(classic, 1, N::IUPAC),
                     QStringLiteral("Relativní atomová hmotnost")),
            QStringLiteral("1,00794"));
        QCOMPARE(
            line(SheetText::sheet(full, 1, N::IUPAC), QStringLiteral("Relativní atomová hmotnost")),
            QStringLiteral("1,008"));
        const SheetText::Sheet ce = SheetText::sheet(classic, 58, N::IUPAC);
        QCOMPARE(line(ce, QStringLiteral("Perioda")), QStringLiteral("6"));
        QCOMPARE(line(ce, QStringLiteral("Skupina")), QStringLiteral("3"));
        QCOMPARE(SheetText::sheet(classic, 110, N::IUPAC).z, 0);
        QCOMPARE(SheetText::sheet(full, 110, N::IUPAC).symbol, QStringLiteral("Ds"));
        QCOMPARE(line(SheetText::sheet(classic, 109, N::IUPAC),
                     QStringLiteral("Elektronová konfigurace")),
            QStringLiteral("neznámá"));

        QLocale::setDefault(QLocale::c());
        QCOMPARE(line(SheetText::sheet(classic, 26, N::IUPAC), QStringLiteral("Hustota")),
            QStringLiteral("7.874 g/cm³ (20 °C)"));
    }

    // The copied text: a title line, then every line as "caption: value".
    void plainText()
    {
        const SheetText::Sheet hg
            = SheetText::sheet(PrvkyData::Edition::Classic109, 80, GroupNotation::Notation::IUPAC);
        const QStringList lines = SheetText::plainText(hg).split(QLatin1Char('\n'));
        QCOMPARE(lines.first(), QStringLiteral("Hg, protonové číslo 80"));
        QCOMPARE(lines[1], QStringLiteral("Český název: Rtuť"));
        QCOMPARE(lines.size(), hg.lines.size() + 2); // and the closing line break
        QVERIFY(lines.contains(QStringLiteral("Skupenství při 20 °C: kapalné")));
        QCOMPARE(SheetText::plainText(SheetText::Sheet()), QString());
    }
};

QTEST_GUILESS_MAIN(TestElementSheet)
#include "tst_elementsheet.moc"
