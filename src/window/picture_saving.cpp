#include "window/main_window_model.h"

#include "raster/enlarge.h"
#include "raster/png_file.h"
#include "language/phrasebook.h"

#include <string>
#include <vector>

namespace fringolab {

namespace {

// Worksheets and slides want at most a few times the window's pictures.
constexpr int largestEnlargement = 4;

// The sizes the dialog offers, as its file types: factor 1, 2, ….
std::vector<std::string> pictureSizes(const Bitmap& picture)
{
    // Translators: the width and height in pixels; "(*.png)" picks the files the dialog lists.
    std::vector<std::string> sizes{
        compose("PNG picture at its own size, {0} \u00D7 {1} pixels (*.png)", {picture.width(), picture.height()})};
    for (int factor = 2; factor <= largestEnlargement; ++factor)
        // Translators: {0} is the factor, 2 to 4; {1} and {2} the width and height in pixels.
        sizes.push_back(compose("PNG picture enlarged {0} times, {1} \u00D7 {2} pixels (*.png)",
                                {factor, picture.width() * factor, picture.height() * factor}));
    return sizes;
}

} // namespace

const Picture& MainWindowModel::pictureToSave() const
{
    if (state.currentExperiment > 1)
        return soapFilmView;
    const Picture* crossed = state.activeImage;
    return crossed == &sideView ? sideView : topView;
}

void MainWindowModel::savePictureChosen()
{
    const Picture& picture = pictureToSave();
    const Bitmap shown = picture.snapshot();
    static const char* const experimentNames[] = {"air-wedge", "newtons-rings", "soap-film"};
    savePictureDialog.suggestedName =
        std::string(experimentNames[state.currentExperiment > 1 ? 2 : state.currentExperiment]) +
        (&picture == &sideView ? "-side-view" : &picture == &topView ? "-top-view" : "") + ".png";
    savePictureDialog.fileTypes = pictureSizes(shown);
    if (!savePictureDialog.execute())
        return;
    const std::vector<std::uint8_t> png = encodePng(enlarged(shown, savePictureDialog.fileType + 1));
    const std::string_view bytes(reinterpret_cast<const char*>(png.data()), png.size());
    if (std::optional<FileWriteError> error = writeFile(savePictureDialog.fileName, bytes))
        request<ShowError>(cannotWriteMessage(*error));
}

} // namespace fringolab
