/*
 * Checks how a language is chosen from a locale code, from the environment's variables and from a
 * list of preferences. The environment is passed in as plain strings, so the results do not depend
 * on the machine's own locale.
 */
#include "language/languages.h"

#include <gtest/gtest.h>

#include <string_view>

namespace fringolab {
namespace {

TEST(Languages, NamedByTheirCodesWithOrWithoutRegionAndCharacterSet)
{
    struct Case {
        std::string_view code;
        std::optional<Language> language;
    };
    // Letter case, the separator and a character-set or modifier suffix make no difference, but
    // the language part must match whole: "deu" gives nothing although it begins with "de".
    const Case cases[] = {
        {"de", Language::German},         {"de_AT.UTF-8", Language::German}, {"fr-CA", Language::French},
        {"ES", Language::Spanish},        {"it_IT@euro", Language::Italian}, {"nl_BE", Language::Dutch},
        {"pt-BR", Language::Portuguese},  {"en_GB.UTF-8", Language::English}, {"en-XA", Language::Pseudo},
        {"en_XA", Language::Pseudo},      {"C", std::nullopt},               {"POSIX", std::nullopt},
        {"sv_SE", std::nullopt},          {"", std::nullopt},                {"deu", std::nullopt},
    };
    for (const Case& test : cases)
        EXPECT_EQ(languageOfCode(test.code), test.language) << test.code;
    // Each listed code must lead back to its own language, so two languages sharing one code would
    // fail here.
    for (const LanguageInfo& info : languages())
        EXPECT_EQ(languageOfCode(info.code), info.language) << info.code;
}

TEST(Languages, OfTheEnvironmentAsTheCLibraryChoosesMessages)
{
    struct Case {
        const char* why;
        std::string_view languageList, lcAll, lcMessages, lang;
        Language expected;
    };
    // The list counts only once a locale other than C is set. With "sv:fi" and LANG de_DE.UTF-8
    // neither entry is spoken, so the choice falls back to the locale, German.
    const Case cases[] = {
        {"nothing set", "", "", "", "", Language::English},
        {"LANG alone", "", "", "", "nl_NL.UTF-8", Language::Dutch},
        {"LC_MESSAGES over LANG", "", "", "fr_FR.UTF-8", "de_DE.UTF-8", Language::French},
        {"LC_ALL over both", "", "it_IT.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8", Language::Italian},
        {"LANGUAGE first", "pt:de", "", "", "en_US.UTF-8", Language::Portuguese},
        {"LANGUAGE skips what is not spoken", "sv:fi:es", "", "", "en_US.UTF-8", Language::Spanish},
        {"LANGUAGE with nothing spoken", "sv:fi", "", "", "de_DE.UTF-8", Language::German},
        {"LANGUAGE ignored in the C locale", "de", "", "", "C", Language::English},
        {"LANGUAGE ignored without a locale", "de", "", "", "", Language::English},
        {"a locale not spoken", "", "", "", "sv_SE.UTF-8", Language::English},
    };
    for (const Case& test : cases)
        EXPECT_EQ(languageOfEnvironment(test.languageList, test.lcAll, test.lcMessages, test.lang), test.expected)
            << test.why;

    // The order of the list decides: sv-SE is passed over, and nl wins because it stands before
    // de.
    EXPECT_EQ(firstLanguageSpoken("sv-SE,nl,de", ','), Language::Dutch);
}

} // namespace
} // namespace fringolab
