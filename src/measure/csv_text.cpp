/*
 * Joins fields into one CSV line, with a single template behind both overloads so that they quote
 * alike.
 */
#include "measure/csv_text.h"

namespace fringolab {

namespace {

template <typename Fields>
std::string joinedCsvFields(const Fields& fields)
{
    std::string line;
    bool first = true;
    for (const std::string_view field : fields) {
        if (!first)
            line += ',';
        first = false;
        // Only fields that need quotes get them: 5,2 becomes "5,2", and a "b" becomes "a ""b""".
        // Line breaks inside a field are kept as they are.
        if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
            line += field;
            continue;
        }
        line += '"';
        for (const char character : field) {
            if (character == '"')
                line += '"';
            line += character;
        }
        line += '"';
    }
    return line + "\r\n";
}

} // namespace

std::string csvLine(std::initializer_list<std::string_view> fields)
{
    return joinedCsvFields(fields);
}

std::string csvLine(std::span<const std::string> fields)
{
    return joinedCsvFields(fields);
}

} // namespace fringolab
