#include "namelanguage.h"

#include "board/board.h"
#include "board/elementcell.h"
#include "catalogue/elements.h"
#include "catalogue/nationalnames.h"

#include <QLineEdit>

using NationalNames::Language;

namespace {

Language language(bool slovak)
{
    return slovak ? Language::Slovak : Language::Czech;
}

} // namespace

NameLanguage::NameLanguage(Board &board)
    : QObject(&board)
    , b(board)
{
    connect(&b, &Board::editionChanged, this, &NameLanguage::renewNames);
}

// The tooltips of the cells whose names differ (73 of the classic table); the others are left
// alone.
void NameLanguage::setTooltips(bool slovak)
{
    for (int z = 1; z <= b.elementCount(); ++z)
        if (NationalNames::hasSlovakName(b.edition(), z))
            b.Z[z]->setToolTip(NationalNames::name(b.edition(), z, language(slovak)));
}

// The name box follows the language, also while the names panel is hidden.
void NameLanguage::updateNameBox(bool slovak)
{
    const Language previous = language(!slovak);
    QLineEdit *nameBox = b.Text[1];
    bool ok = false;
    const int shown = b.Text[5]->text().toInt(&ok);
    const QString text = nameBox->text();
    // The shown element's name comes from the list, not from its cell: the formula mode and
    // the tests keep other texts in the tooltips.
    if (!text.isEmpty() && text != NationalNames::heading(previous) && ok && shown >= 1
        && shown <= b.elementCount())
        nameBox->setText(NationalNames::name(b.edition(), shown, language(slovak)));
    else
        nameBox->setText(NationalNames::heading(language(slovak)));
    nameBox->setCursorPosition(0);
}

bool NameLanguage::slovakInForce() const
{
    return b.slovakNames();
}

void NameLanguage::mnuLang_Click()
{
    const bool slovak = !b.slovakNames();
    setTooltips(slovak);
    updateNameBox(slovak);
    b.setSlovakNames(slovak);
    for (int z = 1; z <= b.elementCount(); ++z)
        b.NazevPrvku[z] = NationalNames::name(b.edition(), z, language(slovak));
    Q_EMIT languageSwitched(slovak);
}

void NameLanguage::renewNames()
{
    const Language l = language(slovakInForce());
    for (int z = PrvkyData::ElementCount + 1; z <= b.elementCount(); ++z) {
        b.NazevPrvku[z] = NationalNames::name(b.edition(), z, l);
        b.Z[z]->setToolTip(b.NazevPrvku[z]);
    }
}

void NameLanguage::start(bool slovak)
{
    setTooltips(slovak);
    updateNameBox(slovak);
    b.setSlovakNames(slovak);
    for (int z = 1; z <= b.elementCount(); ++z)
        b.NazevPrvku[z] = b.Z[z]->toolTip();
    Q_EMIT languageSwitched(slovak);
}
