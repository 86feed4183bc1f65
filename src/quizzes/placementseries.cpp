#include "placementseries.h"

#include "platform/numbertext.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr int DefaultCount = 30;

using Quiz::MaxRejections;

// Int(span × r + 1) for r in [0, 1), kept inside 1…span whatever the source gives.
int scaled(double r, int span)
{
    return std::clamp(int(std::floor(span * Quiz::unitDraw(r) + 1)), 1, span);
}

// The whole seconds of a clock reading in milliseconds, rounded down also before its zero.
qint64 wholeSeconds(qint64 ms)
{
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

} // namespace

int PlacementSeries::limit(bool lanthanoids, bool late)
{
    return limit(PrvkyData::Edition::Classic109, lanthanoids, late);
}

int PlacementSeries::limit(PrvkyData::Edition edition, bool lanthanoids, bool late)
{
    int n = 0;
    for (int z = FirstCell; z <= lastCell(edition); ++z)
        if ((lanthanoids || !inGroup(edition, Group::Lanthanoids, z))
            && (late || !inGroup(edition, Group::Late, z)))
            ++n;
    return n;
}

std::optional<double> PlacementSeries::countValue(const QString &text, const QLocale &locale)
{
    bool ok = false;
    const double d = locale.toDouble(text.trimmed(), &ok);
    if (ok)
        return std::isfinite(d) ? std::optional<double>(d) : std::nullopt; // "nan", "inf"
    // A number with more digits than a double holds: the locale reads it as ±infinity.
    if (std::isinf(d))
        return d;
    return std::nullopt;
}

PlacementSeries::CountCheck PlacementSeries::checkCount(
    const QString &text, int limit, const QLocale &locale)
{
    CountCheck c;
    std::optional<double> value = countValue(text, locale);
    if (!value) {
        c.notNumeric = true;
        value = DefaultCount;
    }
    // Compared as a double: a count past any integer range is only ever lowered to the limit.
    double n = std::floor(*value);
    if (n < MinCount)
        n = MinCount;
    if (n > limit)
        n = limit;
    c.text = QString::number(int(n));
    return c;
}

int PlacementSeries::firstElement(int tmpTestZn, double r)
{
    return firstElement(PrvkyData::Edition::Classic109, tmpTestZn, r);
}

int PlacementSeries::firstElement(PrvkyData::Edition edition, int tmpTestZn, double r)
{
    // An element of the 118-element table left behind is not the classic table's to ask.
    if (tmpTestZn > 0 && tmpTestZn <= lastCell(edition))
        return tmpTestZn;
    return scaled(r, 56); // hydrogen to barium
}

QString PlacementSeries::Result::percentText() const
{
    return NumberText::significant(percentTenths / 10.0, 15);
}

QString PlacementSeries::Result::secondsText() const
{
    return NumberText::significant(double(seconds), 15);
}

