#include "zorvan.h"

#include "about/aboutdialog.h"
#include "artwork/artwork.h"
#include "board/accessiblenames.h"
#include "board/board.h"
#include "board/elementcell.h"
#include "board/hover.h"
#include "board/namelanguage.h"
#include "board/sharedtimer.h"
#include "catalogue/nationalnames.h"
#include "catalogue/tablelayout.h"
#include "modes/configmode.h"
#include "modes/formulamode.h"
#include "modes/namesmode.h"
#include "modes/orbitallabel.h"
#include "modes/oxmode.h"
#include "modes/propertiesmode.h"
#include "modes/propertyclasses.h"
#include "overview/knowledgeoverview.h"
#include "platform/look.h"
#include "platform/qttranslation.h"
#include "platform/twips.h"
#include "platform/windowstates.h"
#include "platform/zorvanstyle.h"
#include "quizzes/placementtest.h"
#include "quizzes/truthtest.h"
#include "settings/appearancemenu.h"
#include "settings/boardsettings.h"
#include "settings/settingsfile.h"
#include "sheet/sheetwindow.h"
#include "version.h"
#include "window/keyboard.h"
#include "window/modetable.h"
#include "window/printout.h"
#include "window/sheetlink.h"
#include "window/zoomcontrol.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScreen>

namespace {

using Look::setBackground;
using Look::setTextColor;

std::optional<UiLanguage::Language> startLanguage; // --language

} // namespace

void Zorvan::setStartLanguage(std::optional<UiLanguage::Language> language)
{
    startLanguage = language;
}

Zorvan::Zorvan(QWidget *parent)
    : Zorvan(nullptr, parent)
{ }

Zorvan::Zorvan(const Carried *carried, QWidget *parent)
    : QMainWindow(parent,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    // The settings first: the language they name is in force before the first text is made.
    // Only a language other than Czech costs a translation; Czech, the texts' own, costs none.
    const SettingsFile::ReadResult settings
        = carried ? carried->settings : SettingsFile::read(SettingsFile::path());
    UiLanguage::Language language;
    if (carried) {
        m_savedLanguage = carried->savedLanguage;
        language = carried->language;
    } else {
        // The very first start follows the desktop's language (only then is it asked for).
        m_savedLanguage = settings.opened
            ? UiLanguage::saved(true, settings.values.Jazyk, {})
            : UiLanguage::saved(false, {}, QLocale::system().uiLanguages());
        language = startLanguage.value_or(m_savedLanguage);
    }
    if (language != QtTranslation::current())
        QtTranslation::install(*QCoreApplication::instance(), language);

    if (!qobject_cast<ZorvanStyle *>(QApplication::style()))
        QApplication::setStyle(new ZorvanStyle); // before the menu bar exists
    AccessibleNames::installFactory(); // before a cell could be asked for
    OrbitalLabel::installAccessible();
    // The window's default type, which Text(8), tooltips and messages use: MS Sans Serif 8 pt as
    // the program was drawn with. Set before any control exists, so that none lays out its text
    // in the desktop's type first (a text box does so as it is made). The window itself was
    // made before and is told directly: before the event loop runs, Qt tells no widget.
    const QFont defaultType = Look::font(QStringLiteral("MS Sans Serif"), 8);
    QApplication::setFont(defaultType);
    setFont(defaultType);
    // The window draws in its own colours, never the desktop's: a dark theme changes nothing.
    setPalette(Look::designPalette());

    auto *surface = new QWidget(this);
    surface->setObjectName(QStringLiteral("surface"));
    setCentralWidget(surface);
    // Coloured before its children exist: they inherit the background instead of being told
    // one by one when start-up sets it (unchanged, that costs nothing).
    setBackground(surface, SettingsFile::Values().Bgr);

    m_board = new Board(surface, this);
    m_board->setInterfaceLanguage(language);
    surface->installEventFilter(this); // a click on the background
    m_menu.build(*this);
    buildModes();
    connectMenu();
    // "Zvětšení ▸" and full screen, below the table's own settings.
    m_zoom = new ZoomControl(*m_board, *this, m_menu.mnuOptions);
    connect(m_zoom, &ZoomControl::ratioChanged, &panel<TruthTest>(), &TruthTest::redrawPictures);
    // "Tisk…" and "Uložit jako obrázek…": keys, right-click menu, and the end of "Nastavení",
    // the one drop-down of the bar that holds commands rather than modes.
    const auto *printout = new Printout(*m_board, this);
    m_menu.mnuOptions->addSeparator();
    m_menu.mnuOptions->addActions({printout->printAction(), printout->saveAction()});
    m_sheetLink
        = new SheetLink(*m_board, m_menu, printout->printAction(), printout->saveAction(), this);

    // Fixed size: the client area below the menu bar is exactly the table's.
    const QSize client(
        Twips::toPixels(TableLayout::ClientWidth), Twips::toPixels(TableLayout::ClientHeight));
    surface->setFixedSize(client);
    setFixedSize(client.width(), client.height() + menuBar()->sizeHint().height());
    WindowStates::refuse(this, Qt::WindowMaximized | Qt::WindowFullScreen);
    if (const QScreen *s = screen())
        move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));

    AccessibleNames::nameControls(*m_board);
    load(settings, carried);
}

