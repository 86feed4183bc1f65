#include "namelanguage.h"

#include "catalogue/elements.h"
#include "catalogue/nationalnames.h"
#include "mainwin/elementcell.h"
#include "mainwin/namesmode.h"
#include "mainwin/zorvan.h"
#include "modes/configmode.h"

#include <QAction>
#include <QLineEdit>

namespace NameLanguage {

namespace {

using NationalNames::Language;

void setTooltips(Zorvan &w, Language language)
{
    for (int z = 1; z <= PrvkyData::ElementCount; ++z)
        if (NationalNames::hasSlovakName(z))
            w.Z[z]->setToolTip(NationalNames::name(z, language));
}

// The flag and the name box follow the language, also while the panel is hidden.
void updateNamesPanel(Zorvan &w, Language language)
{
    if (w.isActive(ModeId::Nazvy))
        w.names->showFlag(language == Language::Slovak);

    const Language previous = language == Language::Slovak ? Language::Czech : Language::Slovak;
    QLineEdit *nameBox = w.Text[1];
    bool ok = false;
    const int shown = w.Text[5]->text().toInt(&ok);
    const QString text = nameBox->text();
    // The shown element's name comes from the list, not from its cell: the formula mode and
    // the tests keep other texts in the tooltips.
    if (!text.isEmpty() && text != NationalNames::heading(previous) && ok && shown >= 1
        && shown <= PrvkyData::ElementCount)
        nameBox->setText(NationalNames::name(shown, language));
    else
        nameBox->setText(NationalNames::heading(language));
    nameBox->setCursorPosition(0);
}

void switchTo(Zorvan &w, Language language)
{
    setTooltips(w, language);
    updateNamesPanel(w, language);
    w.mnuLang->setText(NationalNames::switchCaption(language));
    for (int z = 1; z <= PrvkyData::ElementCount; ++z) {
        w.NazevPrvku[z] = NationalNames::name(z, language);
        if (w.isActive(ModeId::Eln) && w.Z[z]->background() == w.BgrA)
            w.eln->languageSwitched(z);
    }
}

} // namespace

bool slovakInForce(const Zorvan &w)
{
    return w.mnuLang->text() == NationalNames::switchCaption(Language::Slovak);
}

void NazvySK(Zorvan &w)
{
    setTooltips(w, Language::Slovak);
}

void NazvyCZ(Zorvan &w)
{
    setTooltips(w, Language::Czech);
}

void mnuLang_Click(Zorvan &w)
{
    // The caption names the language to switch to; anything but "-> SK" means Czech.
    const bool toSlovak = w.mnuLang->text() == NationalNames::switchCaption(Language::Czech);
    switchTo(w, toSlovak ? Language::Slovak : Language::Czech);
}

void mnuSK_Click(Zorvan &w)
{
    const Language language = w.mnuSK->isChecked() ? Language::Czech : Language::Slovak;
    setTooltips(w, language);
    updateNamesPanel(w, language);
    w.mnuSK->setChecked(language == Language::Slovak);
    for (int z = 1; z <= PrvkyData::ElementCount; ++z)
        w.NazevPrvku[z] = w.Z[z]->toolTip();
}

} // namespace NameLanguage
