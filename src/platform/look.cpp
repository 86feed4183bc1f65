#include "look.h"

#include <QFontDatabase>

namespace Look {

QString face(const QString &family)
{
    // The table was drawn with Arial and Tahoma, the rest with MS Sans Serif. Where they are not
    // installed, Qt would ask the system font configuration for a stand-in on every new font, which
    // costs more than drawing the whole table; the metric look-alikes Debian ships are named here
    // instead.
    struct StandIn
    {
        QLatin1String design;
        std::initializer_list<QLatin1String> faces;
    };
    static const StandIn standIns[] = {
        {QLatin1String("Arial"),
            {QLatin1String("Liberation Sans"), QLatin1String("Arimo"),
                QLatin1String("DejaVu Sans")}},
        // No look-alike of Tahoma or of MS Sans Serif exists; their nearest narrow face is again
        // Liberation Sans.
        {QLatin1String("Tahoma"), {QLatin1String("Liberation Sans"), QLatin1String("DejaVu Sans")}},
        {QLatin1String("MS Sans Serif"),
            {QLatin1String("Liberation Sans"), QLatin1String("DejaVu Sans")}},
    };
    const StandIn *standIn = nullptr;
    for (const StandIn &s : standIns) {
        if (family.compare(s.design, Qt::CaseInsensitive) == 0)
            standIn = &s;
    }
    if (!standIn)
        return family;

    static const QStringList installed = QFontDatabase::families();
    const auto has
        = [](const QString &name) { return installed.contains(name, Qt::CaseInsensitive); };
    if (has(family))
        return family;
    for (QLatin1String f : standIn->faces) {
        if (has(f))
            return f;
    }
    return family;
}

} // namespace Look
