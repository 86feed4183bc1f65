#include "formulamode.h"

#include "artwork/artwork.h"
#include "board/board.h"
#include "board/elementcell.h"
#include "board/spokennames.h"
#include "catalogue/elements.h"
#include "catalogue/tablelayout.h"
#include "platform/desktop.h"
#include "platform/look.h"
#include "platform/twips.h"

#include <QClipboard>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace {

QFont boldArial(double points)
{
    return Look::font(QStringLiteral("Arial"), points, true);
}

using Look::setButtonColor;

constexpr double NormalSize = 10; // of the formula label; 8 once the formula grows long
constexpr double SmallSize = 8;
constexpr int LongCaption = 35;

} // namespace

FormulaMode::FormulaMode(Board &board)
    : Mode(board, ModeId::Mr)
{ }

void FormulaMode::createPanel()
{
    QWidget *s = b.surface();

    ui.Vzorec = new QLabel(s);
    ui.Vzorec->setObjectName(QStringLiteral("Vzorec"));
    ui.Vzorec->setAccessibleDescription(tr("vzorec"));
    ui.Vzorec->setGeometry(Twips::toRect(1150, 430, 4800, 250));
    ui.Vzorec->setAlignment(Qt::AlignRight | Qt::AlignTop);
    ui.Vzorec->setFont(boldArial(9.6));
    QPalette p = ui.Vzorec->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    ui.Vzorec->setPalette(p);
    ui.Vzorec->hide();

    ui.MrCl = new QPushButton(QStringLiteral("C"), s);
    ui.MrCl->setObjectName(QStringLiteral("MrCl"));
    ui.MrCl->setGeometry(Twips::toRect(8120, 390, 290, 300));
    ui.MrCl->setFont(boldArial(9.6));
    ui.MrCl->setFocusPolicy(Qt::NoFocus);
    ui.MrCl->setAccessibleName(SpokenNames::clearKey());
    setButtonColor(ui.MrCl, 0x00C0C0FF);
    ui.MrCl->hide();
    connect(ui.MrCl, &QPushButton::clicked, this, &FormulaMode::MrCl_Click);

    static const char *const captions[15]
        = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "*", "(", ")", "[", "]"};
    const QCursor cursor = Artwork::cellCursor();
    for (int k = 0; k < 15; ++k) {
        auto *key = new QPushButton(QString::fromLatin1(captions[k]), s);
        key->setObjectName(QStringLiteral("Zn%1").arg(k));
        key->setAccessibleName(SpokenNames::keypadKey(k));
        const int left = k < 10 ? 1400 + 300 * k : 4550 + 300 * (k - 10);
        key->setGeometry(Twips::toRect(left, 910, 250, 300));
        key->setFont(boldArial(k <= 10 ? 9.6 : 8.4));
        key->setCursor(cursor);
        key->setFocusPolicy(Qt::NoFocus);
        key->installEventFilter(this); // hovering lights the key
        key->hide();
        connect(key, &QPushButton::clicked, this, [this, k] { Zn_Click(k); });
        ui.Zn[size_t(k)] = key;
        m_keyBackground[size_t(k)] = ~VbColor(0); // painted below
        setKeyBackground(k, b.BgrS);
    }
}

void FormulaMode::enter()
{
    if (!ui.Vzorec)
        createPanel();

    // The cells tell their masses while the mode lasts; a selected cell loses its colour.
    const QLocale locale;
    for (int z = 1; z < b.cellCount(); ++z) {
        b.Z[z]->setToolTip(b.NazevPrvku[z] + QStringLiteral(" - ")
            + locale.toString(PrvkyData::row(b.edition(), z).ar, 'g', 15) + QLatin1Char(' '));
        if (b.Z[z]->background() == b.BgrA)
            b.Z[z]->setBackground(b.BgrS);
    }

    b.Frame->show();
    b.Text[8]->show();
    b.Text[8]->setText(QStringLiteral("0"));
    b.Text[8]->setToolTip(QString());
    ui.MrCl->show();
    ui.Vzorec->setText(QString());
    ui.Vzorec->show();
    for (int k = 0; k < 15; ++k) {
        setKeyBackground(k, b.BgrS);
        ui.Zn[size_t(k)]->show();
    }
}

