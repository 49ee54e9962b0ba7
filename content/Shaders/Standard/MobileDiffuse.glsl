// The stage as normally drawn: the same light, for the smallest cost.
#pragma property _Color 1 1 1 1
#pragma property _AddColor 0 0 0 0
#include "Include/VertexLit.glsl"
