#include "settingsfile.h"

#include "platform/safewrite.h"
#include "platform/windows1250.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace {

QByteArrayView trimBlanks(QByteArrayView s)
{
    // Blanks only: a tab is part of the text.
    while (!s.isEmpty() && s.front() == ' ')
        s = s.sliced(1);
    while (!s.isEmpty() && s.back() == ' ')
        s.chop(1);
    return s;
}

// The value as a number, an empty value counting as 0; nullopt when it is no number.
std::optional<double> number(const QString &value, const QLocale &locale)
{
    if (value.isEmpty())
        return 0.0;
    bool ok = false;
    const double d = locale.toDouble(value, &ok);
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return d;
}

// A number rounded to a whole 32-bit value (halves to even), or nullopt when it lies outside.
std::optional<qint32> whole(const std::optional<double> &d)
{
    if (!d)
        return std::nullopt;
    const double r = std::nearbyint(*d);
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        return std::nullopt;
    return qint32(r);
}

// The four backgrounds are real colours, never black: 1 … 0xFFFFFF.
void takeBackground(quint32 &setting, const std::optional<double> &d)
{
    if (const auto v = whole(d); v && *v > 0 && *v <= 0xFFFFFF)
        setting = quint32(*v);
}

bool isTrue(QByteArrayView value)
{
    return value == "Pravda" || value == "True";
}

void applyLine(QByteArrayView line, SettingsFile::ReadResult &r, const QLocale &locale)
{
    const qsizetype colon = line.indexOf(':');
    if (colon < 0)
        return;
    qsizetype end = line.indexOf(':', colon + 1); // pieces behind a second colon are ignored
    if (end < 0)
        end = line.size();
    const QByteArrayView key = trimBlanks(line.first(colon));
    const QByteArrayView raw = trimBlanks(line.sliced(colon + 1, end - colon - 1));
    const auto text = [&] { return Windows1250::decode(raw); };
    SettingsFile::Values &v = r.values;

    if (key == "Stav") {
        if (!raw.isEmpty())
            v.Stav = text();
    } else if (key == "Font") {
        if (!raw.isEmpty())
            v.Font = text();
    } else if (key == "Size") {
        if (const auto d = number(text(), locale); d && *d > 5 && *d < 13)
            v.Size = *d;
    } else if (key == "Bold") {
        if (isTrue(raw))
            v.Bold = true;
    } else if (key == "Italic") {
        if (isTrue(raw))
            v.Italic = true;
    } else if (key == "BgrS") {
        takeBackground(v.BgrS, number(text(), locale));
    } else if (key == "BgrA") {
        takeBackground(v.BgrA, number(text(), locale));
    } else if (key == "BgrT") {
        takeBackground(v.BgrT, number(text(), locale));
    } else if (key == "Bgr") {
        takeBackground(v.Bgr, number(text(), locale));
        r.hasBgr = true;
    } else if (key == "FontColor") {
        if (const auto c = whole(number(text(), locale)))
            v.FontColor = quint32(*c);
        r.hasFontColor = true;
    } else if (key == "FontColorZn") {
        if (const auto c = whole(number(text(), locale)))
            v.FontColorZn = quint32(*c);
    } else if (key == "Log") {
        v.Log = isTrue(raw);
    } else if (key == "Skupiny") {
        if (raw == "CAS" || raw == "IUPAC" || raw == "IUPAC_old")
            v.Skupiny = text();
    } else if (key == "Lang") {
        v.Lang = text();
    } else if (key == "Prvky") {
        v.Prvky = raw == "118" ? 118 : 109;
    } else if (key == "Zoom") {
        v.Zoom = ZoomRules::fromKey(text()).value_or(ZoomChoice {});
    } else if (key == "Jazyk") {
        v.Jazyk = raw == "sk" || raw == "en" ? text() : QString();
    }
}

} // namespace

bool SettingsFile::Values::operator==(const Values &o) const
{
    return Stav == o.Stav && Font == o.Font && Size == o.Size && Bold == o.Bold
        && Italic == o.Italic && BgrS == o.BgrS && BgrA == o.BgrA && BgrT == o.BgrT && Bgr == o.Bgr
        && FontColor == o.FontColor && FontColorZn == o.FontColorZn && Log == o.Log
        && Skupiny == o.Skupiny && Lang == o.Lang && Prvky == o.Prvky && Zoom == o.Zoom
        && Jazyk == o.Jazyk;
}

