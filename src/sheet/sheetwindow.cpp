#include "sheetwindow.h"

#include "platform/look.h"

#include <QAction>
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QtMath>

SheetWindow::SheetWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("sheet"));
    setWindowTitle(tr("Karta prvku"));
    // The program's own colours, not the desktop's, as in the main window.
    setPalette(Look::designPalette());
    setAutoFillBackground(true);

    auto *layout = new QVBoxLayout(this);
    auto *head = new QHBoxLayout;
    m_symbol = new QLabel(this);
    m_symbol->setFont(Look::font(QStringLiteral("Arial"), 28, true));
    m_number = new QLabel(this);
    m_number->setFont(Look::font(QStringLiteral("Arial"), 16));
    m_number->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_name = new QLabel(this);
    m_name->setFont(Look::font(QStringLiteral("Arial"), 14));
    m_name->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    // The head keeps its size whatever the element: two letters, three digits, any name.
    m_symbol->setMinimumWidth(
        QFontMetrics(m_symbol->font()).horizontalAdvance(QStringLiteral("Mm")));
    m_number->setMinimumWidth(
        QFontMetrics(m_number->font()).horizontalAdvance(QStringLiteral("888")));
    m_name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    head->addWidget(m_symbol);
    head->addWidget(m_number);
    head->addWidget(m_name, 1);
    layout->addLayout(head);

    m_note = new QLabel(tr("Během testu karta prvku nic neukazuje."), this);
    m_note->setObjectName(QStringLiteral("guardNote"));
    m_note->hide();
    layout->addWidget(m_note);

    m_lines = new QPlainTextEdit(this);
    m_lines->setObjectName(QStringLiteral("lines"));
    m_lines->setReadOnly(true);
    m_lines->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Ctrl+C stays the sheet's (the whole sheet); the text's own menu copies a selection.
    m_lines->setFocusPolicy(Qt::NoFocus);
    m_lines->setFrameShape(QFrame::NoFrame);
    m_lines->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_lines->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_lines->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette sheetColours = m_lines->palette();
    sheetColours.setColor(QPalette::Base, sheetColours.color(QPalette::Window));
    m_lines->setPalette(sheetColours);
    // Sized once for every element: the captions' column, then about seventy letters of value
    // (the longest, a list of discoverers), and a line for each of the sheet's lines.
    const QFontMetrics metrics(m_lines->font());
    int captions = 0;
    for (const SheetText::Line &line :
        SheetText::sheet(PrvkyData::Edition::Classic109, 1, m_notation).lines)
        captions = qMax(captions, metrics.horizontalAdvance(line.caption));
    const int tab = captions + metrics.averageCharWidth() * 3;
    m_lines->setTabStopDistance(tab);
    // A line of a plain text takes the font's height rounded up, with no leading.
    const int lineHeight = qCeil(QFontMetricsF(m_lines->font()).height());
    const int margins = 2 * qCeil(m_lines->document()->documentMargin());
    m_lines->setFixedSize(tab + metrics.averageCharWidth() * 70 + margins,
        lineHeight * SheetText::LineCount + margins);
    layout->addWidget(m_lines);

    auto *source = new QLabel(tr("Údaje: Blue Obelisk Data Repository (balík bodr), opravené "
                                 "a doplněné podle citovaných zdrojů; hustoty podle CRC "
                                 "Handbook of Chemistry and Physics."),
        this);
    source->setWordWrap(true);
    source->setFont(Look::font(QStringLiteral("MS Sans Serif"), 7));
    layout->addWidget(source);

    auto *copyAll = new QAction(tr("Kopírovat kartu"), this);
    copyAll->setShortcut(QKeySequence::Copy);
    copyAll->setShortcutContext(Qt::WindowShortcut);
    addAction(copyAll);
    connect(copyAll, &QAction::triggered, this, &SheetWindow::copy);
    auto *closeKey = new QAction(this);
    closeKey->setShortcut(Qt::Key_Escape);
    closeKey->setShortcutContext(Qt::WindowShortcut);
    addAction(closeKey);
    connect(closeKey, &QAction::triggered, this, &QWidget::close);
}

void SheetWindow::showElement(PrvkyData::Edition edition, int z, GroupNotation::Notation notation)
{
    m_edition = edition;
    m_z = z;
    m_notation = notation;
    refresh();
}

void SheetWindow::setGuarded(bool guarded)
{
    if (guarded == m_guarded)
        return;
    m_guarded = guarded;
    refresh();
}

void SheetWindow::refresh()
{
    m_shown = m_guarded ? SheetText::Sheet() : SheetText::sheet(m_edition, m_z, m_notation);
    m_note->setVisible(m_guarded);
    const bool any = m_shown.z != 0;
    m_symbol->setText(m_shown.symbol);
    m_number->setText(any ? QString::number(m_shown.z) : QString());
    m_name->setText(any ? m_shown.lines.first().value : QString());
    setWindowTitle(
        any ? tr("Karta prvku – %1").arg(m_shown.lines.first().value) : tr("Karta prvku"));

    QString text;
    for (const SheetText::Line &line : m_shown.lines)
        text += line.caption + QLatin1Char('\t') + line.value + QLatin1Char('\n');
    text.chop(1);
    m_lines->setPlainText(text);
}

void SheetWindow::copy()
{
    if (m_shown.z != 0)
        QGuiApplication::clipboard()->setText(SheetText::plainText(m_shown));
}
