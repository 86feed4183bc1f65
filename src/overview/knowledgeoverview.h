#pragma once

#include "answers/knowledge.h"
#include "board/mode.h"

#include <QList>
#include <memory>

class OverviewLegend;
class QComboBox;
class QLabel;
class QPushButton;

// "Přehled znalostí": the table painted by the share of right answers of each element, from
// the pupil's own answers file or from a class's files together.
//
//   1350, 15   [umístění v tabulce ▾] [Procvičit] [Otevřít výsledky třídy…]   above periods 1–3,
//   1350,400   ▕red ··· pale ··· blue▏     Moje výsledky – odpovědí: 57   between the groups
//              0 %     50 %     100 %      3 řádky nešlo přečíst           1, 2 and 13–18
//              [nezkoušeno] podíl správných
//   4300,1275                       [Moje výsledky]   in a class's overview
//
// The cells take the colours of Knowledge and tooltips such as "Fe: 7×, správně 5× (71 %),
// naposledy 14. 12. 2026"; a click on a cell only selects it. The answers are read at each
// entry and dropped when the mode ends; the class's files are only ever read. "Procvičit" asks
// the window for a practice series (practiseRequested), which the placement test plays.
class KnowledgeOverview : public Mode
{
    Q_OBJECT
public:
    static constexpr ModeId Id = ModeId::Prehled;

    explicit KnowledgeOverview(Board &board);

    void enter() override;
    void teardown() override;

    void setSource(Knowledge::Source source);
    Knowledge::Source source() const { return m_source; }
    // "Otevřít výsledky třídy…": the files or the folder chosen, painted together.
    void openClass();
    // "Moje výsledky": back to the pupil's own file.
    void showOwn();
    // "Procvičit".
    void practise();

    const Knowledge *knowledge() const { return m_knowledge.get(); }
    bool classShown() const { return m_class; }

    // The panel's controls, for the tests and the screen reader; null before the first entry.
    QComboBox *chooser() const { return ui.chooser; }
    QPushButton *practiseButton() const { return ui.practise; }
    QPushButton *classButton() const { return ui.openClass; }
    QPushButton *ownButton() const { return ui.own; }
    QLabel *status() const { return ui.status; }
    OverviewLegend *legend() const { return ui.legend; }

signals:
    // The tallies of elements 0…118 that a practice series draws from.
    void practiseRequested(const QList<Knowledge::Tally> &tallies);

protected:
    void editionChanging() override;
    void editionChanged() override;

private:
    struct
    {
        QComboBox *chooser = nullptr;
        QPushButton *practise = nullptr;
        QPushButton *openClass = nullptr;
        QPushButton *own = nullptr;
        OverviewLegend *legend = nullptr;
        QLabel *status = nullptr;
    } ui;

    void createPanel();
    void readOwn();
    void show();
    void paintCells();
    void warnUnreadable(const QStringList &files);
    QList<QWidget *> controls() const;

    std::unique_ptr<Knowledge> m_knowledge;
    Knowledge::Source m_source = Knowledge::Source::Both;
    bool m_class = false;
};
