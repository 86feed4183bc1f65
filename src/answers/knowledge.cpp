#include "knowledge.h"

#include "catalogue/edition.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace {

// A field's digits as a number; -1 for an empty field, anything but digits or more than 9 of
// them.
int number(QByteArrayView f)
{
    if (f.isEmpty() || f.size() > 9)
        return -1;
    int n = 0;
    for (const char c : f) {
        if (c < '0' || c > '9')
            return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

// "2026-12-14"
QDate isoDate(QByteArrayView f)
{
    if (f.size() != 10 || f[4] != '-' || f[7] != '-')
        return {};
    const int y = number(f.first(4)), m = number(f.sliced(5, 2)), d = number(f.sliced(8, 2));
    return y < 0 || m < 0 || d < 0 ? QDate() : QDate(y, m, d); // invalid when out of range
}

// "1", "0", or empty where allowed.
bool flagOk(QByteArrayView f, bool emptyAllowed)
{
    return f == "1" || f == "0" || (emptyAllowed && f.isEmpty());
}

// The symbols of either table: the same element number may have been written in the classic
// table or today's.
bool symbolOf(int z, QByteArrayView symbol)
{
    using PrvkyData::Edition;
    static const auto symbols = [] {
        std::array<std::array<QByteArray, 2>, Knowledge::MaxElement + 1> s;
        for (int k = 1; k <= Knowledge::MaxElement; ++k) {
            s[size_t(k)][0] = PrvkyData::symbol(Edition::Iupac2024, k).toUtf8();
            if (k <= PrvkyData::elementCount(Edition::Classic109))
                s[size_t(k)][1] = PrvkyData::symbol(Edition::Classic109, k).toUtf8();
        }
        return s;
    }();
    const auto &s = symbols[size_t(z)];
    return symbol == s[0] || (!s[1].isEmpty() && symbol == s[1]);
}

QString tr(const char *text)
{
    return QCoreApplication::translate("Knowledge", text);
}

constexpr int FieldCount = 12;

} // namespace

bool Knowledge::addLine(QByteArrayView line)
{
    std::array<QByteArrayView, FieldCount> f;
    int n = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= line.size(); ++i) {
        if (i == line.size() || line[i] == ';') {
            if (n == FieldCount)
                return false;
            f[size_t(n++)] = line.sliced(start, i - start);
            start = i + 1;
        }
    }
    if (n != FieldCount)
        return false;
    const QDate date = isoDate(f[0]);
    if (!date.isValid())
        return false;
    static const QByteArray placementWord = AnswerRecord::testWord(AnswerRecord::Test::Placement);
    static const QByteArray practiceWord = AnswerRecord::testWord(AnswerRecord::Test::Practice);
    static const QByteArray truthWord = AnswerRecord::testWord(AnswerRecord::Test::Truth);
    const bool placement = f[2] == placementWord || f[2] == practiceWord;
    const bool truth = f[2] == truthWord;
    const int z = number(f[3]);
    if ((!placement && !truth) || z < 1 || z > MaxElement || !symbolOf(z, f[4])
        || !flagOk(f[5], false) || !flagOk(f[8], placement) || !flagOk(f[9], placement)
        || !flagOk(f[10], placement))
        return false;
    Tally &t = (placement ? m_placement : m_truth)[size_t(z)];
    ++t.asked;
    if (f[5] == "1")
        ++t.right;
    if (!t.last.isValid() || date > t.last)
        t.last = date;
    ++m_answers;
    return true;
}

int Knowledge::add(QByteArrayView data)
{
    if (data.startsWith("\xEF\xBB\xBF"))
        data = data.sliced(3);
    const int before = m_answers;
    qsizetype start = 0;
    while (start < data.size()) {
        qsizetype end = data.indexOf('\n', start);
        if (end < 0)
            end = data.size();
        QByteArrayView line = data.sliced(start, end - start);
        start = end + 1;
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith("datum;"))
            continue;
        if (!addLine(line))
            ++m_damaged;
    }
    return m_answers - before;
}

