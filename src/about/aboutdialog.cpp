#include "aboutdialog.h"

#include "artwork/artwork.h"
#include "artwork/atom.h"
#include "board/captionframe.h"
#include "platform/desktop.h"
#include "platform/look.h"
#include "platform/twips.h"
#include "platform/windowstates.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>

namespace {

constexpr VbColor Ground = 0x00C0FFFF; // light yellow
constexpr VbColor LinkBlue = 0x00EE0000;
constexpr VbColor LinkRed = 0x00000FAA;
const QSize AtomSize(33, 29);

QLabel *label(QWidget *parent, const QRect &r, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setGeometry(r);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

} // namespace

AboutDialog::AboutDialog(QWidget *parent, const AboutInfo::Version &version)
    : QDialog(parent,
        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
            | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_version(version)
{
    setObjectName(QStringLiteral("dlgAbout"));
    setPalette(Look::designPalette()); // its own colours, as the main window's
    setWindowTitle(tr(" About Aplication"));
    // The dialog's icon is the atom, at rest.
    QIcon icon(Atom::frame(0, QSize(32, 32), Qt::transparent));
    icon.addPixmap(Atom::frame(0, QSize(16, 16), Qt::transparent));
    setWindowIcon(icon);
    setFixedSize(Twips::toRect(0, 0, 4596, 2520).size());
    WindowStates::refuse(this, Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen);
    Look::setBackground(this, Ground);
    const QCursor hand = Artwork::cellCursor();

    Frame = new CaptionFrame(AboutInfo::frameCaption(version), this);
    Frame->setObjectName(QStringLiteral("Frame"));
    Frame->setGeometry(Twips::toRect(165, 120, 4200, 2250));
    Frame->setFont(Look::font(QStringLiteral("MS Sans Serif"), 9.6, true));
    Look::setTextColor(Frame, 0x00000080);
    Frame->setMouseTracking(true);
    Frame->installEventFilter(this);
    // The frame's type is its caption's; what it holds speaks in the window's default type.
    const QFont type = Look::font(QStringLiteral("MS Sans Serif"), 8);

    Info = label(Frame, Twips::toRect(240, 300, 2850, 600), AboutInfo::infoText());
    Status = label(Frame, Twips::toRect(230, 940, 3700, 240), AboutInfo::statusText());
    Status->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    AuthorName = label(Frame, Twips::toRect(240, 1340, 3495, 405), AboutInfo::authorText());
    for (QLabel *l : {Info, Status, AuthorName}) {
        l->setFont(type);
        Look::setTextColor(l, 0);
        l->setAttribute(Qt::WA_TransparentForMouseEvents); // the frame's moves
    }

    for (int i = 1; i <= 7; ++i) {
        auto *a = new QLabel(Frame);
        a->setObjectName(QStringLiteral("Atom%1").arg(i));
        a->setAccessibleName(QStringLiteral("Atom"));
        // Frame i of the dialog is the atom's frame i - 1; each shows at its own size.
        a->setPixmap(Atom::frame(i - 1, AtomSize, toQColor(Ground), devicePixelRatioF()));
        a->setGeometry(QRect(Twips::toRect(3480, 300, 0, 0).topLeft(), AtomSize));
        a->setAttribute(Qt::WA_TransparentForMouseEvents);
        a->hide();
        Atom[size_t(i)] = a;
    }

    Line = new QWidget(Frame);
    Line->setObjectName(QStringLiteral("Line"));
    Line->setGeometry(QRect(Twips::toPixels(180), Twips::toPixels(1230) - 1,
        Twips::toPixels(4000) - Twips::toPixels(180), 2));
    Look::setBackground(Line, 0x00000090);

    // A shade smaller: the boxes are narrow for an address that starts after a run of blanks.
    const QFont linkType = Look::font(QStringLiteral("MS Sans Serif"), 7.5);
    const auto linkBox = [&](QWidget *parent, const QRect &r, const QString &text,
                             const QString &tooltip, const char *name) {
        auto *box = new QLineEdit(text, parent);
        box->setObjectName(QString::fromLatin1(name));
        box->setGeometry(r);
        box->setFont(linkType);
        box->setFrame(false);
        box->setReadOnly(true);
        box->setTextMargins(0, 0, 0, 0);
        box->setCursor(hand);
        box->setToolTip(tooltip);
        box->setFocusPolicy(Qt::ClickFocus);
        Look::setBackground(box, Ground);
        setLink(box, false);
        box->setMouseTracking(true);
        box->installEventFilter(this);
        box->setCursorPosition(0);
        return box;
    };
    Email = linkBox(Frame, Twips::toRect(265, 1970, 2500, 195), AboutInfo::emailBoxText(),
        AboutInfo::emailTooltip(), "Email");
    Email->setAccessibleName(QStringLiteral("E-mail"));
    URL = linkBox(this, Twips::toRect(440, 1870, 3500, 195), AboutInfo::urlBoxText(),
        AboutInfo::urlTooltip(), "URL");
    URL->setAccessibleName(tr("Webová stránka"));

    // The focus sink, outside the frame's visible area: no box shows a caret or a selection.
    BlankA = new QPushButton(Frame);
    BlankA->setObjectName(QStringLiteral("BlankA"));
    BlankA->setAccessibleName(tr("O programu"));
    BlankA->setGeometry(Twips::toRect(-240, -240, 75, 195));
    BlankA->setAutoDefault(false);

    Timer.setInterval(90);
    connect(&Timer, &QTimer::timeout, this, &AboutDialog::Timer_Timer);
    A = 1;
}

void AboutDialog::Timer_Timer()
{
    const int next = AboutInfo::nextFrame(A);
    if (next == A)
        return; // not a frame of the atom
    Atom[size_t(A)]->hide();
    Atom[size_t(next)]->show();
    A = next;
}

void AboutDialog::changeEvent(QEvent *event)
{
    // The atom turns only while the dialog is the active window.
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow()) {
            BlankA->setFocus();
            Timer.start();
        } else {
            Timer.stop();
        }
    }
    QDialog::changeEvent(event);
}

