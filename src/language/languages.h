#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace fringolab {

// The languages the program speaks. English is its own: every text is
// written in it, and what the program stores or exchanges stays in it. The
// pseudo-language makes every text 40 % longer and gives it accents, to show
// where the window is tight for a translation.
enum class Language { English, German, French, Spanish, Italian, Dutch, Portuguese, Pseudo };

struct LanguageInfo {
    Language language;
    std::string_view code;     // "de"; the pseudo-language's is "en-XA"
    std::string_view ownName;  // "Deutsch"
    char decimalSeparator;     // in the numbers a user reads
};

// Every language, English first and the pseudo-language last.
std::span<const LanguageInfo> languages();
const LanguageInfo& infoOf(Language language);

// The language a code names: "de", "de_AT.UTF-8", "pt-BR", "en-XA"; nothing
// for one the program does not speak, and for "C" and "POSIX".
std::optional<Language> languageOfCode(std::string_view code);

// The language of this own name ("Deutsch") or code; nothing for another.
std::optional<Language> languageNamed(std::string_view nameOrCode);

// The first language the program speaks in a list of preferences with
// `separator` between them: "de:fr" as the LANGUAGE variable holds them,
// "nl,de" as the page passes a browser's.
std::optional<Language> firstLanguageSpoken(std::string_view list, char separator);

// The language of the user's environment, as the C library's message
// catalogues choose it: LANGUAGE (unless the locale is "C"), then LC_ALL,
// LC_MESSAGES and LANG, each given as it stands (empty when unset).
Language languageOfEnvironment(std::string_view languageList, std::string_view lcAll, std::string_view lcMessages,
                               std::string_view lang);

} // namespace fringolab
