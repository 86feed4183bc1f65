#include "namesmode.h"

#include "artwork/artwork.h"
#include "board/board.h"
#include "board/elementcell.h"
#include "board/namelanguage.h"
#include "catalogue/nationalnames.h"
#include "platform/look.h"
#include "platform/numbertext.h"
#include "platform/twips.h"

#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

// Shows the start of the text, as a box that has never had the focus does.
void setBoxText(QLineEdit *box, const QString &text)
{
    box->setText(text);
    box->setCursorPosition(0);
}

// Blanks only: the names keep their own inner spaces and nothing else counts as padding.
int lengthWithoutBlanks(const QString &s)
{
    int from = 0;
    int to = s.size();
    while (from < to && s.at(from) == QLatin1Char(' '))
        ++from;
    while (to > from && s.at(to - 1) == QLatin1Char(' '))
        --to;
    return to - from;
}

} // namespace

NamesMode::NamesMode(Board &board, const NameLanguage &language)
    : Mode(board, ModeId::Nazvy)
    , m_language(language)
    , m_massFont(b.Text[6]->font())
{
    // The boxes are the window's; their clicks are this panel's rule in every mode.
    // The value boxes keep the text pointer of a text box, which a read-only line edit would
    // trade for the arrow; the clipboard box shows the arrow.
    for (int i = 1; i <= 8; ++i) {
        b.Text[i]->installEventFilter(this);
        b.Text[i]->setCursor(i == 8 ? Qt::ArrowCursor : Qt::IBeamCursor);
    }
    b.Frame->setCursor(Qt::ArrowCursor);
    // A click on the box "Schránka" around Text(8) empties the clipboard as its tooltip says,
    // and never counts as a click on the window's background.
    b.Frame->setAttribute(Qt::WA_NoMousePropagation);
    b.Frame->installEventFilter(this);
}

void NamesMode::buildPanel()
{
    const auto picture = [this](const char *name, const QString &artwork, int left, int top,
                             int width, int height, const QString &tooltip, const QString &spoken) {
        auto *l = new QLabel(b.surface());
        l->setObjectName(QString::fromLatin1(name));
        l->setAccessibleName(spoken);
        const QRect r = Twips::toRect(left, top, width, height);
        l->setPixmap(Artwork::picture(artwork, r.size(), b.surface()->devicePixelRatioF()));
        l->setProperty(Artwork::NameProperty, artwork);
        l->setGeometry(QRect(r.topLeft(), r.size())); // sized to its image
        l->setToolTip(tooltip);
        l->setCursor(Qt::ArrowCursor);
        l->setAttribute(Qt::WA_NoMousePropagation);
        l->hide();
        return l;
    };
    ui.Czech = picture("Czech", QStringLiteral("flag_cz"), 2000, 370, 204, 132, tr(" Český název "),
        tr("Česká vlajka"));
    ui.Slovak = picture("Slovak", QStringLiteral("flag_sk"), 2000, 370, 204, 132,
        tr(" Slovenský název "), tr("Slovenská vlajka"));
    ui.Latin = picture("Latin", QStringLiteral("latin"), 2000, 625, 204, 132,
        tr(" Latinský název "), tr("Latina"));
    ui.English = picture("English", QStringLiteral("flag_uk"), 2000, 870, 204, 132,
        tr(" Anglický název "), tr("Britská vlajka"));
    ui.German = picture("German", QStringLiteral("flag_de"), 2000, 1110, 204, 144,
        tr(" Německý název "), tr("Německá vlajka"));

    static const struct
    {
        int top;
        const char *caption;
        const char *tooltip;
    } labels[4] = {
        {},
        {350, "Z", QT_TR_NOOP(" Protonové číslo ")},
        {600, "Ar", QT_TR_NOOP(" Atomová relativní hmotnost (IUPAC 1995) ")},
        {850, "E", QT_TR_NOOP(" Elektronegativita ")},
    };
    const QFont font = Look::font(QStringLiteral("Tahoma"), 9.6);
    for (int i = 1; i <= 3; ++i) {
        auto *l = new QLabel(QString::fromUtf8(labels[i].caption), b.surface());
        l->setObjectName(QStringLiteral("Data%1").arg(i));
        l->setGeometry(Twips::toRect(3895, labels[i].top, 495, 240));
        l->setFont(font);
        l->setAlignment(Qt::AlignRight | Qt::AlignTop);
        l->setToolTip(tr(labels[i].tooltip));
        l->setCursor(Qt::ArrowCursor);
        l->setAttribute(Qt::WA_NoMousePropagation);
        l->installEventFilter(this);
        l->hide();
        b.addFontColorControl(l);
        ui.Data[i] = l;
    }
}

