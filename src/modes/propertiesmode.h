#pragma once

#include "board/mode.h"
#include "modes/propertyclasses.h"
#include "platform/vbcolor.h"

#include <array>
#include <optional>

class QLabel;
class QPushButton;

// The properties mode: three buttons colour the table by state, radioactivity or discovery,
// and a legend of coloured labels tells what each colour means. The legend labels hold the
// colours: a view paints a class in its label's background as it is at that moment. The
// discovery legends can be clicked to pick out one period; the state view makes Ga, Cs and Fr
// blink through the shared timer. Cells are not clickable here: they show the system pointer
// and a click only looks the element up.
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

    // The panel's widgets, for the tests and the screen reader; null before the first entry.
    const std::array<QPushButton *, PropertyClasses::ButtonCount> &btnVl() const
    {
        return ui.btnVl;
    }
    const std::array<QLabel *, PropertyClasses::MaxLegendCount> &lblVl() const { return ui.lblVl; }

private:
    // The panel, created on the first entry.
    struct
    {
        std::array<QPushButton *, PropertyClasses::ButtonCount> btnVl {};
        std::array<QLabel *, PropertyClasses::MaxLegendCount> lblVl {};
    } ui;

    void createPanel();
    void paintView(PropertyClasses::View view);

    bool m_stateView = false;
};
