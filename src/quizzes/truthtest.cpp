#include "truthtest.h"

#include "artwork/artwork.h"
#include "artwork/atom.h"
#include "board/board.h"
#include "board/clicklabel.h"
#include "board/elementcell.h"
#include "board/sharedtimer.h"
#include "catalogue/elements.h"
#include "catalogue/tablelayout.h"
#include "platform/desktop.h"
#include "platform/look.h"
#include "platform/numbertext.h"
#include "platform/twips.h"
#include "quizzes/answerlog.h"
#include "quizzes/placementtest.h"
#include "quizzes/quizpaint.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace {

using Cell = TruthSeries::Cell;

constexpr VbColor StartColour = 0x00A00000; // dark blue
constexpr VbColor StopColour = 0x000000FF; // red

// Ce…Lu and thorium to the end of period 7: the cells the check boxes take in or leave out.
bool inGroups(PrvkyData::Edition edition, int z)
{
    return Quiz::inGroup(edition, Quiz::Group::Lanthanoids, z)
        || Quiz::inGroup(edition, Quiz::Group::Late, z);
}

// CT_Ar's tooltip names the year of the masses it shows.
QString massTip(PrvkyData::Edition edition)
{
    return edition == PrvkyData::Edition::Iupac2024
        ? QCoreApplication::translate("TruthTest", " atomová relativní hmotnost (IUPAC 2024) ")
        : QCoreApplication::translate("TruthTest", " atomová relativní hmotnost (IUPAC 2001) ");
}

QFont bigFont()
{
    return Look::font(QStringLiteral("Arial"), 11.4, true);
}

} // namespace

TruthTest::TruthTest(Board &board, PlacementTest &placement)
    : Mode(board, ModeId::CT)
    , m_placement(placement)
{ }

void TruthTest::createPanel()
{
    QWidget *s = b.surface();
    b.createCounters(Quiz::RightColour, Quiz::WrongColour);
    const QFont big = bigFont();

    const auto label
        = [&](const char *name, const QRect &place, const QString &tooltip, QLabel *l = nullptr) {
              if (!l)
                  l = new QLabel(s);
              l->setObjectName(QLatin1String(name));
              l->setGeometry(place);
              l->setFont(big);
              l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
              l->setToolTip(tooltip);
              l->setAttribute(Qt::WA_NoMousePropagation); // a label's click is not the window's
              l->hide();
              return l;
          };
    const auto box = [&](const char *name, const QRect &place, const QString &tooltip) {
        auto *box = new QLineEdit(s);
        box->setObjectName(QLatin1String(name));
        box->setGeometry(place);
        box->setFont(big);
        box->setToolTip(tooltip);
        box->installEventFilter(this);
        box->hide();
        return box;
    };

    // Wide enough for the eleven digits of today's most precise masses (30,973761998) in the
    // big type; its middle is where the classic masses have always stood.
    ui.CT_Ar = label("CT_Ar", Twips::toRect(1450, 350, 1500, 390), massTip(b.edition()));
    ui.CT_nazev = box("CT_nazev", Twips::toRect(3100, 300, 2000, 390), tr(" vložte název prvku "));
    ui.CT_znacka
        = box("CT_znacka", Twips::toRect(5300, 300, 600, 390), tr(" vložte značku prvku "));
    ui.CT_znacka->setAlignment(Qt::AlignCenter);
    ui.CT_nazev->setAccessibleName(tr("název prvku"));
    ui.CT_znacka->setAccessibleName(tr("značka prvku"));

    ui.CT_err = label("CT_err", Twips::toRect(3105, 795, 2805, 630), QString());
    ui.CT_err->setFont(Look::font(QStringLiteral("Verdana"), 8.4));
    ui.CT_err->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui.CT_err->setWordWrap(true);
    ui.CT_err->setAutoFillBackground(true);

    // The picture lies over the middle of the table at its own size; the pupil must click it
    // before anything else, so it takes the clicks the cells beneath would get.
    auto *picture = new ClickLabel(s);
    auto *stop = new ClickLabel(s);
    for (ClickLabel *l : {picture, stop})
        connect(l, &ClickLabel::clicked, this, &TruthTest::CT_obr_Click);
    ui.CT_obr = label("CT_obr", QRect(Twips::toRect(3744, 1704, 0, 0).topLeft(), PictureSize),
        tr(" pokračovat "), picture);
    // The hand of the test's picture is the window's own pointer of clickable controls.
    ui.CT_obr->setCursor(Artwork::cellCursor());
    ui.CT_obr->setAccessibleName(tr("Televize"));
    ui.CT_obr->setPixmap(Artwork::picture(
        QStringLiteral("television"), PictureSize, b.surface()->devicePixelRatioF()));
    ui.CT_obr->setProperty(Artwork::NameProperty, QStringLiteral("television"));

    ui.CT_stop = label("CT_stop", Twips::toRect(4260, 2450, 675, 300), tr(" pokračovat "), stop);
    ui.CT_stop->setAlignment(Qt::AlignCenter);
    ui.CT_stop->setCursor(Artwork::cellCursor());

    drawAtomFrames();
}