void NamesMode::enter()
{
    if (!ui.Czech)
        buildPanel();
    b.nFaze = 0;
    for (int i = 1; i <= 3; ++i)
        ui.Data[i]->show();
    // The Ar caption names the table whose masses the box shows.
    ui.Data[2]->setToolTip(b.edition() == PrvkyData::Edition::Classic109
            ? tr(" Atomová relativní hmotnost (IUPAC 1995) ")
            : tr(" Atomová relativní hmotnost (IUPAC 2024) "));
    for (int i = 1; i <= 8; ++i) {
        b.Text[i]->deselect();
        b.Text[i]->show();
    }

    const bool slovak = m_language.slovakInForce();
    if (b.element.ProtonC <= 0) {
        using NationalNames::Language;
        setBoxText(
            b.Text[1], NationalNames::placeholder(slovak ? Language::Slovak : Language::Czech));
        setBoxText(b.Text[2], tr("  Latinský název"));
        setBoxText(b.Text[3], tr("  Anglický název"));
        setBoxText(b.Text[4], tr("  Německý název"));
    } else {
        b.ZClick(b.element.ProtonC); // show and select the element looked up last
    }

    showFlag(slovak);
    ui.Latin->show();
    ui.English->show();
    ui.German->show();

    QGuiApplication::clipboard()->clear();
    b.Text[8]->clear();
    b.Text[8]->setToolTip(tr(" Kliknutím zde se vymaže obsah schránky! "));
    b.Frame->hide();
}

void NamesMode::teardown()
{
    for (int i = 1; i <= 3; ++i)
        ui.Data[i]->hide();
    for (int i = 1; i <= 8; ++i)
        b.Text[i]->hide();
    for (QLabel *l : {ui.Czech, ui.Slovak, ui.Latin, ui.English, ui.German})
        l->hide();
    b.Frame->hide();
    b.Blank->setFocus();
}

bool NamesMode::cellClick(int n, const QString &)
{
    b.nPrubeh = 0; // the clicked cell is no longer the hover-lit one
    b.Z[b.nKlik]->setBackground(b.BgrS);
    b.Z[n]->setBackground(b.BgrA);
    b.nKlik = qint16(n);

    setBoxText(b.Text[1], b.NazevPrvku[n]);
    setBoxText(b.Text[2], QStringLiteral("  ") + b.element.Lat);
    setBoxText(b.Text[3], QStringLiteral("  ") + b.element.Eng);
    setBoxText(b.Text[4], QStringLiteral("  ") + b.element.Ger);
    setBoxText(b.Text[5], QString::number(n));
    // Today's most precise masses have eleven digits: in smaller type where the box is short.
    const QString mass = NumberText::mass(b.element.Ar);
    b.Text[6]->setFont(Look::fitted(m_massFont, mass, Look::textRoom(b.Text[6])));
    setBoxText(b.Text[6], mass);
    setBoxText(b.Text[7], NumberText::electronegativity(b.element.E));
    return true;
}

void NamesMode::Text_Click(int i)
{
    QLineEdit *box = b.Text[i];
    QClipboard *clipboard = QGuiApplication::clipboard();

    // The names stand behind two blanks; the values and the box's own text at the start.
    const QString text = box->text();
    const int start = i <= 4 ? 2 : 0;
    box->setSelection(start, lengthWithoutBlanks(text));
    const QString copied = box->selectedText();
    clipboard->clear();
    if (!copied.isEmpty())
        clipboard->setText(copied);
    box->deselect();

    const bool holdsText = !clipboard->text().isEmpty();
    if (i == 8 ? !holdsText : holdsText) {
        b.Frame->show();
        b.Text[8]->show();
        setBoxText(b.Text[8], clipboard->text());
    } else if (!b.isActive(ModeId::Mr)) {
        clipboard->clear();
        b.Text[8]->clear();
        b.Frame->hide();
    }
    // In the Mr mode a click on the computed mass copies it again and the box stays.
    b.Blank->setFocus();
}

void NamesMode::languageSwitched(bool slovak)
{
    if (b.isActive(ModeId::Nazvy))
        showFlag(slovak);
}

void NamesMode::showFlag(bool slovak)
{
    if (!ui.Czech)
        return;
    ui.Czech->setVisible(!slovak);
    ui.Slovak->setVisible(slovak);
    // A reader names the box after the flag beside it.
    b.Text[1]->setAccessibleName(slovak ? tr("Slovenský název") : tr("Český název"));
}

bool NamesMode::eventFilter(QObject *watched, QEvent *event)
{
    // A release over the control is a click; a double-click counts as a second click
    // in place of the second press, and the release that ends it is not a third one.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_afterDoubleClick = false;
        return Mode::eventFilter(watched, event);
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        break;
    default:
        return Mode::eventFilter(watched, event);
    }
    const auto *mouse = static_cast<QMouseEvent *>(event);
    auto *widget = static_cast<QWidget *>(watched);
    if (mouse->button() != Qt::LeftButton || !widget->rect().contains(mouse->position().toPoint()))
        return Mode::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonRelease && m_afterDoubleClick) {
        m_afterDoubleClick = false;
        return true;
    }
    m_afterDoubleClick = event->type() == QEvent::MouseButtonDblClick;

    for (int i = 1; i <= 8; ++i) {
        if (watched == b.Text[i]) {
            Text_Click(i);
            return true;
        }
    }
    for (int i = 1; i <= 3; ++i) {
        if (watched == ui.Data[i]) {
            Data_Click(i);
            return true;
        }
    }
    if (watched == b.Frame) {
        Text_Click(8);
        return true;
    }
    return Mode::eventFilter(watched, event);
}
