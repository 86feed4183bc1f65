#pragma once

#include <QColor>
#include <QtGlobal>

// Colours are stored as the settings file writes them: 24-bit values in the byte order
// 0x00BBGGRR. Keep them in that form as state and convert only for painting.
using VbColor = quint32;

inline QColor toQColor(VbColor c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

inline VbColor fromQColor(const QColor &c)
{
    return VbColor(c.red()) | (VbColor(c.green()) << 8) | (VbColor(c.blue()) << 16);
}
