/*
 * Hands the bytes to writeFileSafely and shows any error it returns in a modal box, titled like
 * the parent, which must not be null then.
 */
#include "whole_file.h"

#include "control_look.h"

#include "records/safe_file_write.h"

#include <QFile>
#include <QMessageBox>

namespace fringolab {

void writeWholeFile(QWidget* parent, const QString& fileName, std::string_view bytes)
{
    // The name in the file system's encoding; the message uses UTF-8.
    const std::string name = QFile::encodeName(fileName).toStdString();
    if (const std::optional<FileWriteError> error = writeFileSafely(name, bytes))
        QMessageBox::critical(parent, parent->windowTitle(),
                              toQString(cannotWriteMessage({fileName.toStdString(), error->reason})));
}

} // namespace fringolab
