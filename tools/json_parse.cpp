/*
 * Parses JSON text in two passes: a bracket scan that refuses deep nesting, then the library's
 * event parser, which drives DocumentBuilder. The builder keeps a stack of frames, one for each
 * open container; values are added to the container on top, and the same stack yields the field
 * path for messages. A handler that returns false stops the parser, and by then problem_ holds the
 * message that parseJson passes on with the file's name.
 */
#include "tools/json_parse.h"

#include "tools/tool_error.h"

#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

namespace wexftp::tools {
namespace {

struct Place {
    std::size_t line = 1;
    std::size_t column = 1;
};

Place placeOf(std::span<const std::uint8_t> text, std::size_t offset)
{
    Place p;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++p.line;
            p.column = 1;
        } else {
            ++p.column;
        }
    }
    return p;
}

std::string at(const Place& p)
{
    return "line " + std::to_string(p.line) + ", column " + std::to_string(p.column);
}

// A scan of brackets outside strings: cheap, and done before the parser
// builds anything.
void refuseDeepNesting(std::span<const std::uint8_t> text, const std::string& shownName)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::uint8_t c = text[i];
        if (inString) {
            // The byte after a backslash is skipped, so an escaped quote does not end the string
            // and brackets in it stay uncounted.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Sixteen levels pass; the seventeenth opening bracket is refused.
            if (++depth > kMaxJsonDepth)
                fail(shownName, "not a settings export: nested deeper than " + std::to_string(kMaxJsonDepth) +
                                    " levels at " + at(placeOf(text, i)));
        } else if ((c == ']' || c == '}') && depth > 0) {
            // Stray closing brackets do not lower the count below zero, where they would allow
            // extra levels; the parser deals with them.
            --depth;
        }
    }
}

// Builds the document from the parser's events, refusing a key given twice,
// and knows the field each event belongs to for the messages.
class DocumentBuilder {
public:
    using binary_t = Json::binary_t;

    explicit DocumentBuilder(std::span<const std::uint8_t> text) : text_(text) {}

    Json& document() { return root_; }
    const std::string& problem() const { return problem_; }

    bool null() { return add(Json(nullptr)) != nullptr; }
    bool boolean(bool v) { return add(Json(v)) != nullptr; }
    bool number_integer(std::int64_t v) { return add(Json(v)) != nullptr; }
    bool number_unsigned(std::uint64_t v) { return add(Json(v)) != nullptr; }
    bool number_float(double v, const std::string&) { return add(Json(v)) != nullptr; }
    bool string(std::string& v) { return add(Json(std::move(v))) != nullptr; }
    bool binary(binary_t& v) { return add(Json::binary(std::move(v))) != nullptr; }
    bool start_object(std::size_t) { return open(Json::object(), false); }
    bool start_array(std::size_t) { return open(Json::array(), true); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }

    bool key(std::string& k)
    {
        Frame& f = frames_.back();
        // Keys are collected per object, so the same name in two servers is fine but not twice in
        // one.
        if (!f.keys.insert(k).second) {
            problem_ = fieldPath(excerpt(k)) + ": given twice; each field may appear once";
            return false;
        }
        f.key = std::move(k);
        f.hasKey = true;
        return true;
    }

    bool parse_error(std::size_t position, const std::string& lastToken, const nlohmann::json::exception& e)
    {
        const std::string field = nextFieldPath();
        // position counts the bytes read up to the end of the last token: position 12 with the
        // token 1e999 gives offset 7. The test keeps the unsigned subtraction from wrapping below
        // 0.
        const std::size_t start = position >= lastToken.size() ? position - lastToken.size() : 0;
        if (e.id == 406) { // a number no double holds
            problem_ =
                field + ": number out of range at " + at(placeOf(text_, start)) + ": " + excerpt(lastToken);
            return false;
        }
        std::string what = e.what();
        if (const auto tagEnd = what.find("] "); what.starts_with("[") && tagEnd != std::string::npos)
            what.erase(0, tagEnd + 2);
        // The parser quotes the whole last token, which may be megabytes.
        constexpr std::string_view kLastRead = "; last read: '";
        if (const auto quote = what.find(kLastRead); quote != std::string::npos)
            what = what.substr(0, quote) + std::string(kLastRead) + excerpt(lastToken) + "'";
        const auto colon = what.find(": ");
        problem_ = "not valid JSON: " + (colon == std::string::npos
                                             ? what
                                             : what.substr(0, colon) + ", in " + field + what.substr(colon));
        return false;
    }

private:
    struct Frame {
        // Points into the parent container. It stays valid because the parent gains no new member
        // until this frame is popped.
        Json* container;
        bool isArray;
        std::string key;
        bool hasKey = false;
        std::unordered_set<std::string> keys;
    };

    // Where the value now arriving goes; nullptr never (the parser stops on false).
    Json* add(Json&& value)
    {
        if (frames_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Frame& f = frames_.back();
        if (f.isArray) {
            f.container->push_back(std::move(value));
            return &f.container->back();
        }
        // Keys are known to be new, so no search of the members is needed.
        auto& members = f.container->get_ref<Json::object_t&>();
        members.emplace_back(f.key, std::move(value));
        // The key itself stays, as openPath() still needs it to name a container opened under it.
        f.hasKey = false;
        return &members.back().second;
    }

    bool open(Json&& empty, bool isArray)
    {
        // The empty container is attached to its parent first and filled in place, so close() just
        // has to drop the frame.
        Json* container = add(std::move(empty));
        frames_.push_back(Frame{container, isArray, {}, false, {}});
        return true;
    }

    bool close()
    {
        frames_.pop_back();
        return true;
    }

    // The path of the open containers, as FieldError names fields.
    std::string openPath() const
    {
        std::string path;
        // Leaves out the innermost frame, whose step depends on whether a value is awaited there.
        for (std::size_t i = 0; i + 1 < frames_.size(); ++i) path += step(frames_[i], true);
        return path;
    }

    static std::string step(const Frame& f, bool childOpen)
    {
        if (f.isArray) {
            const std::size_t n = f.container->size();
            // An open child is already in the array, so with three elements it is [2]; a value
            // still to come would be [3].
            return "[" + std::to_string(childOpen && n > 0 ? n - 1 : n) + "]";
        }
        return f.key.empty() ? std::string() : "." + excerpt(f.key);
    }

    static std::string joined(std::string path)
    {
        if (path.starts_with('.')) path.erase(0, 1);
        return path.empty() ? "(top level)" : path;
    }

    std::string fieldPath(const std::string& key) const
    {
        return joined(frames_.empty() ? std::string() : openPath() + "." + key);
    }

    std::string nextFieldPath() const
    {
        if (frames_.empty()) return joined({});
        const Frame& f = frames_.back();
        // Between members there is no field to name, so the object itself is given.
        if (!f.isArray && !f.hasKey) return joined(openPath());
        return joined(openPath() + step(f, false));
    }

    std::span<const std::uint8_t> text_;
    Json root_;
    std::vector<Frame> frames_;
    std::string problem_;
};

} // namespace

Json parseJson(std::span<const std::uint8_t> text, const std::string& shownName)
{
    refuseDeepNesting(text, shownName);
    DocumentBuilder builder(text);
    if (!Json::sax_parse(text.begin(), text.end(), &builder)) fail(shownName, builder.problem());
    // Moved out rather than copied; the builder is not used again.
    return std::move(builder.document());
}

} // namespace wexftp::tools
