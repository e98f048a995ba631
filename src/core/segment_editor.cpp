/*
 * Holds both bit orders' weights of the lit segments and lights the segments under the last
 * recorded pointer position.
 */
#include "segment_editor.h"

#include "segment_geometry.h"

namespace tamrik {

void SegmentEditor::pointerMoved(std::int32_t x, std::int32_t y) {
    x_ = x;
    y_ = y;
}

std::vector<Segment> SegmentEditor::lightAtPointer() {
    std::vector<Segment> lit = segmentsAt(x_, y_);
    for (Segment s : lit) {
        weightsA7_[index(s)] = kWeightA7[index(s)];
        weightsA0_[index(s)] = kWeightA0[index(s)];
    }
    return lit;
}

// Zeroing both orders makes the segment add nothing to either code.
void SegmentEditor::darken(Segment s) {
    weightsA7_[index(s)] = 0;
    weightsA0_[index(s)] = 0;
}

CodeTexts SegmentEditor::texts() const {
    return codeTexts(weightsA7_, weightsA0_);
}

} // namespace tamrik
