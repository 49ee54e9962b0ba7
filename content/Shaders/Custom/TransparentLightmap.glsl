// Bodies fading in or out, or half seen.
#pragma queue transparent
#pragma blend alpha
#pragma zwrite on
#pragma property _Color 1 1 1 1
#pragma property _AddColor 0 0 0 0
#pragma property _Alpha 1
#define ALPHA_FADE 1
#include "Include/VertexLit.glsl"
