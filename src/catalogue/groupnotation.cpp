#include "groupnotation.h"

namespace GroupNotation {

QString caption(Notation n, int g)
{
    if (g < 1 || g > 18)
        return {};
    if (n == Notation::IUPAC)
        return QString::number(g);
    // The two columns mirror each other: old IUPAC puts A on the left block, CAS on the
    // main groups.
    static const char *const iupacOld[] = {"IA", "IIA", "IIIA", "IVA", "VA", "VIA", "VIIA", "",
        "VIIIA", "", "IB", "IIB", "IIIB", "IVB", "VB", "VIB", "VIIB", "VIIIB"};
    static const char *const cas[] = {"IA", "IIA", "IIIB", "IVB", "VB", "VIB", "VIIB", "", "VIIIB",
        "", "IB", "IIB", "IIIA", "IVA", "VA", "VIA", "VIIA", "VIIIA"};
    if (g == 8 || g == 10)
        return QStringLiteral("––");
    return QString::fromLatin1((n == Notation::CAS ? cas : iupacOld)[g - 1]);
}

QString key(Notation n)
{
    switch (n) {
    case Notation::IUPAC:
        return QStringLiteral("IUPAC");
    case Notation::IUPAC_old:
        return QStringLiteral("IUPAC_old");
    case Notation::CAS:
        return QStringLiteral("CAS");
    }
    return {};
}

std::optional<Notation> fromKey(const QString &key)
{
    for (Notation n : {Notation::IUPAC, Notation::IUPAC_old, Notation::CAS})
        if (key == GroupNotation::key(n))
            return n;
    return std::nullopt;
}

} // namespace GroupNotation
