#include "knowledgeoverview.h"

#include "answers/answerrecord.h"
#include "artwork/artwork.h"
#include "board/board.h"
#include "board/elementcell.h"
#include "catalogue/edition.h"
#include "overview/overviewlegend.h"
#include "platform/desktop.h"
#include "platform/look.h"
#include "platform/twips.h"
#include "quizzes/quizpaint.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>

KnowledgeOverview::KnowledgeOverview(Board &board)
    : Mode(board, ModeId::Prehled)
{ }

void KnowledgeOverview::createPanel()
{
    QWidget *s = b.surface();
    const QFont font = Look::font(QStringLiteral("Arial"), 8.4);
    const QCursor cursor = Artwork::cellCursor();

    ui.chooser = new QComboBox(s);
    ui.chooser->setObjectName(QStringLiteral("overviewSource"));
    ui.chooser->setGeometry(Twips::toRect(1350, 15, 1750, 285));
    // In the order of Knowledge::Source.
    ui.chooser->addItems({tr("umístění v tabulce"), tr("hodina pravdy"), tr("oba testy")});
    ui.chooser->setCurrentIndex(int(m_source));
    ui.chooser->setAccessibleName(tr("Odpovědi testu"));
    ui.chooser->setCursor(cursor);
    connect(ui.chooser, &QComboBox::activated, this,
        [this](int index) { setSource(Knowledge::Source(index)); });

    const auto button = [&](const QString &caption, const char *name, const QRect &place) {
        auto *button = new QPushButton(caption, s);
        button->setObjectName(QLatin1String(name));
        button->setGeometry(place);
        button->setCursor(cursor);
        return button;
    };
    ui.practise = button(tr("Procvičit"), "overviewPractise", Twips::toRect(3150, 15, 900, 285));
    ui.practise->setToolTip(tr(" Test umístění z prvků s nejmenším podílem správných odpovědí "));
    connect(ui.practise, &QPushButton::clicked, this, &KnowledgeOverview::practise);
    ui.openClass = button(
        tr("Otevřít výsledky třídy…"), "overviewOpenClass", Twips::toRect(4100, 15, 1950, 285));
    ui.openClass->setToolTip(tr(" Soubory odpovědí žáků, nebo složka, v níž jsou "));
    connect(ui.openClass, &QPushButton::clicked, this, &KnowledgeOverview::openClass);
    ui.own = button(tr("Moje výsledky"), "overviewOwn", Twips::toRect(4300, 1275, 1750, 270));
    connect(ui.own, &QPushButton::clicked, this, &KnowledgeOverview::showOwn);

    ui.legend = new OverviewLegend(s);
    ui.legend->setObjectName(QStringLiteral("overviewLegend"));
    ui.legend->setGeometry(Twips::toRect(1350, 400, 3500, 870));

    ui.status = new QLabel(s);
    ui.status->setObjectName(QStringLiteral("overviewStatus"));
    ui.status->setGeometry(Twips::toRect(5100, 350, 3300, 450));
    ui.status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui.status->setAttribute(Qt::WA_NoMousePropagation);

    for (QWidget *w : controls()) {
        w->setFont(font);
        w->hide();
    }
    b.addFontColorControl(ui.legend);
    b.addFontColorControl(ui.status);
}

QList<QWidget *> KnowledgeOverview::controls() const
{
    return {ui.chooser, ui.practise, ui.openClass, ui.own, ui.legend, ui.status};
}

void KnowledgeOverview::enter()
{
    if (!ui.chooser)
        createPanel();
    readOwn();
    for (QWidget *w : controls())
        w->show();
    show();
}

void KnowledgeOverview::teardown()
{
    if (!ui.chooser)
        return;
    for (QWidget *w : controls())
        w->hide();
    Quiz::restoreCells(b);
    m_knowledge.reset(); // nothing of it kept while other modes run
    m_class = false;
}

void KnowledgeOverview::editionChanging()
{
    // The answers stay; only the cells go back to normal for the table left.
    if (b.isActive(Id))
        Quiz::restoreCells(b);
}

void KnowledgeOverview::editionChanged()
{
    if (b.isActive(Id) && m_knowledge)
        paintCells();
}

void KnowledgeOverview::readOwn()
{
    m_knowledge = std::make_unique<Knowledge>();
    m_class = false;
    // A missing file is an empty overview.
    if (m_knowledge->read(AnswerRecord::path()) == Knowledge::ReadStatus::Unreadable)
        warnUnreadable(m_knowledge->failedFiles());
}

void KnowledgeOverview::showOwn()
{
    readOwn();
    show();
}

void KnowledgeOverview::openClass()
{
    const QStringList paths
        = Desktop::instance().chooseOpenFiles(b.window(), tr("Otevřít výsledky třídy"),
            QDir::currentPath(), tr("Odpovědi (*.csv);;Všechny soubory (*)"));
    if (paths.isEmpty())
        return;
    auto k = std::make_unique<Knowledge>();
    for (const QString &path : paths)
        k->read(path);
    if (!k->failedFiles().isEmpty())
        warnUnreadable(k->failedFiles());
    m_knowledge = std::move(k);
    m_class = true;
    show();
}

void KnowledgeOverview::warnUnreadable(const QStringList &files)
{
    QStringList shown;
    for (const QString &f : files)
        shown << QDir::toNativeSeparators(f);
    Desktop::instance().message(b.window(), Desktop::Icon::Warning, tr("Upozornění"),
        files.size() == 1
            ? tr("Soubor odpovědí\n%1\nnelze přečíst.").arg(shown.constFirst())
            : tr("Soubory odpovědí\n%1\nnelze přečíst.").arg(shown.join(QLatin1Char('\n'))));
}

void KnowledgeOverview::setSource(Knowledge::Source source)
{
    m_source = source;
    if (ui.chooser && ui.chooser->currentIndex() != int(source))
        ui.chooser->setCurrentIndex(int(source));
    if (b.isActive(Id) && m_knowledge)
        show();
}

void KnowledgeOverview::show()
{
    const Knowledge &k = *m_knowledge;
    const QLocale locale;
    QString text = m_class ? tr("Výsledky třídy – žáků: %1, odpovědí: %2")
                                 .arg(locale.toString(k.pupils()), locale.toString(k.answers()))
                           : tr("Moje výsledky – odpovědí: %1").arg(locale.toString(k.answers()));
    if (k.damaged() > 0)
        text += QLatin1Char('\n') + Knowledge::damagedText(k.damaged());
    ui.status->setText(text);
    ui.own->setVisible(m_class);

    bool any = false;
    for (int z = 1; z <= b.elementCount() && !any; ++z)
        any = k.tally(z, m_source).asked > 0;
    ui.practise->setEnabled(any);
    paintCells();
}

void KnowledgeOverview::paintCells()
{
    const Knowledge &k = *m_knowledge;
    const QLocale locale;
    for (int z = 1; z < b.cellCount(); ++z) {
        const Knowledge::Tally t = k.tally(z, m_source);
        const Knowledge::CellColours c = Knowledge::colours(t);
        ElementCell *cell = b.Z[z];
        cell->setBackground(c.background);
        cell->setTextColor(c.text);
        cell->setToolTip(Knowledge::tip(PrvkyData::symbol(b.edition(), z), t, locale));
    }
}

void KnowledgeOverview::practise()
{
    if (m_knowledge)
        emit practiseRequested(m_knowledge->tallies(m_source));
}
