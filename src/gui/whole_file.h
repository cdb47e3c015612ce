#pragma once

#include <QString>

#include <string_view>

class QWidget;

namespace fringolab {

// Saves the bytes as the file the user chose, safely (see writeFileSafely),
// and tells the user in a message box when that fails.
void writeWholeFile(QWidget* parent, const QString& fileName, std::string_view bytes);

} // namespace fringolab