Zorvan::~Zorvan()
{
    delete m_keyboard; // no key preview while the window goes
    m_keyboard = nullptr;
}

QString Zorvan::caption()
{
    // Major, a full stop, then minor and revision written together: 1.0.0 reads "1.00".
    return tr("Zorvan   verze %1.%2%3")
        .arg(ZORVAN_VERSION_MAJOR)
        .arg(ZORVAN_VERSION_MINOR)
        .arg(ZORVAN_VERSION_PATCH);
}

// --- building and wiring ----------------------------------------------------------------------

void Zorvan::buildModes()
{
    Board &b = *m_board;
    const Menu &m = m_menu;
    b.CT_Timer = new SharedTimer(b);
    m_language = new NameLanguage(b);

    auto *names = new NamesMode(b, *m_language);
    auto *eln = new ConfigMode(b);
    auto *ox = new OxMode(b);
    auto *mr = new FormulaMode(b);
    auto *vl = new PropertiesMode(b);
    auto *pozice = new PlacementTest(b);
    auto *ct = new TruthTest(b, *pozice);
    auto *prehled = new KnowledgeOverview(b);
    QAction *colours = m.mnuBarvy0->menuAction(); // the tests mark cells by colour alone
    m_modeTable = new ModeTable(b,
        {{
            {names, m.mnuNazvy, nullptr, QStringLiteral("Nazvy")},
            {eln, m.mnuEln, nullptr, QStringLiteral("Eln")},
            {ox, m.mnuOx, nullptr, QStringLiteral("OxCisla")},
            {mr, m.mnuMr, nullptr, QStringLiteral("Mr")},
            // The properties mode paints the cells itself.
            {vl, m.mnuVl, m.mnuBarvyBgr, QStringLiteral("Vlastnosti")},
            {pozice, m.mnuPoz, colours, QStringLiteral("Test Pozice")},
            {ct, m.mnuCT, colours, QStringLiteral("Test ČT")},
            // Never the start mode: closing in it saves the mode before it.
            {prehled, m.mnuPrehled, colours, QString()},
        }},
        this);

    m_hover = new Hover(b);
    m_keyboard = new Keyboard(b, *mr, this);
    m_appearance = new AppearanceMenu(b);

    // The menu follows the Board's values.
    connect(&b, &Board::namesLanguageChanged, this, &Zorvan::showLanguageItems);
    connect(&b, &Board::editionChanged, this, [this](PrvkyData::Edition edition) {
        m_menu.mnuPrvky->setChecked(edition == PrvkyData::Edition::Iupac2024);
    });
    connect(&b, &Board::groupNotationChanged, this,
        [this] { m_menu.checkNotation(m_board->groupNotation()); });
    connect(&b, &Board::interfaceLanguageChanged, this, [this](UiLanguage::Language l) {
        m_menu.checkInterfaceLanguage(l);
        QtTranslation::install(*QCoreApplication::instance(), l);
        Q_EMIT rebuildRequested();
    });
    connect(m.mnuLog, &QAction::toggled, pozice, &PlacementTest::setLogging);
    // "Procvičit": the placement test plays the overview's weak elements.
    connect(prehled, &KnowledgeOverview::practiseRequested, this,
        [this, pozice](const QList<Knowledge::Tally> &tallies) {
            enterMode(ModeId::Pozice);
            pozice->practise(tallies);
        });

    // What one part does to another.
    connect(&b, &Board::cellClicked, this, &Zorvan::ZClick);
    connect(&b, &Board::aboutBoxClicked, this, &Zorvan::AboutBox_Click);
    connect(mr, &FormulaMode::keyHovered, m_hover, &Hover::Zn_MouseMove);
    connect(m_hover, &Hover::keypadCleared, mr, &FormulaMode::keypadHoverClear);
    connect(m_hover, &Hover::keypadLit, mr, &FormulaMode::lightKey);
    b.CT_Timer->liquidBlink = [vl] { return vl->liquidBlink(); };
    b.CT_Timer->liquidCells = [] { return PropertyClasses::blinking(); };
    connect(m_language, &NameLanguage::languageSwitched, names, &NamesMode::languageSwitched);
    connect(m_language, &NameLanguage::languageSwitched, eln, &ConfigMode::languageSwitched);
    connect(m_appearance, &AppearanceMenu::cellBackgroundChosen, mr,
        &FormulaMode::applyKeypadBackground);
    connect(m_appearance, &AppearanceMenu::hoverColourChanging, m_hover, &Hover::PrubehClear);
    connect(m_appearance, &AppearanceMenu::symbolColourChosen, pozice,
        &PlacementTest::symbolColourChosen);
    connect(
        m_appearance, &AppearanceMenu::symbolColourChosen, vl, &PropertiesMode::symbolColourChosen);
    connect(m_appearance, &AppearanceMenu::cellFontChosen, pozice, &PlacementTest::cellFontChosen);
}

