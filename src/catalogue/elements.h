#pragma once

#include <QString>
#include <QtGlobal>

// The fixed data of the 109 elements H…Mt. Nothing here changes at run time.
namespace PrvkyData {

constexpr int ElementCount = 109;

struct ElementRow
{
    const char *symbol; // one capital, or a capital and a small letter
    const char *czech; // bare Czech name; the tooltip adds two blanks on each side
    const char *latin;
    const char *english;
    const char *german; // led by the gender letter and a blank: "r ", "s " or "e "
    double ar; // relative atomic mass, a whole number for the radioactive ones
    float e; // electronegativity, 0 where there is none
    const char *konfig; // "core:symbol:subshell:count:…:", empty for Db…Mt
};

// Row of element z (1…109).
const ElementRow &row(int z);

QString symbol(int z);
QString czechName(int z);

// What a lookup fills: the window keeps one such set of values as the last looked-up element.
struct ElementInfo
{
    QString Lat;
    QString Eng;
    QString Ger;
    double Ar = 0;
    QString strKonfig;
    float E = 0;
    qint16 ProtonC = 0;
};

// Looks up the element of cell `index` (0…109). The proton number is always set to the index;
// for the empty cell 0 every other output keeps its previous value. The last three outputs
// are optional: pass nullptr to leave the caller's variable alone.
void DataPrvku(int index, QString &Lat, QString &Eng, QString &Ger, double &Ar,
    QString *strKonfig = nullptr, float *E = nullptr, qint16 *ProtonC = nullptr);
void DataPrvku(int index, ElementInfo &info);

} // namespace PrvkyData
