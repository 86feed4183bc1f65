#pragma once

#include <QString>
#include <optional>

// The three ways of captioning the 18 group labels: the current IUPAC numbers 1 to 18, and the
// old IUPAC and the CAS Roman numbers, which differ in where A and B fall.
namespace GroupNotation {

enum class Notation { IUPAC, IUPAC_old, CAS };

// The caption of group g (1…18). In the Roman notations groups 8 and 10 read "––" and group
// 9 carries the number of the whole triad.
QString caption(Notation n, int g);

// The value the settings file stores: "IUPAC", "IUPAC_old", "CAS".
QString key(Notation n);
// The notation of a stored value, compared exactly; nullopt for anything else.
std::optional<Notation> fromKey(const QString &key);

} // namespace GroupNotation
