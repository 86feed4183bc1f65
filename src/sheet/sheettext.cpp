#include "sheettext.h"

#include "catalogue/elementsheet.h"
#include "catalogue/nationalnames.h"
#include "catalogue/tablelayout.h"
#include "modes/oxidationtable.h"
#include "platform/numbertext.h"

#include <QCoreApplication>
#include <QLocale>

namespace SheetText {

namespace {

using ElementSheet::Quantity;

QString tr(const char *text)
{
    return QCoreApplication::translate("SheetText", text);
}

QString number(double value, int decimals)
{
    return NumberText::fixed(value, decimals, QLocale());
}

QString number(const Quantity &q)
{
    return number(q.value, q.decimals);
}

QString temperature(const std::optional<Quantity> &kelvin)
{
    if (!kelvin)
        return unknown();
    // In degrees Celsius to the precision the kelvins were written with.
    return tr("%1 °C (%2 K)")
        .arg(number(kelvin->value - 273.15, kelvin->decimals), number(*kelvin));
}

QString density(const std::optional<ElementSheet::Density> &d)
{
    if (!d)
        return unknown();
    if (d->gas)
        return tr("%1 g/l (0 °C, %2 kPa)").arg(number(d->value), number(101.325, 3));
    return tr("%1 g/cm³ (20 °C)").arg(number(d->value));
}

// An energy per atom in eV and per mole in kJ/mol (1 eV per atom = 96.485332 kJ/mol).
QString energy(const std::optional<Quantity> &ev)
{
    if (!ev)
        return unknown();
    return tr("%1 kJ/mol (%2 eV)").arg(number(ev->value * 96.485332, 1), number(*ev));
}

QString radius(const std::optional<Quantity> &pm)
{
    return pm ? tr("%1 pm").arg(number(*pm)) : unknown();
}

QString orUnknown(const QString &text)
{
    return text.isEmpty() ? unknown() : text;
}

// "18:Ar:4s:2:3d:6:" → "[Ar] 4s² 3d⁶"
QString configuration(const char *konfig)
{
    static const QString superscripts = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    const QStringList fields = QString::fromLatin1(konfig).split(QLatin1Char(':'));
    if (fields.size() < 4)
        return unknown();
    QStringList parts;
    if (!fields[1].trimmed().isEmpty())
        parts << QLatin1Char('[') + fields[1].trimmed() + QLatin1Char(']');
    for (int i = 2; i + 1 < fields.size(); i += 2) {
        QString count;
        for (const QChar c : fields[i + 1])
            count += c.isDigit() ? superscripts[c.digitValue()] : c;
        parts << fields[i] + count;
    }
    return parts.join(QLatin1Char(' '));
}

QString category(ElementSheet::Category c)
{
    using C = ElementSheet::Category;
    switch (c) {
    case C::AlkaliMetal:
        return tr("alkalický kov");
    case C::AlkalineEarthMetal:
        return tr("kov alkalických zemin");
    case C::TransitionMetal:
        return tr("přechodný kov");
    case C::Lanthanoid:
        return tr("lanthanoid");
    case C::Actinoid:
        return tr("aktinoid");
    case C::OtherMetal:
        return tr("nepřechodný kov");
    case C::Metalloid:
        return tr("polokov");
    case C::Nonmetal:
        return tr("nekov");
    case C::Halogen:
        return tr("halogen");
    case C::NobleGas:
        return tr("vzácný plyn");
    case C::Unknown:
        break;
    }
    return unknown();
}

QString state(ElementSheet::State s)
{
    switch (s) {
    case ElementSheet::State::Solid:
        return tr("pevné");
    case ElementSheet::State::Liquid:
        return tr("kapalné");
    case ElementSheet::State::Gas:
        return tr("plynné");
    case ElementSheet::State::Unknown:
        break;
    }
    return unknown();
}

} // namespace

QString unknown()
{
    return tr("neznámá");
}

Sheet sheet(PrvkyData::Edition edition, int z, GroupNotation::Notation notation)
{
    Sheet s;
    if (z < 1 || z > PrvkyData::elementCount(edition))
        return s;
    s.z = z;
    s.symbol = PrvkyData::symbol(edition, z);
    const PrvkyData::ElementRow &row = PrvkyData::row(edition, z);
    const ElementSheet::Sheet data = ElementSheet::sheet(z);
    using NationalNames::Language;
    auto &l = s.lines;

    l << Line {tr("Český název"), NationalNames::bareName(edition, z, Language::Czech)}
      << Line {tr("Slovenský název"), NationalNames::bareName(edition, z, Language::Slovak)}
      << Line {tr("Latinský název"), QString::fromUtf8(row.latin)}
      << Line {tr("Anglický název"), QString::fromUtf8(row.english)}
      << Line {tr("Německý název"), QString::fromUtf8(row.german)};
    l << Line {tr("Relativní atomová hmotnost"), NumberText::mass(row.ar)}
      << Line {tr("Elektronová konfigurace"), configuration(row.konfig)}
      << Line {tr("Oxidační čísla"), OxidationTable::lblOxCaption(edition, z).simplified()};

    // The lanthanoids and actinoids hang below group 3; the Roman notations name the triad
    // 8–10 once, over its middle column.
    const TableLayout::GridPlace place = TableLayout::place(edition, z);
    const bool fRow = place.row > 7;
    int column = fRow ? 3 : place.column;
    if (notation != GroupNotation::Notation::IUPAC && column >= 8 && column <= 10)
        column = 9;
    l << Line {tr("Skupina"), GroupNotation::caption(notation, column)}
      << Line {tr("Perioda"), QString::number(fRow ? place.row - 2 : place.row)}
      << Line {tr("Blok"), orUnknown(data.block)} << Line {tr("Kategorie"), category(data.category)}
      << Line {tr("Skupenství při 20 °C"), state(data.state)};

    l << Line {tr("Teplota tání"), temperature(data.meltingK)}
      << Line {tr("Teplota varu"), temperature(data.boilingK)}
      << Line {tr("Hustota"), density(data.density)}
      << Line {tr("První ionizační energie"), energy(data.ionisationEv)}
      << Line {tr("Elektronová afinita"),
             data.noStableAnion ? tr("záporná (stálý anion nevzniká)") : energy(data.affinityEv)}
      << Line {tr("Kovalentní poloměr"), radius(data.covalentPm)}
      << Line {tr("Van der Waalsův poloměr"), radius(data.vanDerWaalsPm)};

    l << Line {tr("Elektronegativita"),
        row.e > 0 ? NumberText::electronegativity(row.e) : unknown()}
      << Line {tr("Elektronegativita podle Paulinga"),
             data.pauling ? number(*data.pauling) : unknown()};

    QString discovery = unknown();
    if (data.antiquity)
        discovery = tr("známý od starověku");
    else if (data.discoveryYear)
        discovery = QString::number(*data.discoveryYear);
    l << Line {tr("Objev"), discovery} << Line {tr("Objevitelé"), orUnknown(data.discoverers)};
    return s;
}

QString plainText(const Sheet &sheet)
{
    if (sheet.z == 0)
        return QString();
    QString text = tr("%1, protonové číslo %2").arg(sheet.symbol).arg(sheet.z) + QLatin1Char('\n');
    for (const Line &line : sheet.lines)
        text += tr("%1: %2").arg(line.caption, line.value) + QLatin1Char('\n');
    return text;
}

} // namespace SheetText
