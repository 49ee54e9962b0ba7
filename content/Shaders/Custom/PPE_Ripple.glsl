// Poisoned: the picture sways in slow waves, and sickens green. The green hits the whole picture at once and fades,
// within a second or so, into a slow throb at the edges, so that the middle, where the gunner aims, stays clear for
// the rest of the poison. _Color is the green at its strongest; _RippleCycle grows with the poison's frames.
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
    vec3 colour = folded(texture(_MainTex, clamp(vUv + offset, 0.0, 1.0)).rgb);
    float onset = exp(-_RippleCycle * 7.0);
    float throb = 0.5 + 0.5 * sin(_RippleCycle * 20.0);
    float edge = smoothstep(0.3, 1.2, length((vUv - 0.5) * 2.0));
    float amount = clamp(onset + edge * (0.35 + 0.45 * throb) * (1.0 - onset), 0.0, 1.0);
    outColour = vec4(colour * mix(vec3(1.0), _Color.rgb, amount) + _AddColor.rgb, 1.0);
}
#endif
