#include "look.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLineEdit>

namespace Look {

QString face(const QString &family)
{
    // The table was drawn with Arial and Tahoma, the rest with MS Sans Serif. Where they are not
    // installed, Qt asks the system font configuration for a stand-in again for every new font,
    // a sizeable part of the start-up; their installed look-alikes are named here instead.
    // Liberation Sans has Arial's metrics; Tahoma and MS Sans Serif have no look-alike, and their
    // nearest narrow face is again Liberation Sans.
    struct StandIn
    {
        const char *design;
        const char *faces[3]; // in order of preference; unused places are null
    };
    static constexpr StandIn standIns[] = {
        {"Arial", {"Liberation Sans", "Arimo", "DejaVu Sans"}},
        {"Tahoma", {"Liberation Sans", "DejaVu Sans"}},
        {"MS Sans Serif", {"Liberation Sans", "DejaVu Sans"}},
    };
    const StandIn *standIn = nullptr;
    for (const StandIn &s : standIns) {
        if (family.compare(QLatin1String(s.design), Qt::CaseInsensitive) == 0)
            standIn = &s;
    }
    if (!standIn)
        return family;

    static const QStringList installed = QFontDatabase::families();
    const auto has
        = [](const QString &name) { return installed.contains(name, Qt::CaseInsensitive); };
    if (has(family))
        return family;
    for (const char *f : standIn->faces) {
        if (f && has(QLatin1String(f)))
            return QLatin1String(f);
    }
    return family;
}

QFont fitted(const QFont &font, const QString &text, int room, double smallest)
{
    QFont f = font;
    while (f.pointSizeF() - 0.5 >= smallest && QFontMetricsF(f).horizontalAdvance(text) > room)
        f.setPointSizeF(f.pointSizeF() - 0.5);
    return f;
}

int textRoom(const QLineEdit *box)
{
    const QMargins m = box->textMargins();
    return box->contentsRect().width() - m.left() - m.right() - 2 * 2;
}

} // namespace Look
