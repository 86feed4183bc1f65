#include "boardsettings.h"

#include "board/board.h"
#include "board/elementcell.h"
#include "platform/desktop.h"
#include "platform/look.h"

#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <cstdio>

namespace BoardSettings {

using Look::setBackground;
using Look::setTextColor;

namespace {

void apply(Board &b, const SettingsFile::Values &v)
{
    b.Font = v.Font;
    b.Size = v.Size;
    b.Bold = v.Bold;
    b.Italic = v.Italic;
    b.BgrS = v.BgrS;
    b.BgrA = v.BgrA;
    b.BgrT = v.BgrT;
    b.Bgr = v.Bgr;
    b.FontColor = v.FontColor;
    b.FontColorZn = v.FontColorZn;
    b.setZoom(v.Zoom);
}

} // namespace

void setDefaults(Board &b)
{
    apply(b, SettingsFile::Values());
}

std::optional<SettingsFile::Values> read(Board &b)
{
    return take(b, SettingsFile::read(SettingsFile::path()));
}

std::optional<SettingsFile::Values> take(Board &b, const SettingsFile::ReadResult &r)
{
    if (!r.opened)
        return std::nullopt;
    apply(b, r.values);
    if (r.hasBgr) {
        setBackground(b.surface(), b.Bgr);
        setBackground(b.Frame, b.Bgr);
    }
    if (r.hasFontColor)
        b.applyFontColor();
    return r.values;
}

void styleControls(Board &b)
{
    // The text boxes take the window's background.
    for (int i = 1; i <= 8; ++i)
        setBackground(b.Text[i], b.Bgr);
    setBackground(b.Frame, b.Bgr);

    // (The keypad takes BgrS when the formula mode creates it.)

    const QFont font = b.cellFont();
    for (int z = 1; z < b.cellCount(); ++z) {
        b.Z[z]->setFont(font);
        b.Z[z]->setBackground(b.BgrS);
        b.Z[z]->setTextColor(b.FontColorZn);
        b.NazevPrvku[z] = b.Z[z]->toolTip();
    }

    // (The placement test styles its label when it creates it; the panels' labels take
    // FontColor when they are created.)
    for (QWidget *c : {static_cast<QWidget *>(b.AboutBox), static_cast<QWidget *>(b.Frame),
             static_cast<QWidget *>(b.Popis1), static_cast<QWidget *>(b.Popis2)})
        setTextColor(c, b.FontColor);
}

void collect(const Board &b, SettingsFile::Values &v)
{
    const QFont cell = b.Z[1]->font(); // the cells' font as they report it
    // The name the cells were given: "Arial" stays "Arial" where Liberation Sans draws it.
    v.Font = cell.family() == Look::face(b.Font) ? b.Font : cell.family();
    v.Size = cell.pointSizeF();
    v.Bold = cell.bold();
    v.Italic = cell.italic();
    v.BgrS = b.BgrS;
    v.BgrA = b.BgrA;
    v.BgrT = b.BgrT;
    v.Bgr = b.Bgr;
    v.FontColor = b.FontColor;
    v.FontColorZn = b.FontColorZn;
    v.Prvky = b.elementCount();
    v.Zoom = b.zoom();
}

void write(const SettingsFile::Values &v, QWidget *parent, bool unattended)
{
    const QString path = SettingsFile::path();
    if (SettingsFile::write(path, v))
        return;
    if (unattended) {
        const QString line = QCoreApplication::translate("Zorvan",
            "zorvan: Upozornění: soubor s nastavením „%1“ nelze zapsat, "
            "nastavení nebylo uloženo.\n")
                                 .arg(QDir::toNativeSeparators(path));
        std::fputs(line.toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
        return;
    }
    Desktop::instance().message(parent, Desktop::Icon::Warning,
        QCoreApplication::translate("Zorvan", "Upozornění"),
        QCoreApplication::translate(
            "Zorvan", "Soubor s nastavením\n%1\nnelze zapsat. Nastavení nebylo uloženo.")
            .arg(QDir::toNativeSeparators(path)));
}

} // namespace BoardSettings
