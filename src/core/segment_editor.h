#pragma once

#include "segment_codes.h"
#include "segments.h"

#include <cstdint>
#include <vector>

namespace tamrik {

// The main window's segment state: the weights of the lit segments in both bit orders, and
// where the pointer last moved over the uncovered part of the digit picture. The window only
// shows and hides the lit pictures this reports and writes the code boxes from codeTexts().
class SegmentEditor {
public:
    // A move over the digit picture, in its own coordinates.
    void pointerMoved(std::int32_t x, std::int32_t y);
    // A click on the digit picture tests the last recorded position, not the click's own: the
    // segments under it are lit and returned, so their pictures can be shown.
    std::vector<Segment> lightAtPointer();
    // A click on a lit picture.
    void darken(Segment s);

    CodeTexts texts() const;
    const Weights& weightsA7() const { return weightsA7_; }
    const Weights& weightsA0() const { return weightsA0_; }

private:
    Weights weightsA7_{};
    Weights weightsA0_{};
    std::int32_t x_ = 0;
    std::int32_t y_ = 0;
};

} // namespace tamrik
