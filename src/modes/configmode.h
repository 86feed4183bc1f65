#pragma once

#include "board/mode.h"

#include <array>

class QLabel;
class OrbitalLabel;

// The electron configuration mode: above the table, the selected element's orbital boxes with
// their arrows, and below them a line such as ₂₆Železo: ₁₈Ar 4s² 3d⁶. The splitting and the
// layout are ConfigLayout's; this panel only shows them.
class ConfigMode : public Mode
{
    Q_OBJECT
public:
    static constexpr ModeId Id = ModeId::Eln;

    explicit ConfigMode(Board &board);

    void enter() override;
    void teardown() override;
    bool cellClick(int n, const QString &strKonfig) override;

    // The name language was switched: the heading of the selected element takes its new name.
    void languageSwitched();

    // The panel's widgets, for the tests and the screen reader; null before the first entry.
    QLabel *Pr() const { return ui.Pr; }
    QLabel *NazevCfg() const { return ui.NazevCfg; }
    const std::array<QLabel *, 11> &Konfig() const { return ui.Konfig; }
    const std::array<OrbitalLabel *, 21> &Konf() const { return ui.Konf; }

private:
    // The panel, created on first entry.
    struct
    {
        QLabel *Pr = nullptr; // proton number, small and lowered
        QLabel *NazevCfg = nullptr; // "Železo:"
        std::array<QLabel *, 11> Konfig {}; // 1…10: core number, core symbol, subshell/count pairs
        std::array<OrbitalLabel *, 21> Konf {}; // 1…20: the upper row
    } ui;

    void createPanel();
    // The panel's texts and boxes for element n with its configuration; 0 shows none.
    void showElement(int n, const QString &strKonfig);

    bool m_lookedUp = false; // an element was looked up since start
};
