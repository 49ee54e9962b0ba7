#pragma once

// The GL ES 3.0 declarations, for the renderer's own .cpp files only.
#include <GLES3/gl3.h>

#include <cstdint>

namespace vorthane::gl {

/// Whether a GL context is current; objects freed after the context has gone have nothing to free.
bool contextAlive();
void setContextAlive(bool alive);
/// Counts the contexts made so far: a GL name from an earlier one means nothing now, and is made anew.
uint32_t contextGeneration();

} // namespace vorthane::gl
