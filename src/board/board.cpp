#include "board.h"

#include "artwork/artwork.h"
#include "board/captionframe.h"
#include "board/clicklabel.h"
#include "board/elementcell.h"
#include "catalogue/tablelayout.h"
#include "platform/look.h"
#include "platform/twips.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>

namespace {

using Look::setBackground;
using Look::setTextColor;

template <typename Label = QLabel>
Label *makeLabel(QWidget *parent, const QRect &r, const QString &text, const QFont &font,
    const QString &tooltip = {})
{
    auto *l = new Label(text, parent);
    l->setGeometry(r);
    l->setFont(font);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->setToolTip(tooltip);
    // A click on a label is the label's, not the window background's.
    l->setAttribute(Qt::WA_NoMousePropagation);
    return l;
}

} // namespace

Board::Board(QWidget *surface, QObject *parent)
    : QObject(parent)
    , m_surface(surface)
{
    buildTable();
    buildSharedControls();
}

QWidget *Board::window() const
{
    return m_surface->window();
}

void Board::buildTable()
{
    for (int z = 0; z < TableLayout::CellCount; ++z)
        Z[z] = makeCell(z);

    const QFont periodFont = Look::font(QStringLiteral("Arial"), 12, true);
    for (int p = 1; p <= 7; ++p) {
        Perioda[p] = makeLabel(m_surface, Twips::toRect(TableLayout::periodLabelRect(p)),
            QString::number(p), periodFont);
        Perioda[p]->setAlignment(Qt::AlignCenter);
        addFontColorControl(Perioda[p]);
    }
    const QFont groupFont = Look::font(QStringLiteral("Arial"), 9.6, true);
    for (int g = 1; g <= 18; ++g) {
        Skupina[g] = makeLabel(m_surface, Twips::toRect(TableLayout::groupLabelRect(g)),
            TableLayout::groupLabelDesignCaption(g), groupFont, TableLayout::groupLabelTooltip(g));
        addFontColorControl(Skupina[g]);
    }
    const QFont captionFont = Look::font(QStringLiteral("Tahoma"), 9.6);
    const auto rowCaption = [&](const TableLayout::RowCaption &c) {
        QLabel *l = makeLabel(m_surface, Twips::toRect(c.rect), c.caption, captionFont, c.tooltip);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        addFontColorControl(l);
        return l;
    };
    Popis1 = rowCaption(TableLayout::popis1());
    Popis2 = rowCaption(TableLayout::popis2());
}

ElementCell *Board::makeCell(int z)
{
    auto *cell = new ElementCell(z, m_surface);
    cell->setGeometry(Twips::toRect(TableLayout::cellRect(m_edition, z)));
    cell->setCursor(Artwork::cellCursor()); // made once, shared
    if (z == 0) {
        cell->hide(); // "no element": recolouring it is harmless
    } else {
        cell->setText(PrvkyData::symbol(m_edition, z));
        cell->setToolTip(QStringLiteral("  %1  ").arg(PrvkyData::czechName(m_edition, z)));
    }
    connect(cell, &ElementCell::clicked, this, &Board::ZClick);
    // A cell's right-click menu is the window's to make; the printout's menu stays elsewhere.
    cell->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(cell, &QWidget::customContextMenuRequested, this,
        [this, cell, z](const QPoint &at) { Q_EMIT cellMenuRequested(z, cell->mapToGlobal(at)); });
    return cell;
}

void Board::setEdition(PrvkyData::Edition edition)
{
    const bool changed = edition != m_edition;
    if (changed)
        Q_EMIT editionChanging(edition);
    m_edition = edition;
    const bool full = edition == PrvkyData::Edition::Iupac2024;
    const QFont font = cellFont();
    for (int z = PrvkyData::ElementCount + 1; z < TableLayout::CellCount118; ++z) {
        if (full && !Z[z]) {
            Z[z] = makeCell(z);
            NazevPrvku[z] = Z[z]->toolTip();
        }
        if (!Z[z])
            continue;
        if (full) {
            // As start-up dresses the others, in the font and colours chosen since they were
            // last shown; the active mode enters again afterwards, which paints them.
            Z[z]->setFont(font);
            Z[z]->setBackground(BgrS);
            Z[z]->setTextColor(FontColorZn);
        }
        Z[z]->setVisible(full);
    }
    Z[0]->setGeometry(Twips::toRect(TableLayout::cellRect(edition, 0)));
    AboutBox->setGeometry(Twips::toRect(TableLayout::ownershipNoticeRect(edition)));
    if (element.ProtonC >= cellCount()) { // an element the table lacks is no longer looked up
        element = PrvkyData::ElementInfo {};
        setSelectedElement(0);
        nKlik = 0;
        for (int i = 5; i <= 7; ++i) // its Z, Ar and E; the names get their headings later
            Text[i]->clear();
    }
    if (nKlik >= cellCount()) // selected before a test looked up an element of its own
        nKlik = 0;
    if (changed)
        Q_EMIT editionChanged(edition);
}

