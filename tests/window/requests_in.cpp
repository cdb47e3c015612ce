/*
 * Each helper walks the requests once, in order, and uses std::get_if to pick out one kind,
 * passing over the rest. Texts keep the order of their requests; a later picture replaces an
 * earlier one, and no copy at all gives an empty optional.
 */
#include "requests_in.h"

namespace fringolab::testing {

std::vector<std::string> errorMessagesIn(const Requests& requests)
{
    std::vector<std::string> messages;
    for (const Request& request : requests)
        if (const auto* error = std::get_if<ShowError>(&request))
            messages.push_back(error->message);
    return messages;
}

std::vector<std::string> notesIn(const Requests& requests)
{
    std::vector<std::string> notes;
    for (const Request& request : requests)
        if (const auto* note = std::get_if<ShowNote>(&request))
            notes.push_back(note->text);
    return notes;
}

std::optional<Bitmap> clipboardIn(const Requests& requests)
{
    std::optional<Bitmap> picture;
    for (const Request& request : requests)
        if (const auto* copy = std::get_if<CopyToClipboard>(&request))
            picture = copy->picture;
    return picture;
}

} // namespace fringolab::testing