void AboutDialog::setLink(QLineEdit *box, bool underlined)
{
    QFont f = box->font();
    if (f.underline() != underlined) {
        f.setUnderline(underlined);
        box->setFont(f);
    }
    Look::setTextColor(box, underlined ? LinkRed : LinkBlue);
}

void AboutDialog::linkLook(QLineEdit *under, QLineEdit *other)
{
    setLink(other, false);
    if (!under->font().underline())
        setLink(under, true);
}

void AboutDialog::URL_MouseMove()
{
    linkLook(URL, Email);
}

void AboutDialog::Email_MouseMove()
{
    linkLook(Email, URL);
}

void AboutDialog::Frame_MouseMove()
{
    setLink(URL, false);
    setLink(Email, false);
    Email->deselect();
}

void AboutDialog::selectAddress(QLineEdit *box, int start)
{
    if (box->hasSelectedText())
        return;
    QGuiApplication::clipboard()->clear();
    box->setSelection(start, int(box->text().size()) - start);
}

void AboutDialog::URL_Click()
{
    // Each step is tried whatever became of the one before; a failure says nothing.
    Email->deselect();
    setLink(Email, false);
    Desktop::instance().openUrl(QUrl(AboutInfo::pageAddress()));
}

void AboutDialog::Email_Click()
{
    URL->deselect();
    Desktop::instance().openUrl(AboutInfo::mailLink(m_version));
    BlankA->setFocus();
}

bool AboutDialog::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QLineEdit *>(watched);
    const bool link = box && (box == URL || box == Email);
    switch (event->type()) {
    case QEvent::MouseMove:
        if (watched == Frame)
            Frame_MouseMove();
        else if (box == URL)
            URL_MouseMove();
        else if (box == Email)
            Email_MouseMove();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (link) {
            const auto *me = static_cast<QMouseEvent *>(event);
            if (me->button() == Qt::RightButton) {
                selectAddress(
                    box, box == URL ? AboutInfo::UrlAddressStart : AboutInfo::EmailAddressStart);
                return false; // the box's own menu follows and can copy the address
            }
            // The second press of a double-click starts no new click: the page opens once.
            m_pressed = me->button() == Qt::LeftButton && event->type() == QEvent::MouseButtonPress;
            return true; // the box itself neither selects nor shows a caret
        }
        break;
    case QEvent::ContextMenu:
        if (link && box->contextMenuPolicy() == Qt::DefaultContextMenu) {
            // The box's own menu, run here so that the release rule follows it: the menu takes
            // the button's release, and after "Kopírovat" or Escape the address would stay
            // selected with a caret in the box.
            const QPointer<QLineEdit> guard(box);
            const QPointer<QMenu> menu = box->createStandardContextMenu(); // the box's child
            menu->exec(static_cast<QContextMenuEvent *>(event)->globalPos());
            delete menu;
            if (guard) {
                box->deselect();
                BlankA->setFocus();
            }
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (link) {
            const auto *me = static_cast<QMouseEvent *>(event);
            const bool click = m_pressed && me->button() == Qt::LeftButton
                && box->rect().contains(me->position().toPoint());
            m_pressed = false;
            box->deselect();
            BlankA->setFocus();
            if (click)
                box == URL ? URL_Click() : Email_Click();
            return true;
        }
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}
