#include "placementtest.h"

#include "board/board.h"
#include "board/elementcell.h"
#include "board/sharedtimer.h"
#include "catalogue/tablelayout.h"
#include "platform/desktop.h"
#include "platform/look.h"
#include "platform/twips.h"
#include "quizzes/answerlog.h"
#include "quizzes/quizpaint.h"
#include "quizzes/testlog.h"

#include <QCheckBox>
#include <QDir>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <functional>

namespace {

using Cell = PlacementSeries::Cell;
using Group = PlacementSeries::Group;

constexpr VbColor Black = 0x00000000; // the symbol of an answer

// The check boxes act when a mouse button is released over them, after the box has taken its
// new state; a change made with the keyboard recolours nothing.
class MouseUpCheckBox : public QCheckBox
{
public:
    using QCheckBox::QCheckBox;
    std::function<void()> onMouseUp;

protected:
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        QCheckBox::mouseReleaseEvent(e);
        if (onMouseUp)
            onMouseUp();
    }
};

} // namespace

PlacementTest::PlacementTest(Board &board)
    : Mode(board, ModeId::Pozice)
{ }

void PlacementTest::mnuLogClear_Click()
{
    if (!TestLog::clear(TestLog::path())) {
        Desktop::instance().message(b.window(), Desktop::Icon::Warning, tr("Upozornění"),
            tr("Log testu\n%1\nnelze vymazat ani vytvořit.")
                .arg(QDir::toNativeSeparators(TestLog::path())));
    }
    // The answers go with the results.
    if (!AnswerRecord::clear(AnswerRecord::path())) {
        Desktop::instance().message(b.window(), Desktop::Icon::Warning, tr("Upozornění"),
            tr("Soubor odpovědí\n%1\nnelze vymazat.")
                .arg(QDir::toNativeSeparators(AnswerRecord::path())));
    }
}

void PlacementTest::symbolColourChosen()
{
    if (ui.TestP)
        Look::setTextColor(ui.TestP, b.FontColorZn);
}

void PlacementTest::cellFontChosen()
{
    if (!ui.TestP)
        return;
    QFont big = b.cellFont();
    big.setPointSizeF(big.pointSizeF() + 3);
    // Only what differs, so an unchanged font costs no new layout.
    const QFont now = ui.TestP->font();
    if (now.family() != big.family() || now.pointSizeF() != big.pointSizeF()
        || now.bold() != big.bold() || now.italic() != big.italic())
        ui.TestP->setFont(big);
}

bool PlacementTest::lanthanoidsIncluded() const
{
    return ui.chbLant->isChecked();
}

bool PlacementTest::lateIncluded() const
{
    return ui.chbAct->isChecked();
}

