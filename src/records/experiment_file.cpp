#include "records/experiment_file.h"

#include "records/system_encoding.h"

namespace fringolab {

std::string experimentFileBytes(const ExperimentRecord& record, std::size_t* replaced)
{
    return toSystemEncoding(experimentFileText(record), replaced);
}

std::optional<FileWriteError> saveExperimentFile(const std::string& fileName, const ExperimentRecord& record)
{
    return writeFileSafely(fileName, experimentFileBytes(record));
}

} // namespace fringolab
