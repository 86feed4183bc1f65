#pragma once

class Zorvan;

// The language of the national names, Czech or Slovak: the cell tooltips, NazevPrvku, the
// name box of the names panel, its flag and the configuration heading. After start-up the
// caption of mnuLang alone tells the language in force: it names the other one.
namespace NameLanguage {

bool slovakInForce(const Zorvan &w);

// The tooltips of the 73 cells whose names differ; the other 36 cells are left alone.
void NazvySK(Zorvan &w);
void NazvyCZ(Zorvan &w);

// The language item: switches to the language its caption names.
void mnuLang_Click(Zorvan &w);

// The start-up switch: puts the language opposite to mnuSK's check mark into the tooltips,
// turns the mark over and fills NazevPrvku. mnuLang's caption must already name the other
// language.
void mnuSK_Click(Zorvan &w);

} // namespace NameLanguage
