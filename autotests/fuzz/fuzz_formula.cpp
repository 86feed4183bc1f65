// libFuzzer target of the formula: any sequence of element clicks, keypad keys and typed keys.
// Each input byte picks an action and the next byte its argument. The sanitizers catch memory
// faults; the checks below catch a formula past its limits or a refusal that changed it.

#include "catalogue/elements.h"
#include "modes/formula.h"

#include <QLocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void require(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "fuzz_formula: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QLocale czech(QLocale::Czech, QLocale::CzechRepublic);
    Formula f;
    bool tmpKey = false;
    for (size_t i = 0; i < size; ++i) {
        const int action = data[i] % 8;
        const int arg = i + 1 < size ? data[i + 1] : 0;
        const int mrBefore = f.mr();
        const qint64 massBefore = f.massUnits();
        const QString captionBefore = f.caption();
        Formula::Result r = Formula::Result::Done;
        switch (action) {
        case 0: {
            const int z = arg % 109 + 1;
            r = f.click(PrvkyData::symbol(z), PrvkyData::row(z).ar);
            tmpKey = false; // as every cell click does
            ++i;
            break;
        }
        case 1:
            r = f.keypad(arg % 15, tmpKey);
            ++i;
            break;
        case 2:
            r = f.typeDigit(arg % 10, tmpKey);
            ++i;
            break;
        case 3:
            r = f.backspace(tmpKey);
            break;
        case 4:
            r = f.space(tmpKey);
            break;
        case 5:
            r = f.typeStar();
            break;
        case 6:
            f.clear();
            require(f.mr() == 0 && f.massUnits() == 0, "C leaves something behind");
            break;
        default:
            tmpKey = !tmpKey; // any other key in between
            break;
        }
        require(f.mr() >= 0 && f.mr() <= Formula::MaxPositions, "formula past 20 positions");
        require(f.massUnits() >= 0 && f.massUnits() < Formula::MaxMassUnits, "Mr out of bounds");
        require(std::isfinite(f.mass()), "Mr not finite");
        for (int p = 1; p <= f.mr(); ++p) {
            require(f.position(p).mrPocet <= Formula::MaxCount, "count past 9999");
            // A leading coefficient 0 (keypad 0 on an empty formula) multiplies by 0.
            require(f.position(p).mrKoef >= 0 && f.position(p).mrKoef <= Formula::MaxFactor,
                "multiplier out of bounds");
        }
        if (r != Formula::Result::Done) {
            require(
                f.mr() == mrBefore && f.massUnits() == massBefore && f.caption() == captionBefore,
                "a refused input changed the formula");
        }
        require(!f.massText(czech).isEmpty(), "no mass text");
    }
    return 0;
}
