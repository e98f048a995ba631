#pragma once

#include <emscripten/val.h>

#include <string>

namespace web {

// Text between the page's strings (UTF-16) and the core's characters. It crosses as UTF-8, which
// the browser encodes and decodes natively: a many-megabyte paste is not walked character by
// character in JavaScript. A lone surrogate, which names no character, arrives as U+FFFD.
std::u32string fromPage(const emscripten::val& text);
emscripten::val toPage(const std::u32string& text);

} // namespace web
