/*
 * Builds the whole file in memory before the target's name is touched.
 */
#include "records/experiment_file.h"

#include "records/system_encoding.h"

namespace fringolab {

std::string experimentFileBytes(const ExperimentRecord& record, std::size_t* replaced)
{
    const std::string text = experimentFileText(record);
    // The UTF-8 text goes along because the mark is added only where both begin with it.
    return withByteOrderMarkKept(text, toSystemEncoding(text, replaced));
}

std::optional<FileWriteError> saveExperimentFile(const std::string& fileName, const ExperimentRecord& record)
{
    return writeFileSafely(fileName, experimentFileBytes(record));
}

} // namespace fringolab
