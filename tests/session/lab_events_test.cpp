/*
 * Takes ruler readings of Newton's rings through session events and checks that the fits give back
 * the wavelength and radius the picture was drawn with. A second test changes the table of
 * readings as a user would and checks that refused input leaves it alone. Readings belong to a
 * page of the notebook, so the page selected decides which ones currentReadings() returns and what
 * is measured. Some steps act on the window's controls directly, the others go through apply(),
 * whose result is empty on success and otherwise the reason for refusal.
 */
#include "session/session.h"
#include "window/measurement_lab.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace fringolab {
namespace {

class LabEvents : public ::testing::Test {
protected:
    LabEvents() { session.start(); }

    Session session;
    // Declared after the session because members are initialised in that order. It is bound before
    // the constructor's body calls start().
    MainWindowModel& lab = session.window();
};

// A pupil's lab from start to end: in spectral colours, the ruler laid
// across dark rings from edge to edge, each reading added with its ring's
// number, gives back the wavelength the picture was drawn in, and then the
// lens's radius, each within its stated uncertainty.
TEST_F(LabEvents, FindTheWavelengthAndTheRadiusFromRulerReadingsOfTheRings)
{
    lab.spectralColoursItem.click();
    lab.experimentNotebook.selectPage(1);
    lab.measureCheckBox.userClick();
    // Measuring is switched on but no ruler is laid yet, so there is nothing to add.
    EXPECT_EQ(session.apply(AddReading{1}), std::string(readingsTexts.noRuler));

    // Taken once before measuring: the same values place the ruler and later judge the fits.
    const LabKnowns knowns = labKnownsOf(lab);
    const double pixel = knowns.readingUncertainty;
    const double centreX = lab.state.originX + lab.state.plateLength / 2.0 - 1.0;
    const int y = lab.topView.height / 2;
    for (int ring = 2; ring <= 10; ring += 2) {
        // Ring m has the radius sqrt(m λ R), in millimetres once 1e-6 has converted the
        // wavelength, and then in pixels. With 500 nm and R = 1000 mm, ring 10 gives sqrt(5),
        // about 2.24 mm.
        const double radius = std::sqrt(ring * knowns.wavelength * 1e-6 * knowns.radius) / pixel;
        // Rounding moves each edge by half a pixel at most, so the diameter is off by no more than
        // one pixel.
        const int left = static_cast<int>(std::lround(centreX - radius));
        const int right = static_cast<int>(std::lround(centreX + radius));
        ASSERT_EQ(session.apply(PointerMove{&lab.topView, left, y}), std::nullopt);
        ASSERT_EQ(session.apply(PointerRelease{&lab.topView, left, y}), std::nullopt);
        ASSERT_EQ(session.apply(PointerMove{&lab.topView, right, y}), std::nullopt);
        ASSERT_EQ(session.apply(PointerRelease{&lab.topView, right, y}), std::nullopt);
        ASSERT_EQ(session.apply(AddReading{ring}), std::nullopt);
        ASSERT_EQ(session.apply(PointerRelease{&lab.topView, right, y}), std::nullopt);
    }
    ASSERT_EQ(currentReadings(lab).size(), 5u);

    const LabOutcome wavelength = labOutcome(LabMeasurement::Wavelength, currentReadings(lab), knowns);
    // A failed outcome holds its reason as a string. The streamed std::get runs only when the
    // assertion fails, otherwise it would throw.
    ASSERT_TRUE(std::holds_alternative<LabResult>(wavelength)) << std::get<std::string>(wavelength);
    EXPECT_LE(std::fabs(std::get<LabResult>(wavelength).value - knowns.wavelength),
              std::get<LabResult>(wavelength).uncertainty);

    // Changes which quantity is sought and keeps the readings, so the same five now give the
    // radius.
    ASSERT_EQ(session.apply(FindRadius{true}), std::nullopt);
    EXPECT_EQ(labMeasurementOf(lab), LabMeasurement::Radius);
    const LabOutcome radius = labOutcome(LabMeasurement::Radius, currentReadings(lab), knowns);
    EXPECT_LE(std::fabs(std::get<LabResult>(radius).value - knowns.radius), std::get<LabResult>(radius).uncertainty);
    const std::string report = readingsReport(lab);
    EXPECT_NE(report.find("ring number m\tdiameter D (mm)"), std::string::npos) << report;
    EXPECT_NE(report.find("\nR = "), std::string::npos) << report;
    // With D = 2 sqrt(m λ R), D² grows by 4λR from ring to ring, for example by 2 mm² at 500 nm
    // and 1000 mm.
    EXPECT_NE(report.find("\nslope 4\u03BBR = "), std::string::npos) << report;

    // The wedge keeps readings of its own.
    lab.experimentNotebook.selectPage(0);
    EXPECT_TRUE(currentReadings(lab).empty());
    EXPECT_EQ(labMeasurementOf(lab), LabMeasurement::Spacer);
    // The radius can be asked for on the rings' page only, not on the wedge's.
    EXPECT_NE(session.apply(FindRadius{true}), std::nullopt);
    lab.experimentNotebook.selectPage(1);
    EXPECT_EQ(currentReadings(lab).size(), 5u);
}

// Edited and deleted in the table, as the user types them; what cannot be
// a reading is refused with a reason and changes nothing.
TEST_F(LabEvents, TakeTheTablesEditsAndRefuseWhatIsNoReading)
{
    lab.lab.readings[0] = {{1, 0.5}, {2, 0.75}};
    // Rows count from 0, so this is the second. Spaces around a number are ignored and a decimal
    // comma is read as a point.
    ASSERT_EQ(session.apply(EditReading{1, " 3 ", "1,25"}), std::nullopt);
    EXPECT_EQ(currentReadings(lab), (std::vector<Reading>{{1, 0.5}, {3, 1.25}}));

    struct Refused {
        UserEvent event;
        const char* reason;
    };
    // The diameter must be plain digits with at most one separator: a sign, an exponent or sixteen
    // digits are refused. With two readings, row 2 is the first that does not exist.
    const Refused refused[] = {
        {EditReading{0, "", "1"}, "whole number"},
        {EditReading{0, "2.5", "1"}, "whole number"},
        {EditReading{0, "2", ""}, "number of millimetres"},
        {EditReading{0, "2", "-1"}, "number of millimetres"},
        {EditReading{0, "2", "1.2.3"}, "number of millimetres"},
        {EditReading{0, "2", "1e3"}, "number of millimetres"},
        {EditReading{0, "2", "abc"}, "number of millimetres"},
        {EditReading{0, "2", "1234567890123456"}, "number of millimetres"},
        {EditReading{2, "2", "1"}, "there is no reading 2"},
        {DeleteReading{-1}, "there is no reading -1"},
    };
    for (const Refused& r : refused) {
        const std::optional<std::string> why = session.apply(r.event);
        ASSERT_TRUE(why);
        EXPECT_NE(why->find(r.reason), std::string::npos) << *why;
    }
    EXPECT_EQ(currentReadings(lab), (std::vector<Reading>{{1, 0.5}, {3, 1.25}}));

    // The later reading moves up to row 0.
    ASSERT_EQ(session.apply(DeleteReading{0}), std::nullopt);
    EXPECT_EQ(currentReadings(lab), (std::vector<Reading>{{3, 1.25}}));
    // The third page has no measurement, so adding is refused and the report consists of advice
    // alone.
    lab.experimentNotebook.selectPage(2);
    EXPECT_EQ(session.apply(AddReading{1}), std::string(readingsTexts.noLab));
    EXPECT_EQ(readingsReport(lab),
              std::string(readingsTexts.noLab) + "\n" + std::string(readingsTexts.pointAtTopView) + "\n");
}

} // namespace
} // namespace fringolab
