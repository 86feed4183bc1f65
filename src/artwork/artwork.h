#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QString>

// Pictures of the program. Their sources are the SVG files beside this one; the build draws
// each at the size the window shows it, at 1x and 2x (src/CMakeLists.txt lists the sizes).
namespace Artwork {

// The picture "name" (the SVG file's base name, as "flag_cz") at the given logical size:
// the build's drawing where the size is the one listed, a smooth scaling of it otherwise.
QPixmap picture(const QString &name, QSize size, qreal devicePixelRatio = 1.0);

// A label showing a picture names it in this property (the picture's name, as "flag_cz"), so
// that a printout can draw the picture anew at the output's scale or as shapes.
inline constexpr const char *NameProperty = "artwork";

// The SVG source of a picture shown in a label, for drawing it as shapes; empty when the
// build holds none.
QByteArray source(const QString &name);

// The pointer of the clickable controls (cells, keypad keys), drawn for the application's pixel
// ratio until a zoom replaces it with one drawn for its own.
QCursor cellCursor();
void setCellCursor(const QCursor &cursor);
QIcon windowIcon();

} // namespace Artwork
