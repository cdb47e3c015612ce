#pragma once

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string>
#include <string_view>

namespace fringolab {

// A JSON object written field by field. The page parses the model's state in
// one go: far cheaper than building a script object property by property
// across the module's boundary.
class JsonObject {
public:
    JsonObject() = default;
    // Written into `buffer`, whose contents go and whose memory is reused.
    explicit JsonObject(std::string buffer) : text_(std::move(buffer))
    {
        text_.assign(1, '{');
    }

    JsonObject& add(std::string_view key, int value)
    {
        char digits[12];
        const char* end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
        return addJson(key, std::string_view(digits, std::size_t(end - digits)));
    }
    JsonObject& add(std::string_view key, bool value) { return addJson(key, value ? "true" : "false"); }
    JsonObject& add(std::string_view key, std::string_view value)
    {
        appendKey(key);
        appendQuoted(text_, value);
        return *this;
    }
    JsonObject& add(std::string_view key, const char* value) { return add(key, std::string_view(value)); }
    JsonObject& add(std::string_view key, const std::string& value) { return add(key, std::string_view(value)); }
    // A value that is JSON already: an object, an array or null.
    JsonObject& addJson(std::string_view key, std::string_view json)
    {
        appendKey(key);
        text_ += json;
        return *this;
    }

    bool empty() const { return text_.size() == 1; }
    std::string text() const& { return text_ + '}'; }
    std::string text() &&
    {
        text_ += '}';
        return std::move(text_);
    }

    static std::string quoted(std::string_view text)
    {
        std::string result;
        appendQuoted(result, text);
        return result;
    }

    // Written straight onto the end of `out`: the state of every control is
    // described after every event.
    static void appendQuoted(std::string& out, std::string_view text)
    {
        const auto needsEscape = [](char character) {
            return character == '"' || character == '\\' || static_cast<unsigned char>(character) < 0x20;
        };
        out += '"';
        for (auto at = text.begin(); at != text.end();) {
            const auto special = std::find_if(at, text.end(), needsEscape);
            out.append(at, special);
            if (special == text.end())
                break;
            const auto code = static_cast<unsigned char>(*special);
            if (code >= 0x20) {
                out += '\\';
                out += *special;
            } else {
                constexpr char digits[] = "0123456789abcdef";
                out += "\\u00";
                out += digits[code >> 4];
                out += digits[code & 0xF];
            }
            at = special + 1;
        }
        out += '"';
    }

private:
    // Keys are the program's own names, which need no escapes.
    void appendKey(std::string_view key)
    {
        if (text_.size() > 1)
            text_ += ',';
        text_ += '"';
        text_ += key;
        text_ += "\":";
    }

    std::string text_ = "{";
};

} // namespace fringolab
