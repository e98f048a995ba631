#pragma once

#include <emscripten/val.h>

namespace web {

// The core's control style table as plain JavaScript objects, for the page to apply: the same
// fonts, colours and hints as the desktop windows, written once.
emscripten::val styleTable();

} // namespace web
