#include "trendpanel.h"

#include "modes/trendlegend.h"
#include "modes/trends.h"
#include "platform/twips.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

TrendPanel::TrendPanel(QWidget *surface, const QFont &font, const QCursor &cursor, int today)
    : QObject(surface)
{
    chooser = new QComboBox(surface);
    chooser->setObjectName(QStringLiteral("trendChooser"));
    chooser->setGeometry(Twips::toRect(1700, 15, 2400, 285));
    for (int i = 0; i < Trends::QuantityCount; ++i)
        chooser->addItem(Trends::name(Trends::Quantity(i)));
    chooser->setPlaceholderText(tr("Trendy…"));
    chooser->setCurrentIndex(-1);
    chooser->setMaxVisibleItems(Trends::QuantityCount);
    chooser->setAccessibleName(tr("Obarvit podle vlastnosti"));
    chooser->setCursor(cursor);

    temperature = new QSlider(Qt::Horizontal, surface);
    temperature->setObjectName(QStringLiteral("temperature"));
    temperature->setGeometry(Twips::toRect(3000, 330, 2300, 300));
    temperature->setRange(Trends::MinCentikelvin, Trends::MaxCentikelvin);
    temperature->setSingleStep(100);
    temperature->setPageStep(10000);
    temperature->setValue(Trends::RoomCentikelvin);
    temperature->setAccessibleName(tr("Teplota"));

    temperatureCaption = new QLabel(surface);
    temperatureCaption->setObjectName(QStringLiteral("temperatureCaption"));
    temperatureCaption->setGeometry(Twips::toRect(5350, 350, 2000, 270));
    temperatureCaption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    roomTemperature = new QPushButton(tr("20 °C"), surface);
    roomTemperature->setObjectName(QStringLiteral("roomTemperature"));
    roomTemperature->setGeometry(Twips::toRect(7400, 330, 1050, 300));
    roomTemperature->setToolTip(tr(" Zpět na 20 °C, na skupenství za normálních podmínek "));
    roomTemperature->setAccessibleName(tr("Zpět na 20 °C"));
    roomTemperature->setCursor(cursor);

    timeline = new QSlider(Qt::Horizontal, surface);
    timeline->setObjectName(QStringLiteral("timeline"));
    timeline->setGeometry(Twips::toRect(3000, 680, 3000, 300));
    timeline->setRange(0, Trends::lastPosition(today));
    timeline->setSingleStep(1);
    timeline->setPageStep(10);
    timeline->setValue(timeline->maximum());
    timeline->setAccessibleName(tr("Rok objevu"));

    timelineCaption = new QLabel(surface);
    timelineCaption->setObjectName(QStringLiteral("timelineCaption"));
    timelineCaption->setGeometry(Twips::toRect(3000, 1050, 3000, 270));
    timelineCaption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    legend = new TrendLegend(surface);
    legend->setObjectName(QStringLiteral("trendLegend"));
    legend->setGeometry(Twips::toRect(3000, 350, 3070, 970));

    for (QWidget *w : controls()) {
        w->setFont(font);
        w->hide();
    }
}

QList<QWidget *> TrendPanel::controls() const
{
    return {chooser, temperature, temperatureCaption, roomTemperature, timeline, timelineCaption,
        legend};
}

QList<QWidget *> TrendPanel::textControls() const
{
    return {temperatureCaption, timelineCaption, legend};
}
