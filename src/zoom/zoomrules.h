#pragma once

// The zoom: how large the window is drawn, for the back row of a classroom.
//
//   steps         100 125 150 200 250 300 %, and "fit": as large as the screen allows
//   offered       a step whose window fits the room the screen leaves it; 100 % always
//   in force      what a choice gives on a screen: fit's own factor, the chosen step when it
//                 fits, else the largest step that does (a file from a larger screen)
//   full screen   the factor at which the whole window fits the whole screen
//
// Sizes are logical pixels at 100 %: the window with its menu bar, and the room the screen
// leaves it. The factor multiplies them all (and Qt's own ratio of a high-density screen), so
// the window keeps its proportions. Nothing here knows a widget.

#include <QSize>
#include <QString>
#include <array>
#include <optional>

// What the user chose, and what the settings file keeps.
struct ZoomChoice
{
    int percent = 100; // one of ZoomRules::Steps; not used when fit
    bool fit = false;

    bool isDefault() const { return !fit && percent == 100; }
    bool operator==(const ZoomChoice &o) const
    {
        return fit == o.fit && (fit || percent == o.percent);
    }
    bool operator!=(const ZoomChoice &o) const { return !(*this == o); }
};

namespace ZoomRules {

constexpr std::array<int, 6> Steps {100, 125, 150, 200, 250, 300};

// "150" or "fit"; nothing for a word that names no choice.
std::optional<ZoomChoice> fromKey(QStringView key);
QString key(ZoomChoice choice);

// The largest factor at which `window` fits `room` whole, with its proportions kept; never
// below 1, where text would be drawn smaller than the table was made for.
double fitFactor(QSize window, QSize room);
bool fits(int percent, QSize window, QSize room);
// The factor a choice gives on a screen with this room (see "in force" above).
double factor(ZoomChoice choice, QSize window, QSize room);
// The step a choice gives there: the choice itself, or the largest step that fits.
ZoomChoice inForce(ZoomChoice choice, QSize window, QSize room);
// The next offered step above or below the factor in force; nothing past the last. Every step
// below one that fits fits too.
std::optional<int> stepUp(double current, QSize window, QSize room);
std::optional<int> stepDown(double current);

} // namespace ZoomRules
