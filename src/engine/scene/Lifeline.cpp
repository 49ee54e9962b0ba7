#include "engine/scene/Lifeline.h"

namespace vorthane {
namespace {

/// Lifelines are made for every object and component, so freed ones are kept for reuse.
Lifeline* sFreeList = nullptr;

} // namespace

Lifeline* Lifeline::make() {
    if (Lifeline* line = sFreeList) {
        sFreeList = line->mNextFree;
        *line = Lifeline();
        return line;
    }
    return new Lifeline();
}

void Lifeline::recycle(Lifeline* line) {
    line->mNextFree = sFreeList;
    sFreeList = line;
}

} // namespace vorthane