void TruthTest::redrawPictures()
{
    if (ui.CT_obr)
        drawAtomFrames();
}

void TruthTest::drawAtomFrames()
{
    // Each frame is the part of the television's screen it covers with the atom painted on
    // it, so that the frames sit on the picture without a seam. The timer shows them from 6
    // down to 0; frame k is the atom's frame 6 - k, so that it turns the way the About
    // dialog's does.
    const qreal ratio = b.surface()->devicePixelRatioF();
    const QPixmap tv = ui.CT_obr->pixmap();
    const QRect place = SharedTimer::animationPlace(QPixmap(FrameSize)); // in the surface
    const QPoint offset = place.topLeft() - ui.CT_obr->pos();
    const QRect crop(offset * ratio, FrameSize * ratio);
    for (int k = 0; k < Atom::FrameCount; ++k) {
        QPixmap frame = tv.copy(crop);
        frame.setDevicePixelRatio(ratio);
        QPainter p(&frame);
        Atom::paint(p, QRectF(QPointF(0, 0), QSizeF(FrameSize)), Atom::FrameCount - 1 - k);
        p.end();
        b.CT_Timer->obrAtom[size_t(k)] = frame;
    }
}

bool TruthTest::pictureShown() const
{
    return ui.CT_obr && !ui.CT_obr->isHidden();
}

// --- CT_err -----------------------------------------------------------------------------------

void TruthTest::setErr(const QString &caption, TruthSeries::ErrKind kind)
{
    m_errCaption = caption;
    // The label breaks its lines at LF alone.
    QString shown = caption;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    ui.CT_err->setText(shown);
    setErrBackground(TruthSeries::errBackground(kind, caption, windowColour()));
}

void TruthTest::setErrBackground(quint32 colour)
{
    Look::setBackground(ui.CT_err, colour);
}

// --- cells and the window ---------------------------------------------------------------------

quint32 TruthTest::windowColour() const
{
    return fromQColor(b.surface()->palette().color(QPalette::Window));
}

void TruthTest::setWindowColour(quint32 colour)
{
    Look::setBackground(b.surface(), colour);
    // The atom's frame goes with the old colour, as any paint on the window would.
    b.CT_Timer->clearAnimationFrame();
}

void TruthTest::paintCell(int z)
{
    Quiz::paintCell(b.Z[z], m_series.cell(z), b.BgrS, windowColour(), b.FontColorZn);
}

void TruthTest::paintCells()
{
    for (int z = 1; z < b.cellCount(); ++z)
        paintCell(z);
}

void TruthTest::groupsFollowBoxes()
{
    // The placement test's check-box rule: its count box keeps to the limit the boxes give,
    // and the groups' cells not asked in this series turn blank or take the window's colour.
    m_placement.PocetPr_LostFocus(); // also creates the hidden boxes on the first use
    m_series.includeGroups(m_placement.lanthanoidsIncluded(), m_placement.lateIncluded());
    for (int z = 1; z < b.cellCount(); ++z)
        if (inGroups(b.edition(), z))
            paintCell(z);
}

