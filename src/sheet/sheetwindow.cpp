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

    // Two columns of plain text with the same lines: the captions, written once, and the
    // values, selectable with the mouse (across lines too). The values alone are laid out anew
    // for each element.
    const auto column = [this](const char *name) {
        auto *text = new QPlainTextEdit(this);
        text->setObjectName(QString::fromLatin1(name));
        text->setReadOnly(true);
        // Ctrl+C stays the sheet's (the whole sheet); the text's own menu copies a selection.
        text->setFocusPolicy(Qt::NoFocus);
        text->setFrameShape(QFrame::NoFrame);
        text->setLineWrapMode(QPlainTextEdit::NoWrap);
        text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // DejaVu Sans writes every superscript digit of a configuration itself (Liberation Sans
        // lacks ⁰, whose stand-in would make its line taller than the caption beside it).
        text->setFont(Look::font(QStringLiteral("DejaVu Sans"), 8));
        QPalette colours = text->palette();
        colours.setColor(QPalette::Base, colours.color(QPalette::Window));
        text->setPalette(colours);
        return text;
    };
    m_captions = column("captions");
    m_captions->setTextInteractionFlags(Qt::NoTextInteraction);
    m_lines = column("lines");
    m_lines->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Sized once for every element: the longest caption, about seventy letters of value (the
    // longest, a list of discoverers), and a line for each of the sheet's lines; a line of plain
    // text takes the font's height rounded up, with no leading.
    const QFontMetrics metrics(m_lines->font());
    QStringList captions;
    int captionWidth = 0;
    for (const SheetText::Line &line :
        SheetText::sheet(PrvkyData::Edition::Classic109, 1, m_notation).lines) {
        captions << line.caption;
        captionWidth = qMax(captionWidth, metrics.horizontalAdvance(line.caption));
    }
    m_captions->setPlainText(captions.join(QLatin1Char('\n')));
    const int margins = 2 * qCeil(m_lines->document()->documentMargin());
    const int height
        = qCeil(QFontMetricsF(m_lines->font()).height()) * SheetText::LineCount + margins;
    m_captions->setFixedSize(captionWidth + metrics.averageCharWidth() * 2 + margins, height);
    m_lines->setFixedSize(metrics.averageCharWidth() * 70 + margins, height);
    auto *columns = new QHBoxLayout;
    columns->setSpacing(0);
    columns->addWidget(m_captions);
    columns->addWidget(m_lines);
    columns->addStretch();
    layout->addLayout(columns);

    auto *source = new QLabel(tr("Údaje: Blue Obelisk Data Repository (balík bodr), opravené "
                                 "a doplněné podle citovaných zdrojů; hustoty podle příruček "
                                 "Lange's Handbook of Chemistry a CRC Handbook of Chemistry and "
                                 "Physics."),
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

    m_captions->setVisible(any);
    QStringList values;
    for (const SheetText::Line &line : m_shown.lines)
        values << line.value;
    m_lines->setPlainText(values.join(QLatin1Char('\n')));
}

void SheetWindow::copy()
{
    if (m_shown.z != 0)
        QGuiApplication::clipboard()->setText(SheetText::plainText(m_shown));
}
