#include "records/experiment_record.h"

namespace fringolab {

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// Each line of the box ends with CR LF. A line break at the very end leaves
// the caret on an empty last line, which is not part of the comment.
void appendCommentLines(std::string& text, std::string_view comment)
{
    while (!comment.empty()) {
        const std::size_t lineEnd = comment.find('\n');
        text += comment.substr(0, lineEnd);
        text += "\r\n";
        if (lineEnd == std::string_view::npos)
            break;
        comment.remove_prefix(lineEnd + 1);
    }
}

} // namespace

std::string experimentFileText(const ExperimentRecord& record)
{
    std::string text;
    if (record.commentEntered)
        appendCommentLines(text, record.comment);
    text += "Start Data\r\n";
    text += std::to_string(record.experiment) + ' ';
    // The soap film has no settings of its own in the file: it stores the lens fields.
    if (record.experiment == 0)
        text += std::to_string(record.spacerThickness);
    else
        text += std::to_string(record.lensShapeIndex) + ' ' + std::to_string(record.curvature);
    text += ' ' + std::to_string(record.wavelengthPosition);
    return text;
}

std::string withByteOrderMarkKept(std::string_view text, std::string bytes)
{
    if (text.starts_with(byteOrderMark) && bytes.starts_with(byteOrderMark))
        bytes.insert(0, byteOrderMark);
    return bytes;
}

} // namespace fringolab
