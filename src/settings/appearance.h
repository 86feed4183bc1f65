#pragma once

#include <QString>
#include <QtGlobal>
#include <array>

// The rules of the colour and font choices that need no widget: the 16 custom colours the
// colour chooser opens with, and what a font chosen in the font chooser becomes in the
// settings. Colours are 0x00BBGGRR, as the settings file keeps them.
namespace Appearance {

// The six colour roles as they are now.
struct Roles
{
    quint32 Bgr = 0, BgrS = 0, BgrA = 0, BgrT = 0, FontColor = 0, FontColorZn = 0;
};

// The chooser's custom colours, built anew for every opening so that what the user did to
// them last time is gone: the window and cell colours in entries 0–2, their partners (selected,
// lit, other texts) right below them in 8–10, and ten fixed pastels.
std::array<quint32, 16> customColours(const Roles &roles);

// A font as the chooser takes and returns it: a weight on the 100…900 scale (400 normal,
// 700 bold) and the size in points, in tenths.
struct FontChoice
{
    QString face;
    double size = 10;
    int weight = 400;
    bool italic = false;

    bool operator==(const FontChoice &o) const
    {
        return face == o.face && size == o.size && weight == o.weight && italic == o.italic;
    }
};

// The cells' sizes the chooser offers, in points.
constexpr double MinSize = 6;
constexpr double MaxSize = 12;

constexpr int NormalWeight = 400;
constexpr int BoldWeight = 700;

// The chooser's start from the settings Font, Size, Bold and Italic.
FontChoice fromSettings(const QString &face, double size, bool bold, bool italic);

// Only bold itself is bold; semi-bold, heavy and the rest are not.
inline bool isBold(int weight)
{
    return weight == BoldWeight;
}

// A size within the chooser's range, to a tenth of a point.
double chooserSize(double points);

// Whether a face's name survives the settings file: Windows-1250 has no place for many
// scripts, and a colon would end the value.
bool storableFace(const QString &face);

} // namespace Appearance
