#pragma once

#include "board/mode.h"
#include "modes/propertyclasses.h"
#include "modes/trends.h"
#include "platform/vbcolor.h"

#include <array>
#include <optional>

class QLabel;
class QPushButton;
class TrendPanel;

// The properties mode: three buttons colour the table by state, radioactivity or discovery,
// and a legend of coloured labels tells what each colour means. The legend labels hold the
// colours: a view paints a class in its label's background as it is at that moment. The
// discovery legends can be clicked to pick out one period; the state view makes Ga, Cs and Fr
// blink through the shared timer. Cells are not clickable here: they show the system pointer
// and a click only looks the element up.
//
// Beyond the three views (TrendPanel, Trends): a chooser colours the table by a number on a
// gradient, with the value in each cell's tooltip; the state view's slider moves the
// temperature, the discovery view's the year. Both sliders start where the fixed view is (20 °C,
// today), and there the view is the fixed one, blinking and legend included.
class PropertiesMode : public Mode
{
    Q_OBJECT
public:
    static constexpr ModeId Id = ModeId::Vl;

    explicit PropertiesMode(Board &board);

    void enter() override;
    void teardown() override;

    void btnVl_Click(int k);
    void lblVl_Click(int k);

    // The background of legend label lblVl(k), which the views paint with.
    VbColor legendColor(int k) const;
    // True while the state view shows: only then do Ga, Cs and Fr blink.
    bool stateViewShown() const { return m_stateView; }
    // The colour the blinking elements take while the state view shows ("kapalné"), else none.
    std::optional<VbColor> liquidBlink() const;

    // A numeric view: the cells on the quantity's gradient, its legend, the values as tooltips.
    void showQuantity(Trends::Quantity q);
    std::optional<Trends::Quantity> quantityShown() const { return m_quantity; }
    // The state view at a temperature, in hundredths of a kelvin (the slider's value).
    void setTemperature(int centikelvin);
    // The discovery view by a position of the timeline (0 antiquity, then year by year).
    void setTimelinePosition(int position);
    // What the cell of element z says on hovering in a numeric view: its name and value.
    QString cellToolTip(int z) const;
    // FontColorZn was chosen anew (and given to every cell): a numeric view takes back its
    // symbols' contrast, the timeline its empty places.
    void symbolColourChosen();

    // The panel's widgets, for the tests and the screen reader; null before the first entry.
    const std::array<QPushButton *, PropertyClasses::ButtonCount> &btnVl() const
    {
        return ui.btnVl;
    }
    const std::array<QLabel *, PropertyClasses::MaxLegendCount> &lblVl() const { return ui.lblVl; }
    const TrendPanel *trends() const { return ui.trends; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The panel, created on the first entry.
    struct
    {
        std::array<QPushButton *, PropertyClasses::ButtonCount> btnVl {};
        std::array<QLabel *, PropertyClasses::MaxLegendCount> lblVl {};
        TrendPanel *trends = nullptr;
    } ui;

    void createPanel();
    void paintView(PropertyClasses::View view);
    // Shows the trend controls of a fixed view, at their starts, and no numeric view.
    void showTrendControls(std::optional<PropertyClasses::View> view);
    void temperatureMoved(int centikelvin);
    void timelineMoved(int position);

    bool m_stateView = false;
    std::optional<Trends::Quantity> m_quantity;
};
