#pragma once

#include <QImage>
#include <QString>

namespace fringolab {

// A picture of an experiment as the program draws it, for the physics guide:
// "wedge-top", "rings-top" or "soap-film". A null image for any other name.
QImage guidePicture(const QString& name);

} // namespace fringolab
