#pragma once

#include "records/experiment_record.h"
#include "records/safe_file_write.h"

#include <cstddef>
#include <optional>
#include <string>

namespace fringolab {

// The bytes of the experiment file: its text in the user's system character
// set; `replaced`, when given, counts the characters that the set lacks.
std::string experimentFileBytes(const ExperimentRecord& record, std::size_t* replaced = nullptr);

// Writes the experiment file in the user's system character set, replacing a
// file of that name only once the new one is complete on the disk. Empty when
// the file was written; otherwise the name and the system's reason.
[[nodiscard]] std::optional<FileWriteError> saveExperimentFile(const std::string& fileName,
                                                               const ExperimentRecord& record);

} // namespace fringolab
