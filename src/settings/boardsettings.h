#pragma once

// Zorvan.ini and the Board: what the settings file says of the table, put into the Board at
// start-up and taken from it at closing. The window keeps the rest (the mode key, the log's
// check mark, the notation, the language and the edition) and hands it through Values.
//
//   setDefaults     the colours and the cell font of a first start
//   read, take      the file's colours and font into the Board; a Bgr or FontColor line
//                   colours its controls even when its value was refused
//   styleControls   the text boxes take the window's background, the cells the cell font and
//                   colours, the shared labels FontColor
//   collect         the Board's colours, the cells' font as they report it, the edition
//   write           the file written whole; a failure told in a message box, or on standard
//                   error when nobody is there to answer one

#include "settings/settingsfile.h"

#include <optional>

class Board;
class QWidget;

namespace BoardSettings {

void setDefaults(Board &b);
// The values read, or nothing when no usable file opened (the defaults stay).
std::optional<SettingsFile::Values> read(Board &b);
// The same from settings read before (or carried over from a window built anew).
std::optional<SettingsFile::Values> take(Board &b, const SettingsFile::ReadResult &r);
void styleControls(Board &b);
// The Board's part of the values to write; the window fills in its own.
void collect(const Board &b, SettingsFile::Values &v);
void write(const SettingsFile::Values &v, QWidget *parent, bool unattended);

} // namespace BoardSettings
