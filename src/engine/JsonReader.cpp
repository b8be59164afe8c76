/*
 * Parses JSON text into nlohmann trees while refusing documents that nest too deep. The library's
 * parser sends its events to a handler that counts open containers and passes the events on to the
 * library's own tree builder, so the limit applies during the parse and not after it. The public
 * functions differ in input and tree type, and all end in one template, which returns a finished
 * tree or a discarded value.
 */
#include "engine/JsonReader.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

// The standard tree builder with a depth check on every object and array it opens.
template <typename Json>
class DepthLimitedSax {
public:
    explicit DepthLimitedSax(Json& root) : m_dom(root, false) {}

    bool null() { return m_dom.null(); }
    bool boolean(bool v) { return m_dom.boolean(v); }
    bool number_integer(typename Json::number_integer_t v) { return m_dom.number_integer(v); }
    bool number_unsigned(typename Json::number_unsigned_t v) { return m_dom.number_unsigned(v); }
    bool number_float(typename Json::number_float_t v, const typename Json::string_t& s) {
        return m_dom.number_float(v, s);
    }
    bool string(typename Json::string_t& v) { return m_dom.string(v); }
    bool binary(typename Json::binary_t& v) { return m_dom.binary(v); }
    // Enter runs first and && stops at its false, so a container past the limit never reaches the
    // tree builder.
    bool start_object(std::size_t n) { return Enter() && m_dom.start_object(n); }
    bool key(typename Json::string_t& v) { return m_dom.key(v); }
    bool end_object() {
        --m_depth;
        return m_dom.end_object();
    }
    bool start_array(std::size_t n) { return Enter() && m_dom.start_array(n); }
    bool end_array() {
        --m_depth;
        return m_dom.end_array();
    }
    // Returning false ends the parse; the message is kept for Read to hand out.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) {
        m_error = ex.what();
        return false;
    }

    const std::string& error() const { return m_error; }

private:
    bool Enter() {
        // Counted before the comparison: 64 nested arrays pass, and the 65th opening bracket makes
        // m_depth 65 and is refused.
        if (++m_depth > kMaxJsonDepth) {
            m_error = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
            return false;
        }
        return true;
    }

    nlohmann::detail::json_sax_dom_parser<Json> m_dom;
    int m_depth = 0;
    std::string m_error;
};

template <typename Json>
Json Read(std::string_view text, std::string* error, bool ignoreComments = false) {
    Json root;
    DepthLimitedSax<Json> sax(root);
    // The true asks for strict parsing, so text left after the document, as in "{} x", is an
    // error.
    const bool ok = Json::sax_parse(text.begin(), text.end(), &sax, nlohmann::detail::input_format_t::json,
                                    true, ignoreComments);
    if (ok && !root.is_discarded()) return root;
    if (error) *error = sax.error().empty() ? "not JSON" : sax.error();
    // What is left of a refused document is dropped here, where its depth is still bounded.
    return Json(nlohmann::detail::value_t::discarded);
}

}  // namespace

nlohmann::json ReadJson(std::string_view text, std::string* error, bool ignoreComments) {
    return Read<nlohmann::json>(text, error, ignoreComments);
}

nlohmann::json ReadJson(const Bytes& bytes, std::string* error) {
    return ReadJson(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error);
}

nlohmann::ordered_json ReadOrderedJson(std::string_view text, std::string* error) {
    return Read<nlohmann::ordered_json>(text, error);
}

}  // namespace engine
