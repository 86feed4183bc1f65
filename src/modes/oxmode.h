#pragma once

#include "board/mode.h"

#include <QList>
#include <array>

class QLabel;
class QPushButton;

// The oxidation-number mode: twelve buttons paint the elements that commonly show a number;
// a click on an element lists its numbers in lblOx. The knowledge is OxidationTable's.
class OxMode : public Mode
{
    Q_OBJECT
public:
    static constexpr ModeId Id = ModeId::Ox;

    explicit OxMode(Board &board);

    void enter() override;
    void teardown() override;
    bool cellClick(int n, const QString &strKonfig) override;

    // Paints the elements that commonly show the oxidation number of button k.
    void Ox_Click(int k);

    // The panel's widgets, for the tests and the screen reader; null before the first entry.
    const std::array<QPushButton *, 12> &Ox() const { return ui.Ox; }
    QLabel *lblOx() const { return ui.lblOx; }
    // The uncommon list of the button last looked up.
    QList<int> OxNebezne;

protected:
    void editionChanging() override;
    void editionChanged() override;

private:
    // The element shown as selected when the table switches, clicked again in the new one.
    int m_reselect = 0;

    // The panel, created on first entry.
    struct
    {
        std::array<QPushButton *, 12> Ox {};
        QLabel *lblOx = nullptr;
    } ui;

    void createPanel();
};
