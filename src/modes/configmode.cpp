#include "configmode.h"

#include "board/board.h"
#include "board/elementcell.h"
#include "catalogue/tablelayout.h"
#include "modes/configlayout.h"
#include "modes/orbitallabel.h"
#include "platform/desktop.h"
#include "platform/look.h"
#include "platform/twips.h"

#include <QLabel>

namespace {

QLabel *makeLabel(QWidget *parent, int left, int top, int width, int height, const QFont &font,
    Qt::Alignment horizontal, const QString &name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    l->setGeometry(Twips::toRect(left, top, width, height));
    l->setFont(font);
    l->setAlignment(horizontal | Qt::AlignTop);
    l->setAttribute(Qt::WA_NoMousePropagation);
    l->hide();
    return l;
}

} // namespace

ConfigMode::ConfigMode(Board &board)
    : Mode(board, ModeId::Eln)
{
    // Every look-up (a click, a typed symbol, an arrow key) goes through the board's signal.
    connect(&b, &Board::cellClicked, this, [this](int index) {
        if (index > 0)
            m_lookedUp = true;
    });
}

void ConfigMode::createPanel()
{
    QWidget *s = b.surface();
    const QFont small = Look::font(QStringLiteral("Tahoma"), 6.6);
    const QFont text = Look::font(QStringLiteral("Tahoma"), 9.6);
    const QFont subshell = Look::font(QStringLiteral("Arial"), 9.6);

    ui.Pr = makeLabel(s, 1500, 1050, 250, 180, small, Qt::AlignRight, QStringLiteral("Pr"));
    ui.NazevCfg
        = makeLabel(s, 1780, 935, 1380, 275, text, Qt::AlignLeft, QStringLiteral("NazevCfg"));
    b.addFontColorControl(ui.Pr);
    b.addFontColorControl(ui.NazevCfg);

    // The counts stand higher and in smaller type than their subshells: superscripts.
    static constexpr struct
    {
        int left, top, width, height;
        bool small;
        bool right;
    } places[11] = {
        {},
        {3090, 1050, 180, 180, true, true},
        {3300, 910, 250, 200, false, false},
        {3720, 930, 220, 220, false, true},
        {3970, 910, 200, 200, true, false},
        {4060, 930, 220, 220, false, true},
        {4330, 910, 200, 200, true, false},
        {4550, 930, 220, 220, false, true},
        {4810, 910, 200, 200, true, false},
        {5040, 930, 220, 220, false, true},
        {5300, 910, 200, 200, true, false},
    };
    for (int k = 1; k <= ConfigLayout::FieldCount; ++k) {
        const auto &c = places[k];
        const bool subshellField = k >= 3 && k % 2 == 1;
        ui.Konfig[k] = makeLabel(s, c.left, c.top, c.width, c.height,
            c.small ? small : (subshellField ? subshell : text),
            c.right ? Qt::AlignRight : Qt::AlignLeft, QStringLiteral("Konfig%1").arg(k));
        b.addFontColorControl(ui.Konfig[k]);
    }

    for (int j = 1; j <= ConfigLayout::LabelCount; ++j) {
        auto *l = new OrbitalLabel(s);
        l->setObjectName(QStringLiteral("Konf%1").arg(j));
        l->setGeometry(Twips::toRect(0, ConfigLayout::RowTop, ConfigLayout::LabelWidth, 200));
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        l->hide();
        b.addFontColorControl(l); // arrow boxes keep their red whatever the colour
        ui.Konf[j] = l;
    }
}

void ConfigMode::enter()
{
    if (!ui.Pr)
        createPanel();
    for (int j = 1; j <= ConfigLayout::LabelCount; ++j)
        ui.Konf[j]->show();
    for (int k = 1; k <= ConfigLayout::FieldCount; ++k)
        ui.Konfig[k]->show();
    ui.NazevCfg->show();
    ui.Pr->show();
    if (b.element.ProtonC == 0 && m_lookedUp) {
        // The element looked up went with the table that had it: nothing is selected, as in
        // the other modes, until a cell is clicked.
        showElement(0, QString());
        return;
    }
    if (b.element.ProtonC == 0) {
        // Nothing looked up since start: show a random one of the first hundred.
        const double r = Desktop::instance().random();
        b.element.ProtonC = qint16(qBound(1, int(100 * r + 1), 100));
    }
    b.ZClick(b.element.ProtonC);
}

void ConfigMode::teardown()
{
    if (!ui.Pr)
        return;
    for (int j = 1; j <= ConfigLayout::LabelCount; ++j)
        ui.Konf[j]->hide();
    for (int k = 1; k <= ConfigLayout::FieldCount; ++k)
        ui.Konfig[k]->hide();
    ui.NazevCfg->hide();
    ui.Pr->hide();
}

bool ConfigMode::cellClick(int n, const QString &strKonfig)
{
    if (!ui.Pr || !b.isActive(ModeId::Eln))
        return true;

    b.nPrubeh = 0; // the clicked cell is no longer the hover-lit one
    b.Z[b.nKlik]->setBackground(b.BgrS);
    b.Z[n]->setBackground(b.BgrA);
    b.nKlik = qint16(n);
    showElement(n, strKonfig);
    return true;
}

void ConfigMode::showElement(int n, const QString &strKonfig)
{
    // Element 0 is none: an empty heading and an empty configuration.
    ui.NazevCfg->setText(n > 0 ? b.NazevPrvku[n].trimmed() + QLatin1Char(':') : QString());
    ui.Pr->setText(n > 0 ? QString::number(n) : QString());

    const ConfigLayout::Fields fields = ConfigLayout::split(strKonfig);
    for (int k = 1; k <= ConfigLayout::FieldCount; ++k)
        ui.Konfig[k]->setText(fields[k]);

    const ConfigLayout::Row row = ConfigLayout::upperRow(fields);
    const QFont subshellFont = Look::font(QStringLiteral("Tahoma"), 9);
    const QFont resetFont = Look::font(QStringLiteral("Tahoma"), 7.5);
    for (int j = 1; j <= ConfigLayout::LabelCount; ++j) {
        OrbitalLabel *l = ui.Konf[j];
        const ConfigLayout::Konf &c = row[j];
        if (c.kind != ConfigLayout::Konf::Unused) // an unused label stays where it was, unseen
            l->setGeometry(Twips::toRect(
                c.left, ConfigLayout::RowTop, ConfigLayout::LabelWidth, ConfigLayout::LabelHeight));
        l->setText(c.caption);
        l->setBox(c.kind == ConfigLayout::Konf::Box);
        l->setArrowBox(c.hasArrows());
        l->setAlignment(c.kind == ConfigLayout::Konf::Subshell ? Qt::AlignRight : Qt::AlignLeft);
        l->setFont(c.kind == ConfigLayout::Konf::Subshell ? subshellFont : resetFont);
        // An unused label shows nothing, so a click there is one on the window's background.
        l->setAttribute(Qt::WA_TransparentForMouseEvents, c.kind == ConfigLayout::Konf::Unused);
    }
}

void ConfigMode::languageSwitched()
{
    if (!ui.NazevCfg || !b.isActive(ModeId::Eln))
        return;
    for (int z = 1; z < b.cellCount(); ++z)
        if (b.Z[z]->background() == b.BgrA)
            ui.NazevCfg->setText(b.NazevPrvku[z].trimmed() + QLatin1Char(':'));
}
