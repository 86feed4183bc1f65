#include "look.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLineEdit>
#include <iterator>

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

QPalette designPalette()
{
    // Role by role as Qt's own light palette gives them on a desktop without a theme, so that
    // the window looks the same there as before it was pinned.
    struct Row
    {
        QPalette::ColorRole role;
        QRgb normal; // active and inactive
        QRgb disabled;
    };
    static constexpr Row rows[]
        = { {QPalette::WindowText, 0xff000000, 0xffbebebe},
              {QPalette::Button, 0xffefefef, 0xffefefef},
              {QPalette::Light, 0xffffffff, 0xffffffff},
              {QPalette::Midlight, 0xffcacaca, 0xffcacaca},
              {QPalette::Dark, 0xff9f9f9f, 0xffbebebe},
              {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8},
              {QPalette::Text, 0xff000000, 0xffbebebe},
              {QPalette::BrightText, 0xffffffff, 0xffffffff},
              {QPalette::ButtonText, 0xff000000, 0xffbebebe},
              {QPalette::Base, 0xffffffff, 0xffefefef},
              {QPalette::Window, 0xffefefef, 0xffefefef},
              {QPalette::Shadow, 0xff767676, 0xffb1b1b1},
              {QPalette::Highlight, 0xff308cc6, 0xff919191},
              {QPalette::HighlightedText, 0xffffffff, 0xffffffff},
              {QPalette::Link, 0xff0000ff, 0xff0000ff},
              {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
              {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7},
              {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
              {QPalette::ToolTipText, 0xff000000, 0xff000000},
              {QPalette::PlaceholderText, 0x80000000, 0x80000000},
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
              {QPalette::Accent, 0xff308cc6, 0xff919191}, // newer Qt's role, as its Highlight
#endif
          };
    static_assert(std::size(rows) == QPalette::NColorRoles - 1, "every role has its colour");
    QPalette p;
    // Set as well, so that no role is left to the desktop; Qt gives it no brush.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setBrush(group, QPalette::NoRole, QBrush(Qt::black, Qt::NoBrush));
    for (const Row &r : rows) {
        const QColor normal = QColor::fromRgba(r.normal);
        p.setColor(QPalette::Active, r.role, normal);
        p.setColor(QPalette::Inactive, r.role, normal);
        p.setColor(QPalette::Disabled, r.role, QColor::fromRgba(r.disabled));
    }
    return p;
}

} // namespace Look
