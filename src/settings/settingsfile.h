#pragma once

#include "zoom/zoomrules.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QLocale>
#include <QString>

// Zorvan.ini: the settings that survive a restart, fourteen "Key: value" lines in
// Windows-1250 with CR LF, then "Prvky: 118" while the 118-element table is on, "Zoom: 150"
// while the window is zoomed and "Jazyk: sk" or "Jazyk: en" while the interface is not Czech. The
// reader takes what it can use from any file, however damaged, and never fails; the writer replaces
// the file whole or leaves it as it was. Neither knows the window: they trade plain values.
class SettingsFile
{
public:
    // The values with the defaults of a first start. Colours are 0x00BBGGRR.
    struct Values
    {
        QString Stav = QStringLiteral("Nazvy"); // mode key
        QString Font = QStringLiteral("Arial"); // cell font
        double Size = 10; // points; written rounded as the cells report it
        bool Bold = false;
        bool Italic = false;
        quint32 BgrS = 0x0080FFFF; // free cell
        quint32 BgrA = 0x008080FF; // selected cell
        quint32 BgrT = 0x00C0C0FF; // lit cell
        quint32 Bgr = 0x00FFC0C0; // window
        quint32 FontColor = 0; // texts other than symbols; may be negative as a signed number
        quint32 FontColorZn = 0; // symbols
        bool Log = false; // mnuLog's check mark
        QString Skupiny; // "CAS", "IUPAC", "IUPAC_old", or empty for no notation
        QString Lang; // "sk" for Slovak names; anything else is Czech
        // 118 for the table of 118 elements; its line "Prvky: 118" is written only then.
        int Prvky = 109;
        // The zoom chosen; its line "Zoom: 150" or "Zoom: fit" is written only when not 100 %.
        ZoomChoice Zoom;
        // The language of the interface, "sk" or "en"; its line "Jazyk: sk" is written only
        // then. Empty (or anything else read) is Czech.
        QString Jazyk;

        bool operator==(const Values &o) const;
    };

    struct ReadResult
    {
        bool opened = false; // false: no usable file, so every value is the default
        Values values;
        // Whether a Bgr or FontColor line was read: their controls are coloured then even
        // when the value itself was refused.
        bool hasBgr = false;
        bool hasFontColor = false;
    };

    // A settings file is a few hundred bytes; reading stops after this many, so that even a
    // damaged giant of a file delays the start by a fraction of a second at most.
    static constexpr qsizetype MaxReadBytes = 1024 * 1024;

    // Zorvan.ini in the current directory.
    static QString path();

    // Reads a regular file; anything else (missing, a directory, a device, unreadable) gives
    // opened == false and the defaults.
    static ReadResult read(const QString &path, const QLocale &locale = QLocale());
    // The rules of reading applied to the bytes of a file, line by line; the last line wins.
    static ReadResult parse(QByteArrayView content, const QLocale &locale = QLocale());

    // The lines as written, true and false in the locale's words.
    static QByteArray format(const Values &values, const QLocale &locale = QLocale());
    // Replaces the file atomically; false when it cannot be written, the old file then kept.
    static bool write(const QString &path, const Values &values, const QLocale &locale = QLocale());
};
