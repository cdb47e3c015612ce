#include "scene_output.h"

#include "app/main_window.h"
#include "app/png_file.h"
#include "state_report.h"

#include <fstream>
#include <stdexcept>

namespace fringolab {

namespace {

void writePicture(const Bitmap& bitmap, const std::filesystem::path& path)
{
    if (!writePng(bitmap, path))
        throw std::runtime_error("cannot write " + path.string());
}

void writeText(const std::string& text, const std::filesystem::path& path)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    file.close();
    if (file.fail())
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace

void writeChart(const std::filesystem::path& folder, const std::string& chart)
{
    writeText(chart, folder / "chart.txt");
}

void writeSceneOutput(const std::filesystem::path& folder, const Twedgefrm& form, const PlatformRequests& requests)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        throw std::runtime_error("cannot create " + folder.string() + ": " + error.message());

    // Soapim is never drawn on: only its size matters.
    for (const Picture* picture : {&form.csim, &form.buim1, &form.basecolorim, &form.buim, &form.soapbdim,
                                   &form.crossim, &form.colourim})
        writePicture(picture->snapshot(), folder / (picture->name() + ".png"));
    if (requests.clipboard)
        writePicture(*requests.clipboard, folder / "clipboard.png");

    const std::filesystem::path statePath = folder / "state.txt";
    std::ofstream state(statePath, std::ios::binary | std::ios::trunc);
    state << formatState(describeState(form, requests));
    state.close();
    if (state.fail())
        throw std::runtime_error("cannot write " + statePath.string());
}

} // namespace fringolab
