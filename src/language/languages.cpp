/*
 * Maps codes, own names and environment settings to the program's languages, all through one
 * constant table. Lists and locales are cut into single codes that end up in languageOfCode, which
 * normalises each one and looks it up. What matches nothing yields no value, and only
 * languageOfEnvironment turns that into English.
 */
#include "language/languages.h"

#include <algorithm>
#include <array>
#include <string>

namespace fringolab {

namespace {

// Rows stand in the order of the enumerators, because infoOf uses the enumerator's value as index.
constexpr std::array<LanguageInfo, 8> spoken{{
    {Language::English, "en", "English", '.'},
    {Language::German, "de", "Deutsch", ','},
    {Language::French, "fr", "Fran\u00E7ais", ','},
    {Language::Spanish, "es", "Espa\u00F1ol", ','},
    {Language::Italian, "it", "Italiano", ','},
    {Language::Dutch, "nl", "Nederlands", ','},
    {Language::Portuguese, "pt", "Portugu\u00EAs", ','},
    {Language::Pseudo, "en-XA", "[\u00CB\u00F1\u0121\u0142\u00EF\u0161\u0127 \u00FE\u0161\u00EB\u00FB\u0111\u00F6]",
     '.'},
}};

// Changes ASCII letters only, whatever the C locale.
char lowered(char character)
{
    return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
}

} // namespace

std::span<const LanguageInfo> languages()
{
    return spoken;
}

const LanguageInfo& infoOf(Language language)
{
    return spoken[static_cast<std::size_t>(language)];
}

std::optional<Language> languageOfCode(std::string_view code)
{
    // The language and region, before any character set or modifier.
    code = code.substr(0, code.find_first_of(".@"));
    // "de_AT.UTF-8" has become "de_AT" here, turns into "de-at" and is then looked up as "de".
    std::string normal;
    for (const char character : code)
        normal += character == '_' ? '-' : lowered(character);
    // Compared whole and first, since its language part alone, "en", would give English.
    if (normal == "en-xa")
        return Language::Pseudo;
    const std::string_view language = std::string_view(normal).substr(0, normal.find('-'));
    for (const LanguageInfo& info : spoken)
        if (info.language != Language::Pseudo && info.code == language)
            return info.language;
    return std::nullopt;
}

std::optional<Language> languageNamed(std::string_view nameOrCode)
{
    // Own names must match exactly; "deutsch" is tried as a code and finds nothing.
    for (const LanguageInfo& info : spoken)
        if (info.ownName == nameOrCode)
            return info.language;
    return languageOfCode(nameOrCode);
}

std::optional<Language> firstLanguageSpoken(std::string_view list, char separator)
{
    // With "xx:fr", the first pass takes "xx" and the second starts at 3 and takes "fr". A last
    // item ends at the list's size, so the next start lies beyond it and ends the loop.
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t end = std::min(list.find(separator, start), list.size());
        if (const std::optional<Language> language = languageOfCode(list.substr(start, end - start)))
            return language;
        start = end + 1;
    }
    return std::nullopt;
}

Language languageOfEnvironment(std::string_view languageList, std::string_view lcAll, std::string_view lcMessages,
                               std::string_view lang)
{
    // The locale of the messages: the first of these that is set.
    const std::string_view locale = !lcAll.empty() ? lcAll : !lcMessages.empty() ? lcMessages : lang;
    const bool plainLocale = locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.");
    // LANGUAGE counts only with a real locale, as the C library has it.
    if (!plainLocale && !languageList.empty()) {
        if (const std::optional<Language> language = firstLanguageSpoken(languageList, ':'))
            return *language;
    }
    // Also reached when LANGUAGE names no language spoken here; an empty, "C" or "POSIX" locale
    // matches no code and gives English.
    return languageOfCode(locale).value_or(Language::English);
}

} // namespace fringolab