QString PlacementSeries::Result::message() const
{
    // The message box's lines end in CR LF, as they always have.
    return QCoreApplication::translate("PlacementSeries", "%1 % správně\n%2 sec.\nSkóre: %3")
        .arg(percentText(), secondsText(), score)
        .replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

TestLog::Entry PlacementSeries::Result::logEntry(const QDate &date) const
{
    TestLog::Entry e;
    e.date = date;
    e.score = score;
    e.seconds = seconds;
    e.percentTenths = percentTenths;
    e.nBody = nBody;
    e.dobre = QString::number(dobre); // as the counters show them
    e.spatne = QString::number(spatne);
    return e;
}

QString PlacementSeries::scoreText(qint64 seconds, int spatne, int nPr, const QLocale &locale)
{
    const double score
        = 10.0 * (double(seconds) + 5.0 * std::pow(double(spatne), 1.5)) / std::pow(nPr, 1.5);
    return NumberText::fixed(score, 2, locale);
}

QString PlacementSeries::countFor(PrvkyData::Edition edition, const QString &shown)
{
    const auto slot = [](PrvkyData::Edition e) { return e == PrvkyData::Edition::Iupac2024; };
    const std::optional<PrvkyData::Edition> before = std::exchange(m_countEdition, edition);
    if (!before || *before == edition)
        return shown;
    m_counts[slot(*before)] = shown;
    const QString &kept = m_counts[slot(edition)];
    return kept.isEmpty() ? shown : kept;
}

QList<int> PlacementSeries::practicePlan(const QList<Knowledge::Tally> &tallies, int count,
    PrvkyData::Edition edition, bool lanthanoids, bool late, const std::function<double()> &random)
{
    QList<int> missed, never;
    for (int z = FirstCell; z <= lastCell(edition) && z < tallies.size(); ++z) {
        if ((!lanthanoids && inGroup(edition, Group::Lanthanoids, z))
            || (!late && inGroup(edition, Group::Late, z)) || tallies[z].asked <= 0)
            continue;
        (tallies[z].missed() > 0 ? missed : never) << z;
    }
    QList<int> plan;
    while (plan.size() < count && !missed.isEmpty()) {
        qint64 total = 0;
        for (const int z : missed)
            total += tallies[z].missed();
        // The element whose share of the misses holds r × total.
        double r = Quiz::unitDraw(random()) * double(total);
        qsizetype pick = missed.size() - 1;
        for (qsizetype k = 0; k < missed.size(); ++k) {
            r -= tallies[missed[k]].missed();
            if (r < 0) {
                pick = k;
                break;
            }
        }
        plan << missed.takeAt(pick);
    }
    std::stable_sort(never.begin(), never.end(),
        [&tallies](int a, int b) { return tallies[a].asked < tallies[b].asked; });
    for (const int z : std::as_const(never)) {
        if (plan.size() >= count)
            break;
        plan << z;
    }
    return plan;
}

void PlacementSeries::setPlan(const QList<int> &plan)
{
    m_plan = plan;
    m_practice = true;
}

void PlacementSeries::start(int first)
{
    m_plan.clear();
    m_practice = false;
    m_cells.clear();
    nBody = dobre = spatne = 0;
    T = first;
}

void PlacementSeries::includeGroup(Group g, bool included)
{
    m_cells.includeGroup(g, included);
}

void PlacementSeries::PoziceClear(bool lanthanoids, bool late)
{
    // Only the two groups: their marked cells turn free or left out as the boxes say now.
    for (int z = FirstCell; z <= lastCell(); ++z) {
        bool included = false;
        if (inGroup(edition(), Group::Late, z))
            included = late;
        else if (inGroup(edition(), Group::Lanthanoids, z))
            included = lanthanoids;
        else
            continue;
        if (m_cells.at(z) != Cell::Free)
            m_cells.set(z, included ? Cell::Free : Cell::LeftOut);
    }
    dobre = spatne = nBody = 0;
}

int PlacementSeries::leave()
{
    const int asked = T;
    m_plan.clear();
    m_practice = false;
    m_cells.clear();
    nBody = dobre = spatne = 0;
    T = 0;
    return asked;
}

void PlacementSeries::clearAsked()
{
    for (int z = FirstCell; z <= lastCell(); ++z)
        if (m_cells.asked(z))
            m_cells.set(z, Cell::Free);
}

bool PlacementSeries::excluded(int z, bool lanthanoids, bool late) const
{
    return (inGroup(edition(), Group::Lanthanoids, z) && !lanthanoids)
        || (inGroup(edition(), Group::Late, z) && !late);
}

bool PlacementSeries::acceptable(int z, bool lanthanoids, bool late) const
{
    return !asked(z) && !excluded(z, lanthanoids, late);
}

PlacementSeries::Answer PlacementSeries::answer(int i, const QString &countText, bool lanthanoids,
    bool late, qint64 nowMs, const std::function<double()> &random)
{
    Answer a;
    const std::optional<double> value = countValue(countText);
    if (!value) {
        a.ignored = true;
        a.countText = QString::number(DefaultCount);
        return a;
    }

    // The length, from the box at every answer: at least 3, longer than the answers given,
    // at most the limit. Compared as a double, so no typed count overflows.
    const int lim = limit(edition(), lanthanoids, late);
    double n = std::floor(*value);
    bool changed = false;
    if (n < MinCount) {
        n = MinCount;
        changed = true;
    }
    if (n <= nBody) {
        n = nBody + 1;
        changed = true;
    }
    if (n > lim) {
        n = lim;
        changed = true;
    }
    nPr = int(n);
    if (changed)
        a.countText = QString::number(nPr);

    a.asked = T;
    if (nPr <= nBody) {
        // Only after a group was left out with more answers given than the new limit: the
        // series starts again with the element being asked, on a table of blank cells. The
        // groups left out turn blank too; the draw keeps leaving them out by the boxes.
        PoziceClear(lanthanoids, late);
        m_cells.clear();
        return a;
    }

    a.scored = true;
    if (nBody == 0)
        m_startMs = nowMs;
    if (i == T) {
        m_cells.set(T, Cell::Right);
        ++dobre;
    } else {
        a.impossible = asked(i) || cell(i) == Cell::LeftOut;
        m_cells.set(T, Cell::Wrong); // the asked cell shows where the element lies
        ++spatne;
    }
    nBody = dobre + spatne;
    if (nBody <= lim)
        drawNext(lanthanoids, late, nowMs, random, a.result);
    return a;
}

void PlacementSeries::drawNext(bool lanthanoids, bool late, qint64 nowMs,
    const std::function<double()> &random, std::optional<Result> &result)
{
    const int last = lastCell();
    // A practice series asks its plan, as long as its elements are free and in the table.
    while (nBody < nPr && !m_plan.isEmpty()) {
        const int z = m_plan.takeFirst();
        if (z <= last && acceptable(z, lanthanoids, late)) {
            T = z;
            return;
        }
    }
    for (int pass = 0;; ++pass) {
        T = scaled(random(), last); // Int(109 × r + 1); Int(118 × r + 1) in the 118-element table
        const bool rejected = !acceptable(T, lanthanoids, late);
        // Judged against the finished series in the pass that ends it; later passes see the
        // cleared table. Ending sets nBody to 0, so it happens once.
        if (nBody == nPr) {
            result = finish(nowMs);
            m_plan.clear();
            m_practice = false;
            PoziceClear(lanthanoids, late);
            clearAsked();
        }
        if (!rejected)
            return;
        if (pass >= MaxRejections) {
            for (int k = 0; k < last; ++k) {
                const int z = (T + k - 1) % last + 1;
                if (acceptable(z, lanthanoids, late)) {
                    T = z;
                    return;
                }
            }
            return; // nothing acceptable is left: keep the drawn element rather than hang
        }
    }
}

PlacementSeries::Result PlacementSeries::finish(qint64 nowMs) const
{
    Result r;
    // Two whole-second readings of the clock, as a stopwatch of whole seconds reads: from
    // x.950 to x+2.080 is 3 seconds. The clock is monotonic, so a series across midnight or a
    // clock set back counts its real time.
    r.seconds = std::max<qint64>(0, wholeSeconds(nowMs) - wholeSeconds(m_startMs));
    r.nBody = nBody;
    r.dobre = dobre;
    r.spatne = spatne;
    r.practice = m_practice;
    r.percentTenths = nBody > 0 ? int(1000LL * dobre / nBody) : 0;
    r.score = scoreText(r.seconds, spatne, nPr);
    return r;
}
