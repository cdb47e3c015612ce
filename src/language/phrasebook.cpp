/*
 * Builds English texts from patterns and parts, and later puts such a text into another language
 * from nothing but the finished English. compose() and composePlural() store the pattern and parts
 * in a shared map, under the English they return. localise() finds the text there, localises its
 * parts, translates the pattern and fills it in again. So a text must be composed before it is
 * localised and must reach localise() unchanged; one that is not in the map is looked up in the
 * catalogue as a whole.
 */
#include "language/phrasebook.h"

#include "language/catalogue.h"
#include "language/compiled_catalogues.h"
#include "language/pseudo_language.h"

#include <array>
#include <unordered_map>
#include <vector>

namespace fringolab {

namespace {

struct Composition {
    // Also the catalogue's key for the plural forms, whatever the count.
    std::string singular;
    std::string plural; // empty without plural forms
    long count = 0;
    std::vector<TextPart> parts;
};

// How each text was composed, by its English. Texts are composed as the
// window changes, a few for each event; the memory is bounded all the same.
std::unordered_map<std::string, Composition>& compositions()
{
    static std::unordered_map<std::string, Composition> remembered;
    return remembered;
}

constexpr std::size_t compositionsKept = 200'000;

const Catalogue* catalogueOf(Language language)
{
    // Read once, on the first call, so the pointers handed out stay valid afterwards. The enum's
    // value is the index: a language with a value of 8 or more needs a larger array.
    static const std::array<std::optional<Catalogue>, 8> catalogues = [] {
        std::array<std::optional<Catalogue>, 8> read;
        for (const LanguageInfo& info : languages())
            read[static_cast<std::size_t>(info.language)] = Catalogue::read(compiledCatalogue(info.language));
        return read;
    }();
    const std::optional<Catalogue>& catalogue = catalogues[static_cast<std::size_t>(language)];
    return catalogue ? &*catalogue : nullptr;
}

// Which plural form a count takes: French counts 0 and 1 as singular, the
// other languages 1 alone.
std::size_t pluralForm(Language language, long count)
{
    if (language == Language::French)
        return count > 1 ? 1 : 0;
    return count != 1 ? 1 : 0;
}

// A placeholder is a single digit in braces; one whose number has no part stays as written. Parts
// are not scanned again once inserted, so a file name that holds "{1}" survives.
std::string filledIn(std::string_view pattern, const std::vector<std::string>& parts)
{
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        if (pattern[at] == '{' && at + 2 < pattern.size() && pattern[at + 2] == '}' && pattern[at + 1] >= '0' &&
            pattern[at + 1] <= '9') {
            const auto index = static_cast<std::size_t>(pattern[at + 1] - '0');
            if (index < parts.size()) {
                text += parts[index];
                // The loop's own step passes the closing brace: in "Saved {0}." the placeholder
                // starts at 6, at becomes 8, and copying goes on at 9 with the full stop.
                at += 2;
                continue;
            }
        }
        text += pattern[at];
    }
    return text;
}

std::string remember(std::string english, Composition composition)
{
    auto& remembered = compositions();
    // Clearing also forgets texts still on show; until they are composed again, localise() treats
    // them as whole texts.
    if (remembered.size() >= compositionsKept)
        remembered.clear();
    // The same English composed in another way replaces the earlier entry, so the latest pattern
    // and parts decide its translation.
    remembered.insert_or_assign(english, std::move(composition));
    return english;
}

// A whole text, or a composition's pattern, in the language.
std::string wholeText(Language language, std::string_view english)
{
    if (language == Language::Pseudo)
        return pseudoText(english);
    if (const Catalogue* catalogue = catalogueOf(language))
        if (const std::optional<std::string_view> translation = catalogue->find(english))
            return std::string(*translation);
    return std::string(english);
}

std::string localPattern(Language language, const Composition& composition)
{
    if (composition.plural.empty())
        return wholeText(language, composition.singular);
    const std::string& english = composition.count == 1 ? composition.singular : composition.plural;
    // The pattern is accented before it is filled, so verbatim and decimal parts keep their plain
    // characters.
    if (language == Language::Pseudo)
        return pseudoText(english);
    if (const Catalogue* catalogue = catalogueOf(language)) {
        if (const std::optional<std::string_view> forms = catalogue->find(composition.singular)) {
            std::string_view form = *forms;
            // The forms stand in one string, divided by NUL characters. A count of 3 skips one
            // form and takes the second; a count of 0 does the same except in French, which takes
            // the first. A missing form leaves an empty view, and the English pattern serves
            // instead.
            for (std::size_t skip = pluralForm(language, composition.count); skip > 0; --skip) {
                const std::size_t end = form.find('\0');
                form = end == std::string_view::npos ? std::string_view() : form.substr(end + 1);
            }
            form = form.substr(0, form.find('\0'));
            if (!form.empty())
                return std::string(form);
        }
    }
    return english;
}

std::vector<std::string> englishParts(std::initializer_list<TextPart> parts)
{
    std::vector<std::string> texts;
    for (const TextPart& part : parts)
        texts.push_back(part.english());
    return texts;
}

} // namespace

std::string compose(std::string_view pattern, std::initializer_list<TextPart> parts)
{
    return remember(filledIn(pattern, englishParts(parts)), {std::string(pattern), {}, 0, parts});
}

// The count only chooses the form; to be seen in the text it must also be among the parts.
std::string composePlural(std::string_view singular, std::string_view plural, long count,
                          std::initializer_list<TextPart> parts)
{
    return remember(filledIn(count == 1 ? singular : plural, englishParts(parts)),
                    {std::string(singular), std::string(plural), count, parts});
}

std::string localise(Language language, std::string_view english)
{
    if (language == Language::English)
        return std::string(english);
    const auto composed = compositions().find(std::string(english));
    if (composed == compositions().end())
        return wholeText(language, english);
    // This reference outlives the recursive calls below because localise() adds nothing to the
    // map.
    const Composition& composition = composed->second;
    std::vector<std::string> parts;
    for (const TextPart& part : composition.parts) {
        switch (part.kind()) {
        case TextPart::Kind::Text:
            // A part may itself be a composed text, found in the map by its own English, so
            // numbers nested inside it get their separator too.
            parts.push_back(localise(language, part.english()));
            break;
        case TextPart::Kind::Verbatim:
            parts.push_back(part.english());
            break;
        case TextPart::Kind::Decimal:
            parts.push_back(localDecimal(language, part.english()));
            break;
        }
    }
    // Placeholders are numbered, so a translated pattern may put the parts in another order.
    return filledIn(localPattern(language, composition), parts);
}

std::string localDecimal(Language language, std::string_view english)
{
    std::string text(english);
    for (char& character : text)
        if (character == '.')
            character = infoOf(language).decimalSeparator;
    return text;
}

} // namespace fringolab
