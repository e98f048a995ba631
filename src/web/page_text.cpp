/*
 * Converts text between the page's strings and the core's UTF-32 characters by way of UTF-8.
 */
#include "page_text.h"

#include "utf8.h"

namespace web {

std::u32string fromPage(const emscripten::val& text) {
    return tamrik::decodeUtf8(text.as<std::string>());
}

emscripten::val toPage(const std::u32string& text) {
    return emscripten::val(tamrik::encodeUtf8(text));
}

} // namespace web