void Board::buildSharedControls()
{
    // The focus sink lies above the client area: enabled and focusable, never seen.
    Blank = new QLineEdit(m_surface);
    Blank->setObjectName(QStringLiteral("Blank"));
    Blank->setGeometry(Twips::toRect(1560, -350, 255, 285));
    Blank->setReadOnly(true);

    Frame = new CaptionFrame(tr("Schránka"), m_surface);
    Frame->setObjectName(QStringLiteral("Frame"));
    Frame->setGeometry(Twips::toRect(6560, 300, 1450, 400));
    Frame->setFont(Look::font(QStringLiteral("Arial"), 6.6));
    Frame->setToolTip(tr(" Kliknutím zde se vymaže obsah schránky! "));
    Frame->hide();
    addFontColorControl(Frame);

    static constexpr int textPlaces[9][4] = {
        {},
        {2270, 350, 1605, 260},
        {2270, 600, 1605, 260},
        {2270, 840, 1605, 260},
        {2270, 1100, 1605, 260},
        {4555, 350, 1200, 240},
        {4555, 600, 1200, 240},
        {4555, 850, 1200, 240},
        {6680, 445, 1250, 200},
    };
    const QFont boxFont = Look::font(QStringLiteral("Tahoma"), 9.6);
    for (int i = 1; i <= 8; ++i) {
        auto *t = new QLineEdit(m_surface);
        t->setObjectName(QStringLiteral("Text%1").arg(i));
        const auto &r = textPlaces[i];
        t->setGeometry(Twips::toRect(r[0], r[1], r[2], r[3]));
        t->setFrame(false);
        t->setReadOnly(true);
        t->setTextMargins(0, 0, 0, 0);
        t->setFocusPolicy(Qt::ClickFocus); // Tab never lands in a box; clicks copy
        if (i < 8)
            t->setFont(boxFont);
        else
            setTextColor(t, 0x003333AA); // its own colour until a text colour is chosen
        t->hide();
        addFontColorControl(t, false);
        Text[i] = t;
    }
    Text[8]->raise(); // drawn over Frame

    auto *aboutBox = makeLabel<ClickLabel>(m_surface,
        Twips::toRect(TableLayout::ownershipNoticeRect(PrvkyData::Edition::Classic109)),
        tr("© 2026 autoři programu Zorvan"), m_surface->font());
    connect(aboutBox, &ClickLabel::clicked, this, &Board::aboutBoxClicked);
    AboutBox = aboutBox;
    AboutBox->setObjectName(QStringLiteral("AboutBox"));
    AboutBox->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    AboutBox->setCursor(Artwork::cellCursor());
    AboutBox->setToolTip(tr(" O programu "));
    addFontColorControl(AboutBox);
    m_text8PointSize = Text[8]->font().pointSizeF() > 0 ? Text[8]->font().pointSizeF() : 9.0;
    connect(Text[8], &QLineEdit::textChanged, this, &Board::fitClipboardText);
}

void Board::createCounters(VbColor right, VbColor wrong)
{
    if (Dobre)
        return;
    const QFont font = Look::font(QStringLiteral("Arial"), 9, true);
    const auto counter = [&](const char *name, VbColor colour, const QString &spoken) {
        QLabel *l = makeLabel(m_surface, QRect(), QStringLiteral("0"), font);
        l->setObjectName(QLatin1String(name));
        l->setAccessibleDescription(spoken); // the number alone says nothing to a reader
        setBackground(l, colour);
        setTextColor(l, 0);
        l->hide();
        return l;
    };
    Dobre = counter("Dobre", right, tr("správné odpovědi"));
    Spatne = counter("Spatne", wrong, tr("špatné odpovědi"));
}

void Board::fitClipboardText()
{
    // A large mass with grouped thousands must show whole in the small box: smaller type.
    QFont f = Text[8]->font();
    f.setPointSizeF(m_text8PointSize);
    f = Look::fitted(f, Text[8]->text(), Text[8]->width() - 6); // the line edit's own margins
    if (f != Text[8]->font())
        Text[8]->setFont(f);
}

QFont Board::cellFont() const
{
    QFont f(Look::face(Font));
    f.setPointSizeF(Size > 0 ? Size : 10);
    f.setBold(Bold);
    f.setItalic(Italic);
    return f;
}

void Board::addFontColorControl(QWidget *w, bool colourNow)
{
    m_fontColorControls.append(w);
    if (colourNow)
        setTextColor(w, FontColor);
}

void Board::applyFontColor()
{
    for (QWidget *w : std::as_const(m_fontColorControls))
        setTextColor(w, FontColor);
}

void Board::setQuestion(int z)
{
    if (T == z)
        return;
    T = z;
    Q_EMIT questionChanged(z);
}

void Board::backgroundClick()
{
    if (T == 0) {
        Z[nPrubeh]->setBackground(BgrS);
        Z[nKlik]->setBackground(BgrS);
        nPrubeh = 0;
    }
    Blank->setFocus();
}

void Board::showGroupNotation(GroupNotation::Notation n)
{
    for (int g = 1; g <= 18; ++g)
        Skupina[g]->setText(GroupNotation::caption(n, g));
    setGroupNotation(n);
}

void Board::setGroupNotation(std::optional<GroupNotation::Notation> n)
{
    if (n == m_notation)
        return;
    m_notation = n;
    Q_EMIT groupNotationChanged();
}

void Board::setActiveMode(std::optional<ModeId> id)
{
    if (id == m_activeMode)
        return;
    m_activeMode = id;
    Q_EMIT activeModeChanged();
}

void Board::setSlovakNames(bool slovak)
{
    if (slovak == m_slovakNames)
        return;
    m_slovakNames = slovak;
    Q_EMIT namesLanguageChanged(slovak);
}

void Board::setInterfaceLanguage(UiLanguage::Language l)
{
    if (l == m_interfaceLanguage)
        return;
    m_interfaceLanguage = l;
    Q_EMIT interfaceLanguageChanged(l);
}

void Board::setSelectedElement(int z)
{
    if (z == m_selected)
        return;
    m_selected = z;
    Q_EMIT selectionChanged(z);
}

void Board::setZoom(ZoomChoice zoom)
{
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    Q_EMIT zoomChanged(zoom);
}
