#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QString>

// Pictures of the program, drawn from the SVG files in the resources.
namespace Artwork {

// An SVG resource drawn at the given logical size, sharp on HiDPI screens.
QPixmap render(const QString &resource, QSize size, qreal devicePixelRatio = 1.0);

// The pointer of the clickable controls (cells, keypad keys).
QCursor cellCursor();
QIcon windowIcon();

} // namespace Artwork