QString SettingsFile::path()
{
    return QDir::current().filePath(QStringLiteral("Zorvan.ini"));
}

SettingsFile::ReadResult SettingsFile::read(const QString &path, const QLocale &locale)
{
    // Only a regular file: a FIFO would block the start and a device never ends.
    const QFileInfo info(path);
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return {};
    // Room for what the open file holds, up to the limit, and one byte more that shows a file
    // past it; not a megabyte reserved on every start.
    QByteArray content = file.read(std::min<qint64>(file.size(), MaxReadBytes) + 1);
    if (content.size() > MaxReadBytes) {
        // A damaged giant: use its first part, without the line cut off at the limit.
        content.truncate(MaxReadBytes);
        const qsizetype lastEnd = std::max(content.lastIndexOf('\r'), content.lastIndexOf('\n'));
        content.truncate(lastEnd + 1);
    }
    return parse(content, locale);
}

SettingsFile::ReadResult SettingsFile::parse(QByteArrayView content, const QLocale &locale)
{
    ReadResult r;
    r.opened = true;
    // CR LF, a lone CR and a lone LF all end a line: files edited on this desktop end
    // their lines in LF, and reading those as one line would drop every setting but one.
    const char *p = content.data();
    const char *const end = p + content.size();
    while (p < end) {
        const char *e = p;
        while (e < end && *e != '\r' && *e != '\n')
            ++e;
        applyLine(QByteArrayView(p, e - p), r, locale);
        if (e < end && *e == '\r' && e + 1 < end && e[1] == '\n')
            ++e;
        p = e + 1;
    }
    return r;
}

QByteArray SettingsFile::format(const Values &v, const QLocale &locale)
{
    const bool czech = locale.language() == QLocale::Czech;
    const auto word = [czech](bool b) {
        if (czech)
            return b ? QStringLiteral("Pravda") : QStringLiteral("Nepravda");
        return b ? QStringLiteral("True") : QStringLiteral("False");
    };
    const auto colour = [](quint32 c) { return QString::number(qint32(c)); };
    // The size as the cells report it, which may be a hair below the size chosen.
    const double size = std::floor(v.Size + 0.25);
    const QString sizeText = std::isfinite(size) && std::fabs(size) < 1e9
        ? QString::number(qint64(size))
        : QStringLiteral("10");

    const std::pair<const char *, QString> lines[] = {
        {"Stav", v.Stav},
        {"Font", v.Font},
        {"Size", sizeText},
        {"Bold", word(v.Bold)},
        {"Italic", word(v.Italic)},
        {"BgrS", colour(v.BgrS)},
        {"BgrA", colour(v.BgrA)},
        {"BgrT", colour(v.BgrT)},
        {"Bgr", colour(v.Bgr)},
        {"FontColor", colour(v.FontColor)},
        {"FontColorZn", colour(v.FontColorZn)},
        {"Log", word(v.Log)},
        {"Skupiny", v.Skupiny},
        {"Lang", v.Lang},
    };
    QByteArray out;
    for (const auto &[key, value] : lines) {
        out += key;
        out += ": ";
        // A line end inside a value would split its line in two on reading.
        QString clean = value;
        clean.replace(QLatin1Char('\r'), QLatin1Char(' '))
            .replace(QLatin1Char('\n'), QLatin1Char(' '));
        out += Windows1250::encode(clean);
        out += "\r\n";
    }
    // Only while the 118-element table is chosen: the classic file stays the fourteen lines.
    if (v.Prvky == 118)
        out += "Prvky: 118\r\n";
    if (!v.Zoom.isDefault())
        out += "Zoom: " + ZoomRules::key(v.Zoom).toLatin1() + "\r\n";
    if (v.Jazyk == QLatin1String("sk") || v.Jazyk == QLatin1String("en"))
        out += "Jazyk: " + v.Jazyk.toLatin1() + "\r\n";
    return out;
}

bool SettingsFile::write(const QString &path, const Values &values, const QLocale &locale)
{
    // The new file takes the old one's place only when complete; a folder that takes no new
    // file (a shared class folder with the user's own Zorvan.ini) gets it rewritten in place.
    return SafeWrite::replace(path, format(values, locale));
}
