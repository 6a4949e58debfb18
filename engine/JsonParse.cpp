// ParseJson: nlohmann's parser behind a SAX handler that builds the document and keeps the path
// of the value being read, so a number out of range is reported with its file, line, column and
// path; a scan before it refuses nesting that the recursive copy and dump could not survive.
#include <algorithm>
#include <utility>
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

// Builds the document from the parser's events and tracks where in it the parser is.
class TrackingBuilder : public nlohmann::json_sax<Json> {
  public:
    TrackingBuilder(Json& result, std::string_view text, const std::string& file)
        : _result(result), _text(text), _file(file) {}

    bool null() override { return Put(nullptr); }
    bool boolean(bool v) override { return Put(v); }
    bool number_integer(Json::number_integer_t v) override { return Put(v); }
    bool number_unsigned(Json::number_unsigned_t v) override { return Put(v); }
    bool number_float(Json::number_float_t v, const std::string&) override { return Put(v); }
    bool string(std::string& v) override { return Put(std::move(v)); }
    bool binary(Json::binary_t& v) override {
        Json value = Json::binary({});
        value.get_binary() = std::move(v);
        return Put(std::move(value));
    }
    bool start_object(std::size_t) override { return Open(Json::object(), false); }
    bool key(std::string& k) override {
        _frames.back().key = k;
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::array(), true); }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t position, const std::string& token,
                     const Json::exception& e) override {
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
        Json* value;       // the container in the document
    };

    // Places `value` where the parser is: the document, the next element of the open array or
    // the member of the last key of the open object (a repeated key keeps its last value).
    Json* Place(Json value) {
        if (_frames.empty()) {
            _result = std::move(value);
            return &_result;
        }
        Frame& top = _frames.back();
        if (top.array) {
            ++top.next;
            top.value->push_back(std::move(value));
            return &top.value->back();
        }
        Json& member = (*top.value)[top.key];
        member = std::move(value);
        return &member;
    }
    bool Put(Json value) {
        Place(std::move(value));
        return true;
    }
    bool Open(Json container, bool array) {
        Json* placed = Place(std::move(container));
        _frames.push_back({array, 0, {}, placed});
        return true;
    }
    bool Close() {
        _frames.pop_back();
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

    Json& _result;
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
