// The soft dark disc under a body, on a quad laid on the ground.
#pragma queue 2900
#pragma blend alpha
#pragma zwrite off
#pragma cull off
#pragma property _Color 0 0 0 0.55
#pragma property _Alpha 1
#define SOFT_DISC 1
#include "Include/Unlit.glsl"
