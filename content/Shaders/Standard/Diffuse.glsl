// The stage at full quality, as bullet time and blindness show it.
#pragma property _Color 1 1 1 1
#pragma property _AddColor 0 0 0 0
#include "Include/VertexLit.glsl"
