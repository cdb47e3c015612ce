#include "records/experiment_file.h"

#include "records/system_encoding.h"

namespace fringolab {

std::string experimentFileBytes(const ExperimentRecord& record)
{
    return toSystemEncoding(experimentFileText(record));
}

std::optional<FileWriteError> saveExperimentFile(const std::string& fileName, const ExperimentRecord& record)
{
    return writeFileSafely(fileName, experimentFileBytes(record));
}

} // namespace fringolab
