// Flat pictures in the world that light does not change: health bars, marks, labels over heads.
#pragma queue transparent
#pragma blend alpha
#pragma zwrite off
#pragma cull off
#pragma property _Color 1 1 1 1
#pragma property _Alpha 1
#include "Include/Unlit.glsl"