void Zorvan::connectMenu()
{
    const Menu &m = m_menu;
    for (int i = 0; i < ModeCount; ++i) {
        const auto id = ModeId(i);
        connect(modeAction(id), &QAction::triggered, this, [this, id] { enterMode(id); });
    }
    using GroupNotation::Notation;
    connect(m.mnuIUPAC, &QAction::triggered, this, [this] { showGroupNotation(Notation::IUPAC); });
    connect(m.mnuIUPAC_old, &QAction::triggered, this,
        [this] { showGroupNotation(Notation::IUPAC_old); });
    connect(m.mnuCAS, &QAction::triggered, this, [this] { showGroupNotation(Notation::CAS); });
    connect(m.mnuLang, &QAction::triggered, m_language, &NameLanguage::mnuLang_Click);
    using UiLanguage::Language;
    connect(m.mnuCestina, &QAction::triggered, this,
        [this] { chooseInterfaceLanguage(Language::Czech); });
    connect(m.mnuSlovencina, &QAction::triggered, this,
        [this] { chooseInterfaceLanguage(Language::Slovak); });
    connect(m.mnuEnglish, &QAction::triggered, this,
        [this] { chooseInterfaceLanguage(Language::English); });
    connect(m.mnuAutor, &QAction::triggered, this, &Zorvan::AboutBox_Click);
    connect(m.mnuPrvky, &QAction::triggered, this, [this](bool on) {
        setEdition(on ? PrvkyData::Edition::Iupac2024 : PrvkyData::Edition::Classic109);
    });
    connect(m.mnuLogClear, &QAction::triggered, &panel<PlacementTest>(),
        &PlacementTest::mnuLogClear_Click);

    AppearanceMenu *a = m_appearance;
    connect(m.mnuBarvyBgr, &QAction::triggered, a, &AppearanceMenu::mnuBarvyBgr_Click);
    connect(m.mnuBarvyClick, &QAction::triggered, a, &AppearanceMenu::mnuBarvyClick_Click);
    connect(m.mnuBarvyTemp, &QAction::triggered, a, &AppearanceMenu::mnuBarvyTemp_Click);
    connect(m.mnuBarvy, &QAction::triggered, a, &AppearanceMenu::mnuBarvy_Click);
    connect(m.mnuBarvaZn, &QAction::triggered, a, &AppearanceMenu::mnuBarvaZn_Click);
    connect(m.mnuBarvaP, &QAction::triggered, a, &AppearanceMenu::mnuBarvaP_Click);
    connect(m.mnuPismo, &QAction::triggered, a, &AppearanceMenu::mnuPismo_Click);
}