void PlacementTest::createPanel()
{
    QWidget *s = b.surface();
    b.createCounters(Quiz::RightColour, Quiz::WrongColour);

    ui.TestP = new QLabel(s);
    ui.TestP->setObjectName(QStringLiteral("TestP"));
    ui.TestP->setGeometry(Twips::toRect(2340, 240, 555, 600));
    ui.TestP->setFrameStyle(QFrame::Box | QFrame::Plain);
    ui.TestP->setLineWidth(1);
    ui.TestP->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ui.TestP->setAttribute(Qt::WA_NoMousePropagation);
    ui.TestP->hide();

    ui.PocetPr = new QLineEdit(QStringLiteral("30"), s);
    ui.PocetPr->setObjectName(QStringLiteral("PocetPr"));
    ui.PocetPr->setGeometry(Twips::toRect(3480, 240, 405, 300));
    ui.PocetPr->setAlignment(Qt::AlignRight);
    ui.PocetPr->setAccessibleName(tr("počet zkoušených prvků")); // the label beside it
    ui.PocetPr->installEventFilter(this);
    ui.PocetPr->hide();

    ui.Pocet = new QLabel(tr("počet zkoušených prvků"), s);
    ui.Pocet->setObjectName(QStringLiteral("Pocet"));
    ui.Pocet->setGeometry(Twips::toRect(3960, 270, 1900, 250));
    ui.Pocet->setAttribute(Qt::WA_NoMousePropagation);
    // Not among the controls a colour choice changes: made on the first entry, it still takes
    // the colour the window had at start-up.
    Look::setTextColor(ui.Pocet, b.startFontColor);
    ui.Pocet->hide();

    const auto checkBox = [&](const QString &caption, const char *name, const QRect &place,
                              Group group) {
        auto *box = new MouseUpCheckBox(caption, s);
        box->setObjectName(QLatin1String(name));
        // A box lower than the style's indicator would cut off its lower edge.
        const int indicator = box->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, box);
        box->setGeometry(place.adjusted(0, 0, 0, std::max(0, indicator - place.height())));
        box->onMouseUp = [this, group, box] { groupMouseUp(group, box); };
        b.addFontColorControl(box);
        box->hide();
        return box;
    };
    ui.chbLant = checkBox(tr("včetně Lanthanoidů "), "chbLant", Twips::toRect(3480, 550, 1800, 300),
        Group::Lanthanoids);
    ui.chbAct = checkBox(
        tr("včetně Aktinoidů"), "chbAct", Twips::toRect(3480, 850, 1800, 195), Group::Late);
    showLateTip();
}

void PlacementTest::showLateTip()
{
    // The box's tooltip names the last element it leaves out, the table's last.
    const bool full = b.edition() == PrvkyData::Edition::Iupac2024;
    ui.chbAct->setToolTip(full ? tr("Vynechány jsou všechny prvky ležící za Aktiniem! (navíc "
                                    "tedy i Rutherdfordium až Oganesson)")
                               : tr("Vynechány jsou všechny prvky ležící za Aktiniem! (navíc "
                                    "tedy i Rutherdfordium až Meitnerium)"));
}

int PlacementTest::limit() const
{
    return PlacementSeries::limit(b.edition(), ui.chbLant->isChecked(), ui.chbAct->isChecked());
}

void PlacementTest::enter()
{
    if (!ui.TestP)
        createPanel();
    m_active = true;
    // A lanthanum or actinium blink carried in from the keyboard ends here: the timer's effect
    // in a test is the atom of a won series.
    b.CT_Timer->setEnabled(false);
    showCounts(0, 0);
    b.Dobre->setGeometry(Twips::toRect(2280, 900, 315, 225));
    b.Spatne->setGeometry(Twips::toRect(2620, 900, 315, 225));
    // The cells' font 3 points larger and their colours, as they are now: the label is made
    // on first entry, and the font and colours may have been chosen since.
    QFont big = b.cellFont();
    big.setPointSizeF(big.pointSizeF() + 3);
    ui.TestP->setFont(big);
    Look::setTextColor(ui.TestP, b.FontColorZn);
    Look::setBackground(ui.TestP, b.BgrS);
    ui.TestP->show();

    // Every cell blank, no name in a tooltip; the first element is set below. The series is
    // played on the table shown: the window enters the test again when the table changes.
    m_series.setEdition(b.edition());
    showLateTip();
    m_series.start(0);
    Quiz::hideNames(b);
    paintCells();
    for (QWidget *c : {static_cast<QWidget *>(b.Dobre), static_cast<QWidget *>(b.Spatne),
             static_cast<QWidget *>(ui.chbLant), static_cast<QWidget *>(ui.chbAct),
             static_cast<QWidget *>(ui.PocetPr), static_cast<QWidget *>(ui.Pocet)})
        c->show();
    chbLant_MouseUp();
    chbAct_MouseUp();

    // The element left behind by a test, else one of hydrogen to barium, whatever the boxes
    // leave out.
    const bool remembered = b.tmpTestZn > 0 && b.tmpTestZn <= b.elementCount();
    m_series.T = PlacementSeries::firstElement(
        b.edition(), b.tmpTestZn, remembered ? 0.0 : Desktop::instance().random());
    showAsked();
}

