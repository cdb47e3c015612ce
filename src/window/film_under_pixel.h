#pragma once

#include <array>
#include <functional>
#include <optional>

namespace fringolab {

class MainWindowModel;

// Where the film lies under a pixel: its gap in nanometres of air, and the
// phase the picture draws it with in light of one wavelength, in wavelengths.
struct FilmPoint {
    double gap = 0.0;
    double cycles = 0.0;
    // The same for each of the three lines of the classic white light
    // (red, green, blue), as the classic picture draws them.
    std::array<double, 3> lineCycles{};
};

// The film under each pixel of a picture as the window now draws it, or
// nothing where the pixel shows no film: the wedge's and the rings' top view
// (of `pictureHeight` pixels) and the soap film, its rows top to bottom.
using FilmAt = std::function<std::optional<FilmPoint>(int x, int y)>;

FilmAt wedgeFilmAt(const MainWindowModel& window);
FilmAt ringsFilmAt(const MainWindowModel& window, int pictureHeight);
FilmAt soapFilmAt(const MainWindowModel& window);

} // namespace fringolab