void FormulaMode::teardown()
{
    if (!ui.Vzorec)
        return;
    QFont f = ui.Vzorec->font();
    if (f.pointSizeF() == SmallSize) {
        f.setPointSizeF(NormalSize);
        ui.Vzorec->setFont(f);
    }
    b.Text[8]->hide();
    ui.Vzorec->hide();
    b.Text[8]->clear();
    ui.MrCl->hide();
    MrCl_Click(); // the formula never outlives the mode; Text(8) holds "0" again, hidden
    b.Blank->setFocus();
    b.Frame->hide();
    for (int k = 0; k < 15; ++k) {
        ui.Zn[size_t(k)]->hide();
        setKeyBackground(k, b.BgrS);
    }
    for (int z = 1; z < b.cellCount(); ++z)
        b.Z[z]->setToolTip(b.NazevPrvku[z]);
    m_keysDown.clear();
}

bool FormulaMode::cellClick(int n, const QString &)
{
    if (m_formula.mr() >= MaxPositions || n < 1 || n >= b.cellCount())
        return true;
    if (m_formula.mr() == MaxPositions - 1)
        Desktop::instance().message(
            b.window(), Desktop::Icon::NoIcon, QStringLiteral("Zorvan"), tooLongText());
    showResult(m_formula.click(PrvkyData::symbol(b.edition(), n), b.element.Ar), true);
    return true;
}

void FormulaMode::Zn_Click(int k)
{
    showResult(m_formula.keypad(k, m_tmpKey), k <= 9);
    b.Blank->setFocus();
}

void FormulaMode::MrCl_Click()
{
    QFont f = ui.Vzorec->font();
    if (f.pointSizeF() < NormalSize) {
        f.setPointSizeF(NormalSize);
        ui.Vzorec->setFont(f);
    }
    b.Text[8]->setText(QStringLiteral("0"));
    ui.Vzorec->setText(QString());
    m_formula.clear();
    b.Blank->setFocus();
}

// The formula's meaning of a key: a digit '0'…'9', '*', Backspace (8), Space (32), or 0.
int FormulaMode::formulaKey(const QKeyEvent *event)
{
    const int key = event->key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9) // main keyboard and numeric keypad alike
        return '0' + (key - Qt::Key_0);
    if (key == Qt::Key_Asterisk)
        return '*';
    if (key == Qt::Key_Backspace)
        return 8;
    if (key == Qt::Key_Space)
        return ' ';
    // The number row gives its digit whatever the layout puts on it (ě, š, č… on a Czech
    // keyboard), as it does for typed counts on Windows; X11 and Wayland number those keys
    // 10…19 (evdev codes + 8).
    const auto platform = QGuiApplication::platformName();
    const int code = int(event->nativeScanCode());
    const auto chords
        = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier | Qt::GroupSwitchModifier;
    if ((platform == QLatin1String("xcb") || platform == QLatin1String("wayland")) && code >= 10
        && code <= 19 && !(event->modifiers() & chords))
        return code == 19 ? '0' : '1' + (code - 10);
    return 0;
}

bool FormulaMode::keyDown(QKeyEvent *event)
{
    // Read when the key goes down: by its release Shift may already be up, and a typed "*"
    // would come back as an 8.
    m_keysDown.insert(event->nativeScanCode(), formulaKey(event));
    return false;
}

