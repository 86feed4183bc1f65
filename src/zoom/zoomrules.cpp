#include "zoomrules.h"

#include <algorithm>
#include <cmath>

namespace ZoomRules {

namespace {

// Two factors this close draw the same window: a step equal to the fit is no step up.
constexpr double Same = 1e-6;

} // namespace

std::optional<ZoomChoice> fromKey(QStringView key)
{
    const QStringView word = key.trimmed();
    if (word.compare(QLatin1String("fit"), Qt::CaseInsensitive) == 0)
        return ZoomChoice {100, true};
    bool ok = false;
    const int percent = word.toInt(&ok);
    if (ok && std::find(Steps.begin(), Steps.end(), percent) != Steps.end())
        return ZoomChoice {percent, false};
    return std::nullopt;
}

QString key(ZoomChoice choice)
{
    return choice.fit ? QStringLiteral("fit") : QString::number(choice.percent);
}

double fitFactor(QSize window, QSize room)
{
    if (window.isEmpty() || room.isEmpty())
        return 1;
    const double f
        = std::min(double(room.width()) / window.width(), double(room.height()) / window.height());
    // Rounded down to a thousandth, so that rounding the window's pixels never spills over.
    return std::max(1.0, std::floor(f * 1000) / 1000);
}

bool fits(int percent, QSize window, QSize room)
{
    if (percent <= 100)
        return true; // the table's own size is always there, as before the zoom existed
    return std::ceil(window.width() * percent / 100.0) <= room.width()
        && std::ceil(window.height() * percent / 100.0) <= room.height();
}

ZoomChoice inForce(ZoomChoice choice, QSize window, QSize room)
{
    if (choice.fit)
        return choice;
    int best = Steps.front();
    for (const int step : Steps) {
        if (step <= choice.percent && fits(step, window, room))
            best = step;
    }
    return ZoomChoice {best, false};
}

double factor(ZoomChoice choice, QSize window, QSize room)
{
    const ZoomChoice c = inForce(choice, window, room);
    return c.fit ? fitFactor(window, room) : c.percent / 100.0;
}

std::optional<int> stepUp(double current, QSize window, QSize room)
{
    for (const int step : Steps) {
        if (step / 100.0 > current + Same)
            return fits(step, window, room) ? std::optional<int>(step) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<int> stepDown(double current)
{
    for (auto it = Steps.rbegin(); it != Steps.rend(); ++it) {
        if (*it / 100.0 < current - Same)
            return *it; // a smaller step fits when the larger one in force did
    }
    return std::nullopt;
}

} // namespace ZoomRules
