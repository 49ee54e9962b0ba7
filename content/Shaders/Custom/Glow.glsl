// Parts that shine by themselves: eyes, a glowing belly, hot metal. _Color above 1 makes them brighter still.
#pragma property _Color 1 1 1 1
#pragma property _AddColor 0 0 0 0
#define GLOW 1
#include "Include/VertexLit.glsl"
