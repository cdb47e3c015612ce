#pragma once

#include "records/experiment_record.h"

#include <string>

namespace fringolab::fuzzing {

inline bool sameRecord(const ExperimentRecord& a, const ExperimentRecord& b)
{
    return a.experiment == b.experiment && a.spacerThickness == b.spacerThickness &&
           a.wavelengthPosition == b.wavelengthPosition && a.lensShapeIndex == b.lensShapeIndex &&
           a.curvature == b.curvature && a.commentEntered == b.commentEntered && a.comment == b.comment;
}

// The record as a failed check shows it: the text of its file, with bytes
// beyond printable ASCII in hexadecimal.
inline std::string shown(const ExperimentRecord& record)
{
    std::string text = "[";
    for (const char c : experimentFileText(record)) {
        const auto code = static_cast<unsigned char>(c);
        if (code >= 0x20 && code < 0x7F) {
            text += c;
        } else {
            constexpr char digits[] = "0123456789ABCDEF";
            text += {'\\', 'x', digits[code >> 4], digits[code & 0xF]};
        }
    }
    return text + "]";
}

} // namespace fringolab::fuzzing