void TruthTest::showCounts()
{
    b.Dobre->setText(QString::number(m_series.dobre));
    b.Spatne->setText(QString::number(m_series.spatne));
}

double TruthTest::CT()
{
    const int t = m_series.draw(b.tmpTestZn, [] { return Desktop::instance().random(); });
    b.setQuestion(t);
    b.tmpTestZn = qint16(t);
    PrvkyData::DataPrvku(b.edition(), t, b.element);
    return b.element.Ar;
}

void TruthTest::showMass()
{
    // A pupil must read every digit: a mass wider than the box (in a stand-in face) takes
    // smaller type.
    const QString mass = NumberText::mass(CT());
    ui.CT_Ar->setFont(Look::fitted(bigFont(), mass, ui.CT_Ar->contentsRect().width()));
    ui.CT_Ar->setText(mass);
    m_askedAtMs = Desktop::instance().elapsedMs();
}

// --- entering and leaving ---------------------------------------------------------------------

void TruthTest::enter()
{
    if (!ui.CT_Ar)
        createPanel();
    setWindowColour(b.Bgr);
    // A lanthanum or actinium blink carried in from the keyboard ends here: the timer's effect
    // in a test is the atom of a won series.
    b.CT_Timer->setEnabled(false);
    // The series is played on the table shown: the window enters the test again when the
    // table changes.
    m_series.setEdition(b.edition());
    ui.CT_Ar->setToolTip(massTip(b.edition()));
    m_series.start(false, false); // the groups follow the boxes below
    showCounts();
    b.Dobre->setGeometry(Twips::toRect(1860, 900, 315, 225));
    b.Spatne->setGeometry(Twips::toRect(2200, 900, 315, 225));
    b.nFaze = 0;

    Look::setTextColor(ui.CT_Ar, b.FontColorZn);
    Look::setTextColor(ui.CT_err, b.FontColorZn);
    setErr(TruthSeries::instructions(), TruthSeries::ErrKind::Instructions);

    Quiz::hideNames(b);
    paintCells();
    b.Dobre->show();
    b.Spatne->show();
    groupsFollowBoxes();

    showMass();
    ui.CT_nazev->show();
    ui.CT_znacka->show();
    ui.CT_err->show();
    if (ui.CT_Ar->isHidden()) {
        // Not running before: the pupil starts the first series by clicking the picture.
        ui.CT_obr->show();
        ui.CT_obr->raise(); // over every panel made since
        showStop(tr("START!"), StartColour);
    }
}

void TruthTest::teardown()
{
    if (!ui.CT_Ar)
        return;
    // The picture's rule first: it stops the animation and, after a played series, starts a
    // new one that the steps below take down again; only its element stays, in tmpTestZn.
    CT_obr_Click();
    for (QWidget *c : {static_cast<QWidget *>(ui.CT_Ar), static_cast<QWidget *>(ui.CT_nazev),
             static_cast<QWidget *>(ui.CT_znacka), static_cast<QWidget *>(ui.CT_err),
             static_cast<QWidget *>(b.Dobre), static_cast<QWidget *>(b.Spatne)})
        c->hide();
    setErr(QString());
    ui.CT_nazev->clear();
    ui.CT_znacka->clear();
    setWindowColour(b.Bgr);
    Quiz::restoreCells(b);
    m_series.leave();
    showCounts();
    b.setQuestion(0);
    b.Blank->setFocus();
}

void TruthTest::CT_obr_Click()
{
    ui.CT_obr->hide();
    ui.CT_stop->hide();
    ui.CT_Ar->show();
    if (m_series.answers() != 0) {
        setErr(QString());
        b.CT_Timer->setEnabled(false);
        enter(); // a new series at once: CT_Ar shows, so no "START!"
    }
    ui.CT_nazev->setFocus();
}

void TruthTest::showStop(const QString &caption, quint32 colour)
{
    Look::setTextColor(ui.CT_stop, colour);
    ui.CT_stop->setText(caption);
    // Sized to its text, about the middle of its place: the middle of the screen.
    const QRect place = Twips::toRect(4260, 2450, 675, 300);
    ui.CT_stop->adjustSize();
    QRect r = ui.CT_stop->geometry();
    r.moveCenter(place.center());
    ui.CT_stop->setGeometry(r);
    ui.CT_stop->show();
    ui.CT_stop->raise();
}

