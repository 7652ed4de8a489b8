// Every text that a template carries, in the game's five languages: a table under
// assets/texts/strings.json keyed by the English text.
#pragma once

#include <string>

namespace Korvane::Content::Texts
{
struct Translations
{
    std::string ja, pt, zhHans, zhHant;
};

// The translations of an English text; an English text missing from the table is an error at
// start-up, so nothing ships untranslated.
const Translations& Of(const std::string& english);
bool Has(const std::string& english);
// A text the code writes at run time, in the player's language; one missing from the table stays
// in English.
std::string Translated(const std::string& english);
void Load();
}
