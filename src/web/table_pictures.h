#pragma once

#include "display_kind.h"

#include <cstddef>
#include <string>
#include <vector>

namespace web {

// One value of a table: where it stands, as written, and its glyph drawn.
struct ValuePicture {
    int line = 1;
    std::string text;
    std::string svg;
};

// A table of a text as the workbench draws it.
struct TablePictures {
    std::string label;   // "digits (line 3)"
    std::string display; // "7-segment", ...
    std::string reading; // the reading it is drawn by, or why none was found
    std::size_t valueCount = 0;
    std::vector<ValuePicture> values; // the first ones, up to the limit
    std::string error;                // the table cannot be read: nothing drawn
};

// What the pictures are asked for: the display ("auto": each table's own, "7", "14", "16", a
// 16-segment one without its point when noPoint), the wiring ("auto": the reading identify finds,
// "default": the display's default wiring, as font takes it, else a wiring as the commands take
// it) and the polarity ("cathode", "anode", or "auto": the one identify finds; always that with
// the wiring auto). At most limit pictures are drawn in all, so that a huge table is read whole
// but drawn only in part.
struct PictureRequest {
    std::string display = "auto";
    bool noPoint = false;
    std::string wiring = "auto";
    std::string polarity = "auto";
    std::size_t limit = 0;
};

// The display a kind ("7", "14", "16") names, with its point unless noPoint. Throws
// std::invalid_argument with the commands' own words for any other kind.
tamrik::Display displayOf(const std::string& kind, bool noPoint);

// Every table of a C text drawn as the request asks. Throws std::invalid_argument with the
// commands' own words for a display or wiring that cannot be read.
std::vector<TablePictures> tablePictures(const std::string& text, const PictureRequest& request);

} // namespace web
