#pragma once

#include <QList>
#include <QObject>

class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class QWidget;
class TrendLegend;

// The controls the properties mode has beyond its three buttons, each in a part of the panel
// that the views it shows with leave free (twips; the classic legend rows stand at 350, 700
// and 1050, from 3000 to the right):
//
//   1700,  15   Trendy… ▾                     always: the numeric views
//   3000, 330   ├──●────────┤ 20 °C (293,15 K) [20 °C]   state view (row of "Doba objevu")
//   3000, 680   ├────────●──┤                            discovery view (row of "Skupenství")
//   3000,1050   1869: 62 prvků                           discovery view
//   3000, 350   the gradient legend, three rows          numeric views (no classic legend)
//
// The temperature slider reaches over the empty first period of the p-block, above boron.
// Its keys: the arrows a kelvin (a degree) each, Page Up and Page Down a hundred, Home 0 K,
// End 6000 K. The timeline's: a year each, ten a page, Home antiquity, End today.
class TrendPanel : public QObject
{
    Q_OBJECT
public:
    // Makes the controls, hidden, on the surface, in `font`; the buttons take `cursor`.
    TrendPanel(QWidget *surface, const QFont &font, const QCursor &cursor, int today);

    QComboBox *chooser = nullptr;
    QSlider *temperature = nullptr;
    QLabel *temperatureCaption = nullptr;
    QPushButton *roomTemperature = nullptr;
    QSlider *timeline = nullptr;
    QLabel *timelineCaption = nullptr;
    TrendLegend *legend = nullptr;

    // Every control, to hide and to colour; the labels and the legend write in FontColor.
    QList<QWidget *> controls() const;
    QList<QWidget *> textControls() const;
};