// --- answering --------------------------------------------------------------------------------

void TruthTest::CT_znacka_LostFocus()
{
    const QString cased = TruthSeries::symbolCase(ui.CT_znacka->text());
    if (cased != ui.CT_znacka->text())
        ui.CT_znacka->setText(cased);
}

bool TruthTest::cellClick(int n, const QString &)
{
    if (!ui.CT_Ar || pictureShown() || m_series.over())
        return false;
    setErr(QString());
    setErrBackground(b.Bgr);

    const int asked = m_series.T;
    const TruthSeries::Answer a = m_series.answer(n, {ui.CT_nazev->text(), ui.CT_znacka->text()},
        {b.NazevPrvku[size_t(asked)], b.Z[asked]->text(), ui.CT_Ar->text()});
    if (a.ignored)
        return false;
    ui.CT_znacka->setText(a.symbolBox);
    if (a.inputError) {
        setErr(TruthSeries::errorCaption(a.inputError->message));
        (a.inputError->focus == TruthSeries::Focus::Name ? ui.CT_nazev : ui.CT_znacka)->setFocus();
        return false;
    }

    if (m_placement.logging()) {
        AnswerRecord::Answer r;
        r.when = Desktop::instance().now();
        r.test = AnswerRecord::Test::Truth;
        r.asked = asked;
        r.askedSymbol = PrvkyData::symbol(b.edition(), asked);
        r.right = a.right;
        r.clicked = n;
        r.clickedSymbol = PrvkyData::symbol(b.edition(), n);
        r.nameRight = a.nameRight;
        r.symbolRight = a.symbolRight;
        r.placeRight = a.placeRight;
        r.milliseconds = Desktop::instance().elapsedMs() - m_askedAtMs;
        AnswerLog::record(b.window(), r);
    }

    ElementCell *cell = b.Z[asked];
    if (a.right) {
        cell->setBackground(Quiz::RightColour);
        showCounts();
        if (m_series.won()) {
            endOfSeries(Quiz::RightColour);
            b.CT_Timer->setEnabled(true);
            b.CT_Timer->setInterval(SharedTimer::AnimationInterval);
            b.CT_Timer->tick(); // frame 6 at once, then one every 70 ms
        }
    } else {
        if (a.impossible)
            Desktop::instance().message(b.window(), Desktop::Icon::Critical,
                QStringLiteral("Zorvan"), tr(" Tak tenthle to přece být nemůže! "));
        cell->setBackground(Quiz::WrongColour);
        showCounts();
        setErr(a.explanation);
        if (m_series.lost()) {
            endOfSeries(Quiz::WrongColour);
            showStop(tr("STOP!"), StopColour);
        }
    }
    // The asked element shows its symbol and, in its tooltip, its name.
    cell->setTextColor(b.FontColorZn);
    cell->setToolTip(QLatin1Char(' ') + b.NazevPrvku[size_t(asked)] + QLatin1Char(' '));

    showMass(); // the next element, also after the end of the series
    ui.CT_nazev->clear();
    ui.CT_znacka->clear();
    if (!ui.CT_nazev->isHidden())
        ui.CT_nazev->setFocus();
    else
        b.Blank->setFocus(); // no hidden box keeps the keys
    return false;
}

void TruthTest::endOfSeries(quint32 colour)
{
    setWindowColour(colour);
    setErrBackground(colour);
    groupsFollowBoxes(); // the groups left out take the new colour
    ui.CT_obr->show();
    ui.CT_obr->raise();
    for (QWidget *c : {static_cast<QWidget *>(ui.CT_nazev), static_cast<QWidget *>(ui.CT_znacka),
             static_cast<QWidget *>(ui.CT_Ar)})
        c->hide();
}

bool TruthTest::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusOut:
        if (watched == ui.CT_znacka) {
            // Leaving the box for another control; switching windows or opening a menu is no
            // leaving.
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                CT_znacka_LostFocus();
        }
        break;
    default:
        break;
    }
    return Mode::eventFilter(watched, event);
}