void PlacementTest::teardown()
{
    if (!ui.TestP)
        return;
    m_active = false;
    b.tmpTestZn = qint16(m_series.leave());
    b.setQuestion(0);
    ui.TestP->hide();
    Quiz::restoreCells(b);
    for (QWidget *c : {static_cast<QWidget *>(b.Dobre), static_cast<QWidget *>(b.Spatne),
             static_cast<QWidget *>(ui.chbLant), static_cast<QWidget *>(ui.chbAct),
             static_cast<QWidget *>(ui.Pocet), static_cast<QWidget *>(ui.PocetPr)})
        c->hide();
    showCounts(0, 0);
    b.Blank->setFocus();
}

void PlacementTest::practise(const QList<Knowledge::Tally> &tallies)
{
    if (!m_active)
        return;
    PocetPr_LostFocus(); // the length the box shows, within its limit
    QList<int> plan
        = PlacementSeries::practicePlan(tallies, ui.PocetPr->text().toInt(), b.edition(),
            lanthanoidsIncluded(), lateIncluded(), [] { return Desktop::instance().random(); });
    if (plan.isEmpty())
        return;
    m_series.start(plan.takeFirst());
    m_series.setPlan(plan);
    paintCells();
    chbLant_MouseUp();
    chbAct_MouseUp();
    showCounts(0, 0);
    showAsked();
}

void PlacementTest::showAsked()
{
    m_askedAtMs = Desktop::instance().elapsedMs();
    b.setQuestion(m_series.T);
    ui.TestP->setText(b.Z[m_series.T]->text());
}

void PlacementTest::showCounts(int dobre, int spatne)
{
    b.Dobre->setText(QString::number(dobre));
    b.Spatne->setText(QString::number(spatne));
}

void PlacementTest::paintCell(int z)
{
    // Left-out cells in the window's current colour: the hour-of-truth test changes it.
    Quiz::paintCell(b.Z[z], m_series.cell(z), b.BgrS,
        fromQColor(b.surface()->palette().color(QPalette::Window)), Black);
}

void PlacementTest::paintCells()
{
    for (int z = 1; z < b.cellCount(); ++z)
        paintCell(z);
}

void PlacementTest::warnCount()
{
    Desktop::instance().message(
        b.window(), Desktop::Icon::Warning, tr("Upozornění"), tr("Počet musí být číslo!"));
}

void PlacementTest::PocetPr_LostFocus()
{
    if (!ui.PocetPr)
        createPanel();
    // After a switch of tables the box shows the length chosen for the table shown now.
    const QString count = m_series.countFor(b.edition(), ui.PocetPr->text());
    if (count != ui.PocetPr->text())
        ui.PocetPr->setText(count);
    const PlacementSeries::CountCheck c = PlacementSeries::checkCount(ui.PocetPr->text(), limit());
    ui.PocetPr->setText(c.text);
    if (c.notNumeric) {
        warnCount();
        if (ui.PocetPr->isVisible())
            ui.PocetPr->setFocus();
    }
}

bool PlacementTest::mayChangeEdition()
{
    if (!m_active || m_series.nBody == 0)
        return true;
    return Desktop::instance().question(b.window(), tr("Přepnutí tabulky"),
        tr("Přepnutím tabulky skončí rozehraná série testu (zodpovězeno %1 z %2). "
           "Přepnout tabulku?")
            .arg(m_series.nBody)
            .arg(m_series.nPr));
}

void PlacementTest::chbLant_MouseUp()
{
    if (!ui.chbLant)
        createPanel();
    groupMouseUp(Group::Lanthanoids, ui.chbLant);
}

void PlacementTest::chbAct_MouseUp()
{
    if (!ui.chbAct)
        createPanel();
    groupMouseUp(Group::Late, ui.chbAct);
}