// --- start-up ---------------------------------------------------------------------------------

void Zorvan::load(const SettingsFile::ReadResult &settings, const Carried *carried)
{
    Board &b = *m_board;
    m_menu.checkInterfaceLanguage(b.interfaceLanguage());
    // 1. caption
    setWindowTitle(caption());
    setWindowIcon(Artwork::windowIcon());

    // 2. defaults
    strStav = QStringLiteral("Nazvy");
    BoardSettings::setDefaults(b);
    m_menu.mnuLog->setChecked(false);

    // 3.–4. From here on a step that fails is skipped; a missing settings file leaves the
    // defaults and only the CAS check mark.
    if (const std::optional<SettingsFile::Values> v = BoardSettings::take(b, settings)) {
        strStav = v->Stav;
        m_menu.mnuLog->setChecked(v->Log);
        if (const auto notation = GroupNotation::fromKey(v->Skupiny))
            showGroupNotation(*notation);
        strLang = v->Lang;
        m_startEdition
            = v->Prvky == 118 ? PrvkyData::Edition::Iupac2024 : PrvkyData::Edition::Classic109;
    } else {
        b.setGroupNotation(GroupNotation::Notation::CAS);
    }
    setBackground(b.surface(), b.Bgr);
    b.startFontColor = b.FontColor;

    // 5. name language; a Slovak interface starts with the Slovak names
    m_language->start(strLang == QLatin1String("sk")
        || (!settings.opened && b.interfaceLanguage() == UiLanguage::Language::Slovak));
    showLanguageItems();

    // 6.–10. the text boxes, the cells and the shared labels
    BoardSettings::styleControls(b);

    // 11.
    b.T = 0;

    // The table of 118 elements, when it was chosen: its cells are made only then.
    if (m_startEdition == PrvkyData::Edition::Iupac2024)
        b.setEdition(m_startEdition); // the names in force and the menu follow

    if (carried)
        takeLookedUp(*carried);

    // 12. the saved mode, by exact key, in this order
    if (const std::optional<ModeId> id = m_modeTable->forKey(strStav))
        enterMode(*id);

    if (carried)
        takeState(*carried);
    // 13. (the atom pictures are drawn when the hour-of-truth test first needs them)
}

SettingsFile::Values Zorvan::currentValues() const
{
    SettingsFile::Values v;
    BoardSettings::collect(*m_board, v);
    const std::optional<ModeId> id = m_modeTable->savedMode();
    v.Stav = id ? m_modeTable->key(*id) : strStav;
    v.Log = panel<PlacementTest>().logging();
    const std::optional<GroupNotation::Notation> notation = m_board->groupNotation();
    v.Skupiny = notation ? GroupNotation::key(*notation) : QString();
    v.Lang = m_board->slovakNames() ? QStringLiteral("sk") : QStringLiteral("cz");
    if (m_savedLanguage != UiLanguage::Language::Czech)
        v.Jazyk = UiLanguage::key(m_savedLanguage);
    return v;
}

