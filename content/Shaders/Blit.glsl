// A plain copy of a picture over the target, as the last step of a camera's screen effects.
#pragma ztest off
#pragma zwrite off
#pragma cull off
#include "Include/ScreenPass.glsl"
#ifdef FRAGMENT
void main() { outColour = texture(_MainTex, vUv); }
#endif
