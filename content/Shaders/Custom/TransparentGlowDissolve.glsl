// Shining parts burning in and away with their owner: the same burn as the rest of the body, unlit.
#pragma queue transparent
#pragma blend alpha
#pragma property _Color 1 1 1 1
#pragma property _AddColor 0 0 0 0
#pragma property _Alpha 1
#pragma property _OutColor1 1 0 0 1
#pragma property _OutColor2 0.5 0 0 1
#define ALPHA_FADE 1
#define DISSOLVE 1
#define GLOW 1
#include "Include/VertexLit.glsl"