void PlacementTest::groupMouseUp(Group group, const QCheckBox *box)
{
    PocetPr_LostFocus(); // the count respects the new limit
    m_series.includeGroup(group, box->isChecked());
    for (int z = 1; z < b.cellCount(); ++z)
        if (PlacementSeries::inGroup(b.edition(), group, z))
            paintCell(z);
}

bool PlacementTest::cellClick(int n, const QString &)
{
    if (!m_active)
        return true;
    const PlacementSeries::Answer a
        = m_series.answer(n, ui.PocetPr->text(), ui.chbLant->isChecked(), ui.chbAct->isChecked(),
            Desktop::instance().elapsedMs(), [] { return Desktop::instance().random(); });
    if (a.countText)
        ui.PocetPr->setText(*a.countText);
    if (a.ignored) {
        warnCount();
        ui.PocetPr->setFocus();
        return false;
    }

    if (a.scored && m_logging) {
        AnswerRecord::Answer r;
        r.when = Desktop::instance().now();
        r.test = (a.result ? a.result->practice : m_series.practising())
            ? AnswerRecord::Test::Practice
            : AnswerRecord::Test::Placement;
        r.asked = a.asked;
        r.askedSymbol = PrvkyData::symbol(b.edition(), a.asked);
        r.right = n == a.asked;
        r.clicked = n;
        // The sample cell above the table (Z(0)) is no element: recorded without one.
        if (n >= 1 && n <= b.elementCount())
            r.clickedSymbol = PrvkyData::symbol(b.edition(), n);
        r.milliseconds = Desktop::instance().elapsedMs() - m_askedAtMs;
        AnswerLog::record(b.window(), r);
    }
    if (a.scored) {
        // The asked element's symbol shows before any message; its colour tells the answer.
        ElementCell *asked = b.Z[a.asked];
        asked->setTextColor(Black);
        if (a.impossible)
            Desktop::instance().message(b.window(), Desktop::Icon::Critical,
                QStringLiteral("Zorvan"), tr(" Tak tenthle to přece být nemůže! "));
        asked->setBackground(n == a.asked ? Quiz::RightColour : Quiz::WrongColour);
        if (a.result)
            endOfSeries(*a.result);
        else
            showCounts(m_series.dobre, m_series.spatne);
    } else {
        // The count fell to the answers given: the series starts again, nothing scored.
        paintCells();
        showCounts(0, 0);
    }
    showAsked();
    b.Blank->setFocus();
    return false;
}

void PlacementTest::endOfSeries(const PlacementSeries::Result &result)
{
    // The finished series still shows while the result is read: its colours, its counts and
    // its last symbol in TestP.
    showCounts(result.dobre, result.spatne);
    b.setQuestion(m_series.T);
    Desktop::instance().message(
        b.window(), Desktop::Icon::Information, tr("Výsledek"), result.message());

    if (m_logging && !result.practice) {
        // The wall date, also after midnight.
        const TestLog::Entry e = result.logEntry(Desktop::instance().now().date());
        const QString path = TestLog::path();
        if (!TestLog::append(path, e)) {
            Desktop::instance().message(b.window(), Desktop::Icon::Warning, tr("Upozornění"),
                tr("Do logu testu\n%1\nnelze zapsat. Výsledek této série v něm chybí.")
                    .arg(QDir::toNativeSeparators(path)));
        }
    }

    paintCells();
    showCounts(0, 0);
}

bool PlacementTest::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui.PocetPr && event->type() == QEvent::FocusOut && m_active) {
        // The focus moved to another control of the window; switching windows or opening a
        // menu is no leaving. Run after the focus change, since the rule may show a message.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            QTimer::singleShot(0, this, [this] {
                if (m_active)
                    PocetPr_LostFocus();
            });
    }
    return Mode::eventFilter(watched, event);
}
