#include "language/phrasebook.h"
#include "session/control_state.h"
#include "session/session.h"
#include "session/state_facts.h"
#include "window/intensity_profile.h"
#include "window/measurement_lab.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fringolab {
namespace {

class WindowLanguage : public ::testing::Test {
protected:
    WindowLanguage() { session.start(); }

    std::vector<Bitmap> pictures()
    {
        std::vector<Bitmap> shown;
        for (const Control* control : session.window().controls())
            if (control->kind() == ControlKind::Picture)
                shown.push_back(static_cast<const Picture*>(control)->snapshot());
        return shown;
    }

    Session session;
};

TEST_F(WindowLanguage, IsChosenFromTheViewMenuAndRemembered)
{
    MainWindowModel& window = session.window();
    ASSERT_EQ(session.apply(Click{window.languageItem}), std::nullopt);
    const Requests asked = session.takeRequests();
    ASSERT_EQ(asked.size(), 1u);
    const auto& question = std::get<AskForText>(asked[0]);
    EXPECT_EQ(question.question, TextQuestion::Language);
    EXPECT_EQ(question.choices, (std::vector<std::string>{"English", "Deutsch", "Fran\u00E7ais", "Espa\u00F1ol",
                                                          "Italiano", "Nederlands", "Portugu\u00EAs"}));
    EXPECT_EQ(question.chosen, 0);

    ASSERT_EQ(session.apply(AnswerText{TextQuestion::Language, "Nederlands"}), std::nullopt);
    EXPECT_EQ(window.language, Language::Dutch);
    EXPECT_EQ(session.takeRequests(), Requests{RememberLanguage{"nl"}});
    session.apply(Click{window.languageItem});
    EXPECT_EQ(std::get<AskForText>(session.takeRequests().at(0)).chosen, 5);

    EXPECT_EQ(session.refusal(AnswerText{TextQuestion::Language, "Klingon"}),
              "the program does not speak Klingon");
}

// Switched while the program runs, the language changes every text the
// window shows and no picture; what the program reports stays English. A
// composed text ("Length: 0 mm") is localised by its pattern and its parts.
TEST_F(WindowLanguage, ChangesEveryCaptionAndNoPicture)
{
    MainWindowModel& window = session.window();
    session.apply(Click{window.measureCheckBox});
    const std::vector<ControlState> english = describeControls(window);
    const std::vector<Bitmap> before = pictures();
    const StateFacts reported = describeStateFacts(window);

    window.language = Language::Pseudo;
    const std::vector<ControlState> pseudo = describeControls(window);
    for (std::size_t i = 0; i < english.size(); ++i) {
        const ControlState& shown = pseudo[i];
        SCOPED_TRACE(shown.control->name());
        EXPECT_EQ(shown.caption, localise(Language::Pseudo, english[i].caption));
        EXPECT_EQ(shown.accessibleName, localise(Language::Pseudo, english[i].accessibleName));
        EXPECT_EQ(shown.toolTip, localise(Language::Pseudo, english[i].toolTip));
        for (std::size_t item = 0; item < shown.items.size(); ++item)
            EXPECT_EQ(shown.items[item], localise(Language::Pseudo, english[i].items[item]));
    }
    EXPECT_EQ(describeControl(window, window.fileMenu).caption, "[&\u0191\u00EE\u013C\u00E9]");
    EXPECT_EQ(describeControl(window, window.lengthLabel).caption,
              "[\u013B\u00E9\u00F1\u011D\u0163\u0125: 0 \u0271\u0271~~~~]");
    EXPECT_EQ(pictures(), before);
    EXPECT_EQ(describeStateFacts(window), reported);
}

// The files and links the program writes, and what it reports, are the same
// bytes whatever language the window shows, a decimal comma's included.
TEST_F(WindowLanguage, KeepsWhatIsStoredOrExchangedTheSame)
{
    MainWindowModel& window = session.window();
    std::string saved;
    window.writeFile = [&saved](const std::string&, std::string_view bytes) {
        saved = bytes;
        return std::optional<FileWriteError>();
    };
    window.saveDialog.ask = [] { return std::optional<FileAnswer>(FileAnswer{"experiment.txt"}); };
    window.lab.readings[0] = {{1, 0.25}, {2, 0.5}, {4, 1.125}};
    const auto written = [&] {
        session.apply(Click{window.saveExperimentItem});
        session.apply(Click{window.saveButton});
        session.apply(Click{window.copyLinkItem});
        std::string link;
        for (const Request& request : session.takeRequests())
            if (const auto* copied = std::get_if<CopyLink>(&request))
                link = copied->fragment;
        return std::vector<std::string>{saved, link, readingsCsvOf(window),
                                        intensityProfileCsv(intensityProfileOf(window))};
    };
    const std::vector<std::string> english = written();
    ASSERT_FALSE(english[0].empty());
    for (const LanguageInfo& info : languages()) {
        window.language = info.language;
        EXPECT_EQ(written(), english) << info.code;
    }
    EXPECT_EQ(infoOf(Language::German).decimalSeparator, ',');
}

} // namespace
} // namespace fringolab