bool FormulaMode::keyUp(QKeyEvent *event)
{
    // Only keys pressed here count: the release of the Enter that closed a message box
    // would otherwise bring the box straight back with a full formula.
    const auto down = m_keysDown.constFind(event->nativeScanCode());
    if (down == m_keysDown.cend())
        return false;
    const int key = *down;
    m_keysDown.remove(event->nativeScanCode());

    // A full formula takes no key but "C"; every key says so.
    if (m_formula.mr() >= MaxPositions) {
        Desktop::instance().message(
            b.window(), Desktop::Icon::NoIcon, QStringLiteral("Zorvan"), tooLongText());
        return true;
    }
    if (key >= '0' && key <= '9') {
        showResult(m_formula.typeDigit(key - '0', m_tmpKey), true);
    } else if (key == 8) {
        const Formula::Result r = m_formula.backspace(m_tmpKey);
        showResult(r, true);
        if (r == Formula::Result::Done && m_formula.isBlank())
            b.Text[8]->setText(QStringLiteral("0"));
    } else if (key == ' ') {
        showResult(m_formula.space(m_tmpKey), false);
    } else if (key == '*') {
        showResult(m_formula.typeStar(), false);
    } else {
        return false;
    }
    return true;
}

void FormulaMode::showResult(Formula::Result result, bool recomputed)
{
    switch (result) {
    case Formula::Result::Done:
        showCaption();
        if (recomputed)
            writeMass(m_formula.massText(QLocale()));
        break;
    case Formula::Result::Unchanged:
        break;
    case Formula::Result::TooLong:
        Desktop::instance().message(
            b.window(), Desktop::Icon::NoIcon, QStringLiteral("Zorvan"), tooLongText());
        break;
    case Formula::Result::TooBig:
        Desktop::instance().message(
            b.window(), Desktop::Icon::Warning, tr("Upozornění"), tr(" Číslo nemůže být větší! "));
        break;
    case Formula::Result::NoCount:
        Desktop::instance().message(
            b.window(), Desktop::Icon::Warning, tr("Upozornění"), tr(" Sem číslo nepatří! "));
        break;
    }
}

void FormulaMode::restore(const Formula &formula)
{
    m_formula = formula;
    showResult(Formula::Result::Done, true);
}

void FormulaMode::showCaption()
{
    const QString caption = m_formula.caption();
    // A long formula takes the smaller size until "C" or leaving the mode.
    if (caption.size() > LongCaption && ui.Vzorec->font().pointSizeF() != SmallSize) {
        QFont f = ui.Vzorec->font();
        f.setPointSizeF(SmallSize);
        ui.Vzorec->setFont(f);
    }
    if (ui.Vzorec->text() != caption)
        ui.Vzorec->setText(caption);
}

void FormulaMode::writeMass(const QString &text)
{
    if (b.Text[8]->text() != text) {
        b.Text[8]->setText(text);
        b.Text[8]->setCursorPosition(0);
    }
    QGuiApplication::clipboard()->setText(text);
}

void FormulaMode::setKeyBackground(int k, VbColor color)
{
    if (m_keyBackground[size_t(k)] == color)
        return;
    m_keyBackground[size_t(k)] = color;
    setButtonColor(ui.Zn[size_t(k)], color);
}

void FormulaMode::applyKeypadBackground()
{
    if (!ui.Vzorec)
        return;
    for (int k = 0; k < 15; ++k)
        setKeyBackground(k, b.BgrS);
}

void FormulaMode::keypadHoverClear(int keepKey)
{
    if (!ui.Vzorec)
        return;
    for (int k = 0; k < 15; ++k)
        if (k != keepKey && m_keyBackground[size_t(k)] == b.BgrT)
            setKeyBackground(k, b.BgrS);
}

bool FormulaMode::eventFilter(QObject *watched, QEvent *event)
{
    const auto type = event->type();
    if (type == QEvent::Enter || type == QEvent::MouseMove) {
        for (int k = 0; k < 15; ++k) {
            if (ui.Zn[size_t(k)] == watched) {
                Q_EMIT keyHovered(k);
                break;
            }
        }
    }
    return Mode::eventFilter(watched, event);
}
