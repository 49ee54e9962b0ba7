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
    // An overlay folded in from before this one comes first, as its own pass would have.
    vec3 colour = folded(texture(_MainTex, vUv).rgb);
    outColour = vec4(hurtEdges(colour, _OverlaySize, _Color.rgb) + _AddColor.rgb, 1.0);
}
#endif
