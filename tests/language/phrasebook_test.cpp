#include "language/phrasebook.h"
#include "language/pseudo_language.h"

#include <gtest/gtest.h>

namespace fringolab {
namespace {

TEST(Phrasebook, ComposesTheEnglishAndLocalisesItsParts)
{
    const std::string name = compose("{0} of radius R = {1} mm", {"Paraboloid", TextPart::decimal("177.6")});
    EXPECT_EQ(name, "Paraboloid of radius R = 177.6 mm");
    const std::string note = compose("Saved {0}: {1}", {TextPart::verbatim("Parabola.png"), name});
    EXPECT_EQ(note, "Saved Parabola.png: Paraboloid of radius R = 177.6 mm");

    EXPECT_EQ(localise(Language::English, note), note);
    // Texts the catalogue lacks stay English, but numbers take the
    // language's decimal separator, down through the parts.
    EXPECT_EQ(localise(Language::German, note), "Saved Parabola.png: Paraboloid of radius R = 177,6 mm");
    // The pseudo-language shows every part that is the program's own text,
    // and leaves the file's name alone.
    const std::string pseudo = localise(Language::Pseudo, note);
    EXPECT_EQ(pseudo.rfind("[\u0160\u00E5\u1E7D\u00E9\u0111 Parabola.png: [", 0), 0u) << pseudo;
    EXPECT_NE(pseudo.find(pseudoText("Paraboloid") + " \u00F6\u0192 "), std::string::npos) << pseudo;
    EXPECT_NE(pseudo.find(" = 177.6 \u0271\u0271"), std::string::npos) << pseudo;
}

TEST(Phrasebook, TakesThePluralFormOfTheCount)
{
    EXPECT_EQ(composePlural("{0} character", "{0} characters", 1, {1}), "1 character");
    EXPECT_EQ(composePlural("{0} character", "{0} characters", 3, {3}), "3 characters");
    const std::string pattern = pseudoText("{0} characters");
    const std::size_t part = pattern.find("{0}");
    EXPECT_EQ(localise(Language::Pseudo, "3 characters"), pattern.substr(0, part) + "3" + pattern.substr(part + 3));
}

TEST(PseudoLanguage, AccentsLettersAndAddsTwoFifths)
{
    EXPECT_EQ(pseudoText("&File"), "[&\u0191\u00EE\u013C\u00E9]");
    const std::string longer = pseudoText("Interference colour chart");
    EXPECT_EQ(longer.substr(longer.size() - 9), "~~~~~~~~]");
    // Placeholders, separators and numbers stay.
    EXPECT_EQ(pseudoText("{0} nm"), "[{0} \u00F1\u0271~]");
    EXPECT_EQ(pseudoText("-"), "-");
    EXPECT_EQ(pseudoText("12.5"), "12.5");
}

} // namespace
} // namespace fringolab
