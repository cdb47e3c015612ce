#include "language/catalogue.h"
#include "language/compiled_catalogues.h"
#include "language/languages.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace fringolab {
namespace {

// The placeholders of a text, {0}, {1}, …, in order of their numbers.
std::multiset<std::string> placeholdersOf(std::string_view text)
{
    std::multiset<std::string> found;
    for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
        const std::size_t close = text.find('}', open);
        if (close != std::string_view::npos)
            found.insert(std::string(text.substr(open, close - open + 1)));
    }
    return found;
}

// How many letters a text marks as access keys: "&" before one, "&&" being
// an ampersand.
int accessKeysOf(std::string_view text)
{
    int keys = 0;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&')
            continue;
        if (text[i + 1] == '&')
            ++i;
        else
            ++keys;
    }
    return keys;
}

std::vector<std::string_view> formsOf(std::string_view text)
{
    std::vector<std::string_view> forms;
    for (std::size_t end = text.find('\0'); end != std::string_view::npos; end = text.find('\0')) {
        forms.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    forms.push_back(text);
    return forms;
}

// Every language but English is shipped with its catalogue, which the
// program reads.
TEST(ShippedCatalogues, OneForEveryLanguage)
{
    for (const LanguageInfo& language : languages()) {
        if (language.language == Language::English || language.language == Language::Pseudo)
            continue;
        const std::optional<Catalogue> catalogue = Catalogue::read(compiledCatalogue(language.language));
        ASSERT_TRUE(catalogue) << language.code;
        EXPECT_GT(catalogue->size(), 300u) << language.code;
    }
}

// What the program fills in or acts on stays in every translation: each
// placeholder of the English, and as many access keys, in every plural form.
TEST(ShippedCatalogues, KeepPlaceholdersAndAccessKeys)
{
    for (const LanguageInfo& language : languages()) {
        const std::optional<Catalogue> catalogue = Catalogue::read(compiledCatalogue(language.language));
        if (!catalogue)
            continue;
        for (std::size_t i = 1; i < catalogue->size(); ++i) {
            const std::string_view english = formsOf(catalogue->original(i)).front();
            for (const std::string_view form : formsOf(catalogue->translation(i))) {
                EXPECT_EQ(placeholdersOf(form), placeholdersOf(english)) << language.code << ": " << form;
                EXPECT_EQ(accessKeysOf(form), accessKeysOf(english)) << language.code << ": " << form;
            }
        }
    }
}

} // namespace
} // namespace fringolab
