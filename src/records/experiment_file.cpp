#include "records/experiment_file.h"

#include "records/system_encoding.h"

namespace fringolab {

std::optional<FileWriteError> saveExperimentFile(const std::string& fileName, const ExperimentRecord& record)
{
    return writeFileSafely(fileName, toSystemEncoding(experimentFileText(record)));
}

} // namespace fringolab