QStringList Knowledge::filesIn(const QString &folder)
{
    const QDir dir(folder);
    QStringList files;
    for (const QFileInfo &f : dir.entryInfoList({QStringLiteral("*.csv")}, QDir::Files, QDir::Name))
        files << f.filePath();
    for (const QFileInfo &sub : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QFileInfo inside(QDir(sub.filePath()).filePath(AnswerRecord::fileName()));
        if (inside.isFile())
            files << inside.filePath();
    }
    return files;
}

Knowledge::ReadStatus Knowledge::read(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir()) {
        ReadStatus status = ReadStatus::Missing;
        for (const QString &file : filesIn(path)) {
            const ReadStatus s = read(file);
            if (s == ReadStatus::Unreadable
                || (s == ReadStatus::Read && status == ReadStatus::Missing))
                status = s;
        }
        return status;
    }
    if (!info.exists())
        return ReadStatus::Missing;
    // Opened for reading alone: a class's files are never written to.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_failed << path;
        return ReadStatus::Unreadable;
    }
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        m_failed << path;
        return ReadStatus::Unreadable;
    }
    add(data);
    ++m_pupils;
    return ReadStatus::Read;
}

Knowledge::Tally Knowledge::tally(int z, Source source) const
{
    if (z < 1 || z > MaxElement)
        return {};
    const Tally &p = m_placement[size_t(z)];
    const Tally &t = m_truth[size_t(z)];
    switch (source) {
    case Source::Placement:
        return p;
    case Source::Truth:
        return t;
    case Source::Both:
        break;
    }
    Tally both;
    both.asked = p.asked + t.asked;
    both.right = p.right + t.right;
    both.last = std::max(p.last, t.last);
    return both;
}

QList<Knowledge::Tally> Knowledge::tallies(Source source) const
{
    QList<Tally> out(MaxElement + 1);
    for (int z = 1; z <= MaxElement; ++z)
        out[z] = tally(z, source);
    return out;
}

quint32 Knowledge::shareColour(double share)
{
    // RdBu's five middle steps, 0x00BBGGRR: b2182b ef8a62 f7f7f7 67a9cf 2166ac.
    static constexpr quint32 stops[] = {0x002B18B2, 0x00628AEF, 0x00F7F7F7, 0x00CFA967, 0x00AC6621};
    constexpr int last = int(std::size(stops)) - 1;
    const double t = std::clamp(std::isfinite(share) ? share : 0.0, 0.0, 1.0) * last;
    const int i = std::min(int(t), last - 1);
    const double f = t - i;
    quint32 out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const double a = (stops[i] >> shift) & 0xFF, b = (stops[i + 1] >> shift) & 0xFF;
        out |= quint32(std::lround(a + (b - a) * f)) << shift;
    }
    return out;
}

Knowledge::CellColours Knowledge::colours(const Tally &t)
{
    if (t.asked <= 0)
        return {NeverColour, 0x00000000};
    const quint32 bg = shareColour(double(t.right) / t.asked);
    // White on the dark ends, black elsewhere: by the background's luminance.
    const double r = bg & 0xFF, g = (bg >> 8) & 0xFF, b = (bg >> 16) & 0xFF;
    const double luminance = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    return {bg, luminance < 110 ? 0x00FFFFFFu : 0x00000000u};
}

QString Knowledge::tip(const QString &symbol, const Tally &t, const QLocale &locale)
{
    if (t.asked <= 0)
        return tr("%1: nezkoušeno").arg(symbol);
    const int percent = int(std::lround(100.0 * t.right / t.asked));
    return tr("%1: %2×, správně %3× (%4 %), naposledy %5")
        .arg(symbol, locale.toString(t.asked), locale.toString(t.right), locale.toString(percent),
            locale.toString(t.last, tr("d. M. yyyy")));
}

QString Knowledge::damagedText(int n)
{
    const QString count = QLocale().toString(n);
    if (n == 1)
        return tr("%1 řádek nešlo přečíst").arg(count);
    if (n >= 2 && n <= 4)
        return tr("%1 řádky nešlo přečíst").arg(count);
    return tr("%1 řádků nešlo přečíst").arg(count);
}
