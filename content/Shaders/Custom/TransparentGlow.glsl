// Shining parts of a body that is fading in or out, or half seen: unlit, with the body's alpha.
#pragma queue transparent
#pragma blend alpha
#pragma zwrite on
#pragma property _Color 1 1 1 1
#pragma property _AddColor 0 0 0 0
#pragma property _Alpha 1
#define ALPHA_FADE 1
#define GLOW 1
#include "Include/VertexLit.glsl"
