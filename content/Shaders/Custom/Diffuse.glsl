// Solid props and stage pieces, lit per vertex.
#pragma property _Color 1 1 1 1
#pragma property _AddColor 0 0 0 0
#include "Include/VertexLit.glsl"
