#include "window/main_window_model.h"

#include "raster/enlarge.h"
#include "raster/png_file.h"

#include <string>
#include <vector>

namespace fringolab {

namespace {

// Worksheets and slides want at most a few times the window's pictures.
constexpr int largestEnlargement = 4;

std::string sizeText(int width, int height)
{
    return std::to_string(width) + " \u00D7 " + std::to_string(height) + " pixels";
}

// The sizes the dialog offers, as its file types: factor 1, 2, ….
std::vector<std::string> pictureSizes(const Bitmap& picture)
{
    std::vector<std::string> sizes{"PNG picture at its own size, " + sizeText(picture.width(), picture.height()) +
                                   " (*.png)"};
    for (int factor = 2; factor <= largestEnlargement; ++factor)
        sizes.push_back("PNG picture enlarged " + std::to_string(factor) + " times, " +
                        sizeText(picture.width() * factor, picture.height() * factor) + " (*.png)");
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
