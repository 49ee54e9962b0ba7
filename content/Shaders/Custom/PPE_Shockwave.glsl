// A ring that bends the picture, growing from a point (_ShockwaveCenterX and Y, 0..1 over the picture) to the
// radius _ShockwaveSize (a fraction of the picture's height).
#pragma ztest off
#pragma zwrite off
#pragma cull off
#pragma property _Color 1 1 1 1
#pragma property _AddColor 0 0 0 0
#include "Include/ScreenPass.glsl"
uniform float _ShockwaveSize;
uniform float _ShockwaveCenterX;
uniform float _ShockwaveCenterY;
#ifdef FRAGMENT
void main() {
    float aspect = uMisc.z / max(uMisc.w, 1.0);
    vec2 d = vUv - vec2(_ShockwaveCenterX, _ShockwaveCenterY);
    d.x *= aspect;
    float r = length(d);
    float ring = 1.0 - smoothstep(0.0, 0.06, abs(r - _ShockwaveSize));
    vec2 push = r > 0.0001 ? d / r * ring * 0.03 : vec2(0.0);
    push.x /= aspect;
    vec3 colour = texture(_MainTex, clamp(vUv - push, 0.0, 1.0)).rgb;
    outColour = finish(colour + ring * 0.08);
}
#endif
