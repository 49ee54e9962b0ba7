// Hurt and bleeding: the picture's edges darken into _Color; _OverlaySize above 1 pulls the edge inwards.
#pragma ztest off
#pragma zwrite off
#pragma cull off
#pragma property _Color 1 1 1 1
#pragma property _AddColor 0 0 0 0
#pragma property _OverlaySize 1
#include "Include/ScreenPass.glsl"
uniform float _OverlaySize;
#ifdef FRAGMENT
void main() {
    vec3 colour = texture(_MainTex, vUv).rgb;
    vec2 d = (vUv - 0.5) * 2.0;
    float edge = smoothstep(0.55, 1.45, length(d) * _OverlaySize);
    vec3 tint = mix(vec3(1.0), _Color.rgb, edge);
    outColour = vec4(colour * mix(vec3(1.0), tint * 0.35, edge) + _Color.rgb * edge * 0.25 + _AddColor.rgb, 1.0);
}
#endif
