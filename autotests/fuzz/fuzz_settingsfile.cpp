// libFuzzer target of the settings reader: any bytes at all, read under a Czech and an English
// locale. The sanitizers catch memory faults; the checks below catch wrong results.

#include "platform/windows1250.h"
#include "settings/settingsfile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void require(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "fuzz_settingsfile: %s\n", what);
        std::abort();
    }
}

void check(QByteArrayView input, const QLocale &locale)
{
    const SettingsFile::ReadResult first = SettingsFile::parse(input, locale);
    const SettingsFile::Values &v = first.values;
    require(first.opened, "parse reports an unopened file");
    for (quint32 c : {v.BgrS, v.BgrA, v.BgrT, v.Bgr})
        require(c > 0 && c <= 0xFFFFFF, "a background is black or no colour");
    require(v.Size > 5 && v.Size < 13, "Size outside 5 … 13");
    require(!v.Stav.isEmpty() && !v.Font.isEmpty(), "empty Stav or Font taken");
    require(v.Skupiny.isEmpty() || v.Skupiny == QLatin1String("CAS")
            || v.Skupiny == QLatin1String("IUPAC") || v.Skupiny == QLatin1String("IUPAC_old"),
        "unknown notation taken");

    // What the writer makes of any file reads back to itself once a fractional Size settled.
    const QByteArray once = SettingsFile::format(v, locale);
    require(once.count("\r\n") == 14 && once.endsWith("\r\n"), "not fourteen CR LF lines");
    const QByteArray twice = SettingsFile::format(SettingsFile::parse(once, locale).values, locale);
    const QByteArray third
        = SettingsFile::format(SettingsFile::parse(twice, locale).values, locale);
    require(third == twice, "written settings do not read back");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QLocale czech(QLocale::Czech, QLocale::CzechRepublic);
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QByteArrayView input(reinterpret_cast<const char *>(data), qsizetype(size));
    check(input, czech);
    check(input, english);

    // The code page: every byte but the five it leaves undefined comes back as it was.
    QByteArray expected = input.toByteArray();
    for (char &c : expected)
        if (c == '\x81' || c == '\x83' || c == '\x88' || c == '\x90' || c == '\x98')
            c = '?';
    require(Windows1250::encode(Windows1250::decode(input)) == expected, "code page round trip");
    return 0;
}
