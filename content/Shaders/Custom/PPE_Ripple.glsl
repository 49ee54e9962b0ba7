// Poisoned: the picture sways in slow waves, tinted green.
#pragma ztest off
#pragma zwrite off
#pragma cull off
#pragma property _Color 1 1 1 1
#pragma property _AddColor 0 0 0 0
#include "Include/ScreenPass.glsl"
uniform float _RippleSize;
uniform float _RippleCycle;
#ifdef FRAGMENT
void main() {
    vec2 offset = vec2(sin(vUv.y * 12.0 + _RippleCycle * 6.0), cos(vUv.x * 9.0 + _RippleCycle * 4.0)) * 0.012 * _RippleSize;
    outColour = finish(texture(_MainTex, clamp(vUv + offset, 0.0, 1.0)).rgb);
}
#endif
