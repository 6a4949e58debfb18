// ParseJson: nlohmann's parser behind a SAX handler that builds the document and keeps the path
// of the value being read, so a number out of range is reported with its file, line, column and
// path; a scan before it refuses nesting that the recursive copy and dump could not survive.
#include <algorithm>
#include <vector>

#include "engine/Json.h"

namespace engine {
namespace {

// The line and column (from 1) of byte `offset` of `text`.
std::string LineAndColumn(std::string_view text, std::size_t offset) {
    if (offset > text.size()) offset = text.size();
    int line = 1, col = 1;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            col = 1;
        } else {
            ++col;
        }
    }
    return std::to_string(line) + ":" + std::to_string(col);
}

// The byte offset of the first bracket that opens level `limit` + 1, or npos when the nesting
// stays within `limit`. Brackets inside strings do not count.
std::size_t TooDeepAt(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::string_view::npos;
}

// Builds the document through nlohmann's DOM builder and tracks where in it the parser is.
class TrackingBuilder {
  public:
    TrackingBuilder(Json& result, std::string_view text, const std::string& file)
        : _dom(result, true), _text(text), _file(file) {}

    bool null() { return Value() && _dom.null(); }
    bool boolean(bool v) { return Value() && _dom.boolean(v); }
    bool number_integer(Json::number_integer_t v) { return Value() && _dom.number_integer(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return Value() && _dom.number_unsigned(v); }
    bool number_float(Json::number_float_t v, const std::string& s) {
        return Value() && _dom.number_float(v, s);
    }
    bool string(std::string& v) { return Value() && _dom.string(v); }
    bool binary(Json::binary_t& v) { return Value() && _dom.binary(v); }
    bool start_object(std::size_t n) {
        Value();
        _frames.push_back({false, 0, {}});
        return _dom.start_object(n);
    }
    bool key(std::string& k) {
        _frames.back().key = k;
        return _dom.key(k);
    }
    bool end_object() {
        _frames.pop_back();
        return _dom.end_object();
    }
    bool start_array(std::size_t n) {
        Value();
        _frames.push_back({true, 0, {}});
        return _dom.start_array(n);
    }
    bool end_array() {
        _frames.pop_back();
        return _dom.end_array();
    }

    bool parse_error(std::size_t position, const std::string& token,
                     const nlohmann::detail::exception& e) {
        if (e.id == 406)  // a number too large for a double; `position` is just past it
            throw ContentError(_file + ":" +
                               LineAndColumn(_text, position - std::min(position, token.size())) +
                               ": " + Path() + ": the number " + token + " is out of range");
        std::string where = _file + ":" + LineAndColumn(_text, position == 0 ? 0 : position - 1);
        std::string what = e.what();
        auto pos = what.find("syntax error");
        throw ContentError(where + ": not valid JSON (" +
                           (pos == std::string::npos ? what : what.substr(pos)) + ")");
    }

  private:
    struct Frame {
        bool array;
        std::size_t next;  // index of the next element of an array
        std::string key;   // the last key of an object
    };

    // Counts a value in its array (always true, so it chains before the builder's call).
    bool Value() {
        if (!_frames.empty() && _frames.back().array) ++_frames.back().next;
        return true;
    }

    // The JSON pointer of the value being read: the open arrays have counted the elements that
    // hold it, the innermost one has not counted it yet.
    std::string Path() const {
        std::string path;
        for (std::size_t i = 0; i < _frames.size(); ++i) {
            const Frame& f = _frames[i];
            std::size_t index = i + 1 < _frames.size() ? f.next - 1 : f.next;
            path += "/" + (f.array ? std::to_string(index) : JsonPointerToken(f.key));
        }
        return path.empty() ? "/" : path;
    }

    nlohmann::detail::json_sax_dom_parser<Json> _dom;
    std::string_view _text;
    const std::string& _file;
    std::vector<Frame> _frames;
};

}  // namespace

Json ParseJson(std::string_view text, const std::string& file) {
    if (std::size_t at = TooDeepAt(text, kMaxJsonDepth); at != std::string_view::npos)
        throw ContentError(file + ":" + LineAndColumn(text, at) + ": nested deeper than " +
                           std::to_string(kMaxJsonDepth) + " levels");
    Json result;
    TrackingBuilder builder(result, text, file);
    Json::sax_parse(text.begin(), text.end(), &builder);
    return result;
}

}  // namespace engine
