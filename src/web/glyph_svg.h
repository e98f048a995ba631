#pragma once

#include "display_kind.h"

#include <string>

namespace web {

// A glyph as an SVG picture of its display: every segment drawn from segmentOutlines, the lit
// ones with the class "on", each with its name in data-segment so that a click can say which.
// The caller gives the picture its label.
std::string glyphSvg(tamrik::Display display, tamrik::Lit lit);

} // namespace web
