#include "sheetwindow.h"

#include "platform/look.h"

#include <QAction>
#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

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
    for (QLabel *l : {m_symbol, m_number, m_name})
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    head->addWidget(m_symbol);
    head->addWidget(m_number);
    head->addStretch();
    head->addWidget(m_name);
    layout->addLayout(head);

    m_note = new QLabel(tr("Během testu karta prvku nic neukazuje."), this);
    m_note->setObjectName(QStringLiteral("guardNote"));
    m_note->hide();
    layout->addWidget(m_note);

    m_grid = new QGridLayout;
    m_grid->setHorizontalSpacing(12);
    m_grid->setVerticalSpacing(2);
    layout->addLayout(m_grid);
    layout->addStretch();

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

    const int count = int(m_shown.lines.size());
    for (int i = int(m_values.size()); i < count; ++i) {
        auto *caption = new QLabel(this);
        auto *value = new QLabel(this);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // Ctrl+C stays the sheet's: a value takes no focus, its own menu copies a selection.
        value->setFocusPolicy(Qt::NoFocus);
        m_grid->addWidget(caption, i, 0);
        m_grid->addWidget(value, i, 1);
        m_captions << caption;
        m_values << value;
    }
    for (int i = 0; i < m_values.size(); ++i) {
        const bool used = i < count;
        m_captions[i]->setText(used ? m_shown.lines[i].caption : QString());
        m_values[i]->setText(used ? m_shown.lines[i].value : QString());
        m_captions[i]->setVisible(used);
        m_values[i]->setVisible(used);
    }
}

void SheetWindow::copy()
{
    if (m_shown.z != 0)
        QGuiApplication::clipboard()->setText(SheetText::plainText(m_shown));
}
