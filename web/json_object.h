#pragma once

#include <string>
#include <string_view>

namespace fringolab {

// A JSON object written field by field. The page parses the model's state in
// one go: far cheaper than building a script object property by property
// across the module's boundary.
class JsonObject {
public:
    JsonObject& add(std::string_view key, int value) { return addJson(key, std::to_string(value)); }
    JsonObject& add(std::string_view key, bool value) { return addJson(key, value ? "true" : "false"); }
    JsonObject& add(std::string_view key, std::string_view value) { return addJson(key, quoted(value)); }
    JsonObject& add(std::string_view key, const char* value) { return add(key, std::string_view(value)); }
    JsonObject& add(std::string_view key, const std::string& value) { return add(key, std::string_view(value)); }
    // A value that is JSON already: an object, an array or null.
    JsonObject& addJson(std::string_view key, std::string_view json)
    {
        text_ += text_.size() == 1 ? "" : ",";
        text_ += quoted(key);
        text_ += ':';
        text_ += json;
        return *this;
    }

    std::string text() const { return text_ + '}'; }

    static std::string quoted(std::string_view text)
    {
        std::string result = "\"";
        for (const char character : text) {
            const auto code = static_cast<unsigned char>(character);
            if (character == '"' || character == '\\') {
                result += '\\';
                result += character;
            } else if (code < 0x20) {
                constexpr char digits[] = "0123456789abcdef";
                result += "\\u00";
                result += digits[code >> 4];
                result += digits[code & 0xF];
            } else {
                result += character;
            }
        }
        return result + '"';
    }

private:
    std::string text_ = "{";
};

} // namespace fringolab