void Zorvan::writeSettingsFile()
{
    SettingsFile::Values v = currentValues();
    v.Stav = strStav;
    v.Lang = strLang;
    BoardSettings::write(v, this, m_unattended);
}

void Zorvan::showGroupNotation(GroupNotation::Notation n)
{
    m_board->showGroupNotation(n);
    m_menu.checkNotation(n); // also when it was in force: a click took its check mark
}

// --- modes ------------------------------------------------------------------------------------

void Zorvan::showLanguageItems()
{
    const bool slovak = m_board->slovakNames();
    m_menu.mnuSK->setChecked(slovak);
    m_menu.mnuLang->setText(NationalNames::switchCaption(
        slovak ? NationalNames::Language::Slovak : NationalNames::Language::Czech));
}

void Zorvan::setEdition(PrvkyData::Edition edition)
{
    Board &b = *m_board;
    const std::optional<ModeId> active = activeMode();
    if (edition != b.edition() && (!active || m_modeTable->panel(*active)->mayChangeEdition())) {
        m_hover->PrubehClear();
        b.setEdition(edition); // the names in force, the selection and the active mode follow
    }
    m_menu.mnuPrvky->setChecked(b.edition() == PrvkyData::Edition::Iupac2024);
}

// --- events -----------------------------------------------------------------------------------

void Zorvan::ZClick(int index)
{
    Board &b = *m_board;
    b.element.strKonfig.clear(); // the empty cell hands on no configuration
    PrvkyData::DataPrvku(b.edition(), index, b.element);
    b.setSelectedElement(index);
    panel<FormulaMode>().clearTmpKey();
    m_modeTable->cellClick(index, b.element.strKonfig);
}

void Zorvan::Form_Click()
{
    m_board->backgroundClick();
}

void Zorvan::AboutBox_Click()
{
    AboutDialog dlgAbout(this);
    dlgAbout.exec();
}

bool Zorvan::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_board->surface()) {
        if (event->type() == QEvent::MouseButtonPress) {
            m_pressOnSurface = static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
        } else if (event->type() == QEvent::MouseButtonRelease && m_pressOnSurface) {
            m_pressOnSurface = false;
            if (m_board->surface()->rect().contains(static_cast<QMouseEvent *>(event)->pos()))
                Form_Click();
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void Zorvan::resizeEvent(QResizeEvent *event)
{
    // The size is fixed; a resize forced from outside is undone in the normal state.
    QMainWindow::resizeEvent(event);
    const QSize fixed = minimumSize();
    if (fixed == maximumSize() && !fixed.isEmpty() && windowState() == Qt::WindowNoState
        && event->size() != fixed)
        QMetaObject::invokeMethod(
            this, [this, fixed] { resize(fixed); }, Qt::QueuedConnection);
}

void Zorvan::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow()) {
            // Back from the About dialog, no control of the window shows the focus. A message
            // box closing, a chooser or a return from another program is no such coming back:
            // the focus stays where it was, so the caret stays in the hour-of-truth name box.
            if (m_awayInAbout)
                m_board->Blank->setFocus();
            m_awayInAbout = false;
        } else {
            // The window the user went to is already the active one here.
            m_awayInAbout = qobject_cast<AboutDialog *>(QApplication::activeWindow()) != nullptr;
        }
    }
    QMainWindow::changeEvent(event);
}

void Zorvan::closeEvent(QCloseEvent *event)
{
    saveSettings();
    event->accept(); // closing is never refused
}

void Zorvan::saveSettings()
{
    // 1. The active mode.
    if (const std::optional<ModeId> id = m_modeTable->savedMode())
        strStav = m_modeTable->key(*id);
    // 2. the group notation is the Board's, read by the settings writer; 3. the language:
    strLang = m_board->slovakNames() ? QStringLiteral("sk") : QStringLiteral("cz");
    writeSettingsFile();
}
