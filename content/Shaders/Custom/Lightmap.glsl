// Solid skinned bodies, lit per vertex over their baked shading.
#pragma property _Color 1 1 1 1
#pragma property _AddColor 0 0 0 0
#include "Include/VertexLit.glsl"
