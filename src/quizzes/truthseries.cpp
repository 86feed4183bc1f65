#include "truthseries.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr quint32 LightYellow = 0x0080FFFF;

const QString crlf = QStringLiteral("\r\n");

// At least 43 elements always qualify, so a uniform draw rejects only a few times.
using Quiz::MaxRejections;

QString readable(const QString &text, const QLocale &locale)
{
    QString t = text;
    t.replace(QChar(0x00F3), QLatin1Char('o')); // ó, the small letter only
    return locale.toLower(t.trimmed());
}

} // namespace

bool TruthSeries::askable(int z)
{
    return z >= FirstAsked && z <= LastAsked && z != 43 && z != 61;
}

QString TruthSeries::instructions()
{
    // One text, its lines ending in CR LF as the box has always shown them.
    return QCoreApplication::translate("TruthSeries",
        " pro uvedenou Ar doplňte název\n"
        "  prvku, jeho značku a klikněte\n"
        "  na jeho umístění v tabulce.")
        .replace(QLatin1Char('\n'), crlf);
}

QString TruthSeries::symbolCase(const QString &typed)
{
    if (typed.size() == 1)
        return typed.toUpper();
    if (typed.size() == 2)
        return typed.left(1).toUpper() + typed.mid(1).toLower();
    return typed;
}

QString TruthSeries::normalisedSymbol(const QString &typed)
{
    return typed.left(1).toUpper() + typed.mid(1).toLower();
}

std::optional<TruthSeries::InputError> TruthSeries::checkInput(const QString &name, QString &symbol)
{
    // Lengths count every character typed, blanks included.
    if (name.isEmpty())
        return InputError {
            QCoreApplication::translate("TruthSeries", "  musíte zadat název prvku"), Focus::Name};
    if (name.size() < 3)
        return InputError {
            QCoreApplication::translate("TruthSeries", "  nejkratší název má 3 písmena"),
            Focus::Name};
    if (symbol.isEmpty())
        return InputError {
            QCoreApplication::translate("TruthSeries", "  musíte zadat značku"), Focus::Symbol};
    if (symbol.size() > 2) {
        symbol.truncate(2);
        return InputError {
            QCoreApplication::translate("TruthSeries", "  značka má nejvýše 2 písmena"),
            Focus::Symbol};
    }
    return std::nullopt;
}

QString TruthSeries::errorCaption(const QString &message)
{
    return crlf + message + crlf;
}

bool TruthSeries::nameMatches(const QString &typed, const QString &name, const QLocale &locale)
{
    return readable(typed, locale) == readable(name, locale);
}

bool TruthSeries::symbolMatches(const QString &typed, const QString &symbol, const QLocale &locale)
{
    return locale.toLower(typed.trimmed()) == locale.toLower(symbol.trimmed());
}

QString TruthSeries::explanation(bool nameRight, bool symbolRight, const QString &typedName,
    const QString &typedSymbol, const QString &mass, const QString &askedName,
    const QString &askedSymbol, const QLocale &locale)
{
    QString what;
    const QString typed = locale.toLower(typedName); // as typed, blanks and all
    if (!nameRight && !symbolRight)
        what = QCoreApplication::translate("TruthSeries", "  nesprávně:   %1 - %2")
                   .arg(typed, typedSymbol);
    else if (!nameRight)
        what = QCoreApplication::translate("TruthSeries", "  nesprávně:   %1").arg(typed);
    else if (!symbolRight)
        what = QCoreApplication::translate("TruthSeries", "  nesprávně:   %1").arg(typedSymbol);
    else
        return {};
    return QStringLiteral(" Ar ") + mass + QStringLiteral("   [")
        + locale.toLower(askedName).trimmed() + QStringLiteral(" - ") + askedSymbol.trimmed()
        + QLatin1Char(']') + crlf + what + crlf;
}

quint32 TruthSeries::errBackground(ErrKind kind, const QString &caption, quint32 window)
{
    if (caption.isEmpty())
        return window;
    return kind == ErrKind::Instructions ? LightYellow : Quiz::WrongColour;
}

void TruthSeries::start(bool lanthanoids, bool late)
{
    m_cells.clear();
    includeGroups(lanthanoids, late);
    dobre = spatne = 0;
}

void TruthSeries::includeGroups(bool lanthanoids, bool late)
{
    m_cells.includeGroup(Quiz::Group::Lanthanoids, lanthanoids);
    m_cells.includeGroup(Quiz::Group::Late, late);
}

void TruthSeries::leave()
{
    m_cells.clear();
    dobre = spatne = 0;
    T = 0;
}

bool TruthSeries::acceptable(int z, int previous) const
{
    return askable(z) && cell(z) == Cell::Free && std::abs(z - previous) >= MinDistance;
}

int TruthSeries::draw(int previous, const std::function<double()> &random)
{
    for (int pass = 0; pass < MaxRejections; ++pass) {
        // Int(84 × r): one of 0…83, kept there whatever the source gives.
        const int z = std::clamp(int(std::floor(84 * Quiz::unitDraw(random()))), 0, LastAsked);
        if (acceptable(z, previous))
            return T = z;
    }
    for (int z = FirstAsked; z <= LastAsked; ++z)
        if (acceptable(z, previous))
            return T = z;
    // Nothing left (only a table emptied by hand comes here): any askable free element.
    for (int z = FirstAsked; z <= LastAsked; ++z)
        if (askable(z) && cell(z) == Cell::Free)
            return T = z;
    return T = FirstAsked;
}

TruthSeries::Answer TruthSeries::answer(
    int i, const Typed &typed, const Asked &asked, const QLocale &locale)
{
    Answer a;
    a.asked = T;
    if (over()) {
        a.ignored = true;
        a.symbolBox = typed.symbol;
        return a;
    }
    a.symbolBox = normalisedSymbol(typed.symbol);
    a.inputError = checkInput(typed.name, a.symbolBox);
    if (a.inputError)
        return a;

    const bool nameRight = nameMatches(typed.name, asked.name, locale);
    const bool symbolRight = symbolMatches(a.symbolBox, asked.symbol, locale);
    a.nameRight = nameRight;
    a.symbolRight = symbolRight;
    a.placeRight = i == T;
    a.right = nameRight && symbolRight && i == T;
    if (a.right) {
        m_cells.set(T, Cell::Right);
        ++dobre;
        return a;
    }
    a.impossible = this->asked(i) || cell(i) == Cell::LeftOut;
    m_cells.set(T, Cell::Wrong);
    ++spatne;
    a.explanation = explanation(nameRight, symbolRight, typed.name, a.symbolBox, asked.mass,
        asked.name, asked.symbol, locale);
    return a;
}
