/*
 * Checks which texts follow the window's language and which must not. Captions, accessible names,
 * tool tips and list items are read through describeControls() before and after a change and
 * compared with the catalogue or with localise(). Pictures, reported facts, saved files, links and
 * CSV tables must stay identical. The language is a field of the window, set through the menu's
 * question in the first test and directly in the others; the descriptions read it afresh at each
 * call.
 */
#include "language/catalogue.h"
#include "language/compiled_catalogues.h"
#include "language/phrasebook.h"
#include "session/control_state.h"
#include "session/session.h"
#include "session/state_facts.h"
#include "window/accessible_text.h"
#include "window/intensity_profile.h"
#include "window/measurement_lab.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace fringolab {
namespace {

class WindowLanguage : public ::testing::Test {
protected:
    WindowLanguage() { session.start(); }

    // Takes a snapshot of each picture control in the order of controls(), so two results can be
    // compared as wholes. The check of the kind is what makes the cast valid.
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

// The menu item only asks a question; the language changes when its answer comes back as an event.
// The answer is the language's own name, while the code to be remembered is the short "nl".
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
    // An index into the choices, marking the current language: 0 for English, and 5 once Dutch is
    // chosen.
    EXPECT_EQ(question.chosen, 0);

    ASSERT_EQ(session.apply(AnswerText{TextQuestion::Language, "Nederlands"}), std::nullopt);
    EXPECT_EQ(window.language, Language::Dutch);
    // Compares the whole queue, so the change brings this one request and no other.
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
    // Switches the ruler on, so that the length label holds a composed text.
    session.apply(Click{window.measureCheckBox});
    const std::vector<ControlState> english = describeControls(window);
    const std::vector<Bitmap> before = pictures();
    const StateFacts reported = describeStateFacts(window);

    // The pseudo language alters each text visibly, so one that bypassed translation would still
    // read as English and fail below.
    window.language = Language::Pseudo;
    const std::vector<ControlState> pseudo = describeControls(window);
    // Pairs the descriptions by index, and takes the translation of the English text as what must
    // be shown.
    for (std::size_t i = 0; i < english.size(); ++i) {
        const ControlState& shown = pseudo[i];
        SCOPED_TRACE(shown.control->name());
        EXPECT_EQ(shown.caption, localise(Language::Pseudo, english[i].caption));
        // A name taken from the caption is the translated caption's.
        const bool namedByCaption =
            !english[i].caption.empty() && english[i].accessibleName == plainCaption(english[i].caption);
        EXPECT_EQ(shown.accessibleName, namedByCaption ? plainCaption(shown.caption)
                                                       : localise(Language::Pseudo, english[i].accessibleName));
        EXPECT_EQ(shown.toolTip, localise(Language::Pseudo, english[i].toolTip));
        for (std::size_t item = 0; item < shown.items.size(); ++item)
            EXPECT_EQ(shown.items[item], localise(Language::Pseudo, english[i].items[item]));
    }
    // Written out because the loop compares with localise() itself and would also pass if that
    // returned its input unchanged. The & that marks the access key must survive, and in the
    // second text the number stays as it is between translated parts.
    EXPECT_EQ(describeControl(window, window.fileMenu).caption, "[&\u0191\u00EE\u013C\u00E9]");
    EXPECT_EQ(describeControl(window, window.lengthLabel).caption,
              "[\u013B\u00E9\u00F1\u011D\u0163\u0125: 0 \u0271\u0271~~~~]");
    EXPECT_EQ(pictures(), before);
    EXPECT_EQ(describeStateFacts(window), reported);
}

// Each shipped language shows its catalogue's words, and the numbers a user
// reads with its decimal separator, as the ruler's length.
TEST_F(WindowLanguage, SpeaksEachCataloguesWordsAndDecimalSeparator)
{
    MainWindowModel& window = session.window();
    session.apply(Click{window.measureCheckBox});
    // Lays the ruler from x = 20 to x = 61, to get a length with a fraction.
    for (const int x : {20, 61}) {
        ASSERT_EQ(session.apply(PointerMove{&window.topView, x, 30}), std::nullopt);
        ASSERT_EQ(session.apply(PointerRelease{&window.topView, x, 30}), std::nullopt);
    }
    const std::string englishLength = describeControl(window, window.lengthLabel).caption;
    // The number starts after the colon and the space: at index 8 in "Length: 0 mm".
    const std::size_t number = englishLength.find(": ") + 2;
    // Without a decimal point the check of the separators below would prove nothing.
    ASSERT_NE(englishLength.find('.', number), std::string::npos) << englishLength;

    int shipped = 0;
    for (const LanguageInfo& info : languages()) {
        const std::optional<Catalogue> catalogue = Catalogue::read(compiledCatalogue(info.language));
        // Languages without a compiled catalogue are passed over. The count after the loop keeps a
        // catalogue that cannot be read from being passed over unnoticed.
        if (!catalogue)
            continue;
        ++shipped;
        SCOPED_TRACE(info.code);
        window.language = info.language;
        EXPECT_EQ(describeControl(window, window.fileMenu).caption, catalogue->find("&File"));
        const ControlState whiteLight = describeControl(window, window.whiteLightCheckBox);
        EXPECT_EQ(whiteLight.caption, catalogue->find("&White Light"));
        EXPECT_EQ(whiteLight.accessibleName, plainCaption(whiteLight.caption));
        EXPECT_EQ(describeControl(window, window.experimentNotebook).pages.at(1), catalogue->find("&Newtons Rings"));
        EXPECT_EQ(describeControl(window, window.lensShapeList).items.at(1), catalogue->find("Circle"));

        // Cuts the number out up to the next space and gives it the language's separator, so that
        // "3.25" would become "3,25" where a comma is used.
        std::string localNumber = englishLength.substr(number, englishLength.find(' ', number) - number);
        std::replace(localNumber.begin(), localNumber.end(), '.', info.decimalSeparator);
        const std::string length = describeControl(window, window.lengthLabel).caption;
        EXPECT_NE(length, englishLength);
        EXPECT_NE(length.find(localNumber), std::string::npos) << length << " lacks " << localNumber;
    }
    EXPECT_EQ(shipped, 6);
}

// The files and links the program writes, and what it reports, are the same
// bytes whatever language the window shows, a decimal comma's included.
TEST_F(WindowLanguage, KeepsWhatIsStoredOrExchangedTheSame)
{
    MainWindowModel& window = session.window();
    std::string saved;
    // Catches the bytes in memory instead of writing a file; the empty optional reports success.
    window.writeFile = [&saved](const std::string&, std::string_view bytes) {
        saved = bytes;
        return std::optional<FileWriteError>();
    };
    // Answers the save dialog at once, so that no user is needed.
    window.saveDialog.ask = [] { return std::optional<FileAnswer>(FileAnswer{"experiment.txt"}); };
    // Diameters with fractions, so that a decimal comma slipping into the output would show.
    window.lab.readings[0] = {{1, 0.25}, {2, 0.5}, {4, 1.125}};
    // Produces everything the program stores or hands on, in the language set at the time: the
    // saved experiment, the link, the readings table and the intensity profile. The link comes
    // back as a request, so the queue is searched for it.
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
    // Guards against an empty file, which would compare equal in every language.
    ASSERT_FALSE(english[0].empty());
    for (const LanguageInfo& info : languages()) {
        window.language = info.language;
        EXPECT_EQ(written(), english) << info.code;
    }
    // Shows that a language with a decimal comma was really among those compared.
    EXPECT_EQ(infoOf(Language::German).decimalSeparator, ',');
}

} // namespace
} // namespace fringolab
