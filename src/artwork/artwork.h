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

// The pointer of the clickable controls (cells, keypad keys).
QCursor cellCursor();
QIcon windowIcon();

} // namespace Artwork
