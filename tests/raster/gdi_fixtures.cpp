/*
 * Turns the text of a reference file into cases, and replays a case's drawing calls on Canvas
 * objects to get rows of palette characters that can be compared with the expected ones. The
 * loader keeps drawing lines as raw text and parses just names, sizes and palettes, so a misspelt
 * call comes to light in the replay, not while loading.
 */
#include "raster/gdi_fixtures.h"

#include "raster/canvas.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace fringolab::testing {

namespace {

Colour parseColour(const std::string& text)
{
    // Base 0 lets the prefix choose: "0x10" gives 16, "010" gives 8 and "10" gives 10. Text that
    // does not start with a number makes stoul throw.
    return static_cast<Colour>(std::stoul(text, nullptr, 0));
}

} // namespace

std::vector<GdiFixture> loadGdiFixtures(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot open " + path);
    std::vector<GdiFixture> fixtures;
    std::string line;
    while (std::getline(in, line)) {
        // rfind from position 0 is a prefix test; lines between cases, such as blanks, are
        // skipped.
        if (line.rfind("case ", 0) != 0)
            continue;
        GdiFixture fixture;
        std::istringstream header(line.substr(5));
        header >> fixture.name >> fixture.width >> fixture.height;
        while (std::getline(in, line) && line != "expect") {
            if (line.rfind("palette ", 0) == 0) {
                std::istringstream words(line.substr(8));
                std::string key, value;
                while (words >> key >> value)
                    fixture.palette[key[0]] = parseColour(value);
            } else {
                // Even a blank line lands here, and its empty verb makes the replay throw, so
                // blanks belong between cases.
                fixture.ops.push_back(line);
            }
        }
        while (std::getline(in, line) && line != "end")
            fixture.expected.push_back(line);
        fixtures.push_back(std::move(fixture));
    }
    return fixtures;
}

std::vector<std::string> replayGdiFixture(const GdiFixture& fixture)
{
    std::map<std::string, std::unique_ptr<Canvas>> canvases;
    canvases["main"] = std::make_unique<Canvas>(fixture.width, fixture.height);
    // Stays valid while the map grows, because the canvases live on the heap behind unique_ptr.
    Canvas* current = canvases["main"].get();
    for (const std::string& op : fixture.ops) {
        std::istringstream words(op);
        std::string verb;
        words >> verb;
        if (verb == "pen") {
            std::string colour;
            words >> colour >> current->pen.width;
            current->pen.colour = parseColour(colour);
        } else if (verb == "brush") {
            std::string colour;
            words >> colour;
            current->brush = {parseColour(colour), BrushStyle::Solid};
        } else if (verb == "brushclear") {
            current->brush.style = BrushStyle::Clear;
        } else if (verb == "rect" || verb == "ellipse" || verb == "moveto" || verb == "lineto") {
            // moveto and lineto give two numbers; c and d then stay 0 and unused.
            int a = 0, b = 0, c = 0, d = 0;
            words >> a >> b >> c >> d;
            if (verb == "rect")
                current->rectangle(a, b, c, d);
            else if (verb == "ellipse")
                current->ellipse(a, b, c, d);
            else if (verb == "moveto")
                current->moveTo(a, b);
            else
                current->lineTo(a, b);
        } else if (verb == "bitmap") {
            std::string name;
            int width = 0, height = 0;
            words >> name >> width >> height;
            // A repeated name destroys the canvas it had, so current is set anew right after.
            canvases[name] = std::make_unique<Canvas>(width, height);
            current = canvases[name].get();
        } else if (verb == "use") {
            std::string name;
            words >> name;
            // A name without a canvas throws here, where operator[] would add a null entry.
            current = canvases.at(name).get();
        } else if (verb == "copyrect") {
            std::string destination, source;
            Rect to, from;
            words >> destination >> to.left >> to.top >> to.right >> to.bottom
                  >> source >> from.left >> from.top >> from.right >> from.bottom;
            canvases.at(destination)->copyRect(to, *canvases.at(source), from);
        } else {
            throw std::runtime_error("unknown op: " + op);
        }
    }

    // The palette turned round for lookup by colour; if two characters share a colour, the later
    // one in map order wins.
    std::map<Colour, char> names;
    for (const auto& [key, colour] : fixture.palette)
        names[colour] = key;
    const Bitmap& picture = canvases["main"]->bitmap();
    std::vector<std::string> rows;
    for (int y = 0; y < picture.height(); ++y) {
        std::string row;
        for (int x = 0; x < picture.width(); ++x) {
            auto found = names.find(picture.pixel(x, y));
            row += found == names.end() ? '?' : found->second;
        }
        rows.push_back(row);
    }
    return rows;
}

} // namespace fringolab::testing
