#pragma once
#include <string>

// The languages of the string table. The message block (offsets 0 to 20)
// stands at 200 in English, 300 in French and 400 in Spanish; the program's
// own texts stand at 2000, 3000 and 4000, each at the same offsets. Without
// a language of the catalog's, each reads as it always has: the message
// block in Spanish, the program's own texts in English.
enum class MessageLanguage { Unnamed, English, French, Spanish };

// Chooses the language that LoadMessage and LoadOwnText read, for the rest
// of the run; Unnamed until something chooses. The document calls it once,
// when it has read the catalog's language: the texts are loaded in every
// layer, deep inside commands that know no document, and this layer cannot
// see the catalog, so the choice is made here once rather than passed along.
void SelectMessageLanguage(MessageLanguage language);
MessageLanguage SelectedMessageLanguage();

// A text of the message block, by its number in the Spanish block (400 to
// 420), read from the block of the language chosen at the same offset. Any
// other number is loaded as it is.
std::string LoadMessage(unsigned number);

// One of the program's own texts, by its English id (IDS_TEXT_...), read in
// the language chosen.
std::string LoadOwnText(unsigned englishId);

// The system's text for an error number, without its line end and its
// full stop, so that it can stand inside a sentence.
std::string SystemErrorText(unsigned long error);
