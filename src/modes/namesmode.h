#pragma once

#include "board/mode.h"

#include <QFont>
#include <array>

class NameLanguage;
class QLabel;

// The names mode: the selected element's national, Latin, English and German names, its
// proton number, mass and electronegativity. A click on any value copies it to the clipboard
// and shows it in the box "Schránka"; that box (Text(8)) serves the symbol search and the
// formula mode as well, so its click rule works in every mode.
class NamesMode : public Mode
{
    Q_OBJECT
public:
    static constexpr ModeId Id = ModeId::Nazvy;

    // The panel shows the flag and the placeholder of the language in force.
    NamesMode(Board &board, const NameLanguage &language);

    void enter() override;
    void teardown() override;
    bool cellClick(int n, const QString &strKonfig) override;

    // The copy rule of a click or double-click on Text(i), i = 1…8.
    void Text_Click(int i);
    // A click on the label Data(i), i = 1…3: the copy rule of the value beside it.
    void Data_Click(int i) { Text_Click(i + 4); }

    // Shows the flag of the national names, Slovak or Czech, in place of the other one.
    void showFlag(bool slovak);
    // The names in force changed: the flag follows while the panel shows.
    void languageSwitched(bool slovak);

    // The panel's widgets, for the tests and the screen reader; null before the first entry.
    QLabel *Czech() const { return ui.Czech; }
    QLabel *Slovak() const { return ui.Slovak; }
    QLabel *Latin() const { return ui.Latin; }
    QLabel *English() const { return ui.English; }
    QLabel *German() const { return ui.German; }
    const std::array<QLabel *, 4> &Data() const { return ui.Data; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The panel's own controls; created on the first entry.
    struct
    {
        QLabel *Czech = nullptr;
        QLabel *Slovak = nullptr;
        QLabel *Latin = nullptr;
        QLabel *English = nullptr;
        QLabel *German = nullptr;
        std::array<QLabel *, 4> Data {}; // 1…3: "Z", "Ar", "E"
    } ui;

    void buildPanel();

    const NameLanguage &m_language;
    const QFont m_massFont; // of the box Ar as the board made it; long masses take less
    bool m_afterDoubleClick = false;
};
