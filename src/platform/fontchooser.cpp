#include "fontchooser.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QVBoxLayout>
#include <cmath>

FontChooser::FontChooser(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Písmo"));

    m_faces = new QListWidget(this);
    QStringList scalable;
    for (const QString &family : QFontDatabase::families(QFontDatabase::Latin)) {
        if (QFontDatabase::isScalable(family) && !QFontDatabase::isPrivateFamily(family))
            scalable << family;
    }
    for (const QString &face : ownNames(scalable)) {
        if (FontChoices::storableFace(face))
            m_faces->addItem(face);
    }
    m_faces->setMinimumWidth(200);
    auto *faceLabel = new QLabel(tr("&Písmo:"), this);
    faceLabel->setBuddy(m_faces);

    m_size = new QDoubleSpinBox(this);
    m_size->setRange(FontChoices::MinSize, FontChoices::MaxSize);
    m_size->setDecimals(1);
    m_size->setSingleStep(0.5);
    m_size->setValue(10);
    m_sizes = new QListWidget(this);
    for (int points = int(FontChoices::MinSize); points <= int(FontChoices::MaxSize); ++points)
        m_sizes->addItem(QString::number(points));
    m_sizes->setMaximumWidth(m_size->sizeHint().width());
    auto *sizeLabel = new QLabel(tr("&Velikost:"), this);
    sizeLabel->setBuddy(m_size);

    m_bold = new QCheckBox(tr("&Tučné"), this);
    m_italic = new QCheckBox(tr("&Kurzíva"), this);

    auto *sampleBox = new QGroupBox(tr("Ukázka"), this);
    m_sample = new QLabel(tr("Příliš žluťoučký kůň úpěl ďábelské ódy\nH  He  Fe  Mt"), sampleBox);
    m_sample->setAlignment(Qt::AlignCenter);
    m_sample->setMinimumHeight(64);
    auto *sampleLayout = new QVBoxLayout(sampleBox);
    sampleLayout->addWidget(m_sample);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Czech also where Qt's own texts are not translated.
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Zrušit"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *grid = new QGridLayout(this);
    grid->addWidget(faceLabel, 0, 0);
    grid->addWidget(sizeLabel, 0, 1);
    grid->addWidget(m_faces, 1, 0, 3, 1);
    grid->addWidget(m_size, 1, 1);
    grid->addWidget(m_sizes, 2, 1, 2, 1);
    grid->addWidget(m_bold, 1, 2);
    grid->addWidget(m_italic, 2, 2, Qt::AlignTop);
    grid->addWidget(sampleBox, 4, 0, 1, 3);
    grid->addWidget(buttons, 5, 0, 1, 3);
    grid->setRowStretch(3, 1);

    connect(m_faces, &QListWidget::currentRowChanged, this, &FontChooser::showSample);
    connect(m_size, &QDoubleSpinBox::valueChanged, this, &FontChooser::showSample);
    // The size list's highlight is the size, however it moves: a click, the arrow keys, Home.
    connect(m_sizes, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            m_size->setValue(m_sizes->item(row)->text().toDouble());
    });
    connect(m_sizes, &QListWidget::itemClicked, this,
        [this](QListWidgetItem *item) { m_size->setValue(item->text().toDouble()); });
    connect(m_bold, &QCheckBox::toggled, this, &FontChooser::showSample);
    connect(m_italic, &QCheckBox::toggled, this, &FontChooser::showSample);
}

void FontChooser::setChoice(const FontChoices::FontChoice &choice)
{
    QList<QListWidgetItem *> match = m_faces->findItems(choice.face, Qt::MatchFixedString);
    if (match.isEmpty()) // a face not installed: the one drawn in its place
        match = m_faces->findItems(QFontInfo(QFont(choice.face)).family(), Qt::MatchFixedString);
    if (!match.isEmpty()) {
        m_faces->setCurrentItem(match.first());
        m_faces->scrollToItem(match.first(), QAbstractItemView::PositionAtCenter);
    }
    m_size->setValue(FontChoices::chooserSize(choice.size));
    m_bold->setChecked(FontChoices::isBold(choice.weight));
    m_italic->setChecked(choice.italic);
    showSample();
}

FontChoices::FontChoice FontChooser::choice() const
{
    FontChoices::FontChoice c;
    if (const QListWidgetItem *item = m_faces->currentItem())
        c.face = item->text();
    c.size = FontChoices::chooserSize(m_size->value());
    c.weight = m_bold->isChecked() ? FontChoices::BoldWeight : FontChoices::NormalWeight;
    c.italic = m_italic->isChecked();
    return c;
}

QStringList FontChooser::ownNames(const QStringList &families)
{
    // Qt's names for fontconfig's generic families: each stands for whatever face the system
    // prefers, so the cells would change with the next system's preference.
    static const QStringList generic {
        QStringLiteral("Sans Serif"), QStringLiteral("Serif"), QStringLiteral("Monospace")};
    // A family installed by several makers comes as "Nimbus Sans [urw]", "Nimbus Sans [UKWN]",
    // … ; the cells can only ask for the family, and either maker's font draws it.
    static const QRegularExpression foundry(QStringLiteral("^(.*\\S)\\s*\\[[^\\]]*\\]$"));
    QStringList names;
    QSet<QString> seen;
    for (const QString &family : families) {
        const QRegularExpressionMatch m = foundry.match(family);
        const QString name = m.hasMatch() ? m.captured(1) : family;
        if (generic.contains(name, Qt::CaseInsensitive))
            continue;
        if (!seen.contains(name.toCaseFolded())) {
            seen.insert(name.toCaseFolded());
            names << name;
        }
    }
    return names;
}

QStringList FontChooser::faces() const
{
    QStringList list;
    for (int i = 0; i < m_faces->count(); ++i)
        list << m_faces->item(i)->text();
    return list;
}

void FontChooser::showSample()
{
    // The list marks the size typed in the box when it is one of its whole sizes.
    const double points = m_size->value();
    const int whole = int(std::lround(points));
    const int row = std::abs(points - whole) < 0.05 ? whole - int(FontChoices::MinSize) : -1;
    if (row != m_sizes->currentRow()) {
        m_sizes->setCurrentRow(row);
        if (row < 0)
            m_sizes->clearSelection();
    }

    const FontChoices::FontChoice c = choice();
    QFont f = font();
    if (!c.face.isEmpty())
        f.setFamily(c.face);
    f.setPointSizeF(c.size);
    f.setBold(FontChoices::isBold(c.weight));
    f.setItalic(c.italic);
    m_sample->setFont(f);
}
