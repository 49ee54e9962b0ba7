// Stunned: the picture smears over _BlurSize pixels and brightens.
#pragma ztest off
#pragma zwrite off
#pragma cull off
#pragma property _Color 1 1 1 1
#pragma property _AddColor 0 0 0 0
#include "Include/ScreenPass.glsl"
uniform float _BlurSize;
#ifdef FRAGMENT
void main() {
    // The smear is a ring of eight copies a few pixels out, so each copy is read at its nearest pixel: a quarter of
    // the reads that filtering between four would cost, and no difference to see in a picture this blurred.
    ivec2 size = textureSize(_MainTex, 0);
    vec2 here = vUv * vec2(size);
    float reach = _BlurSize * 0.25;
    vec3 sum = texelFetch(_MainTex, ivec2(here), 0).rgb * 0.2;
    for (int i = 0; i < 8; ++i) {
        float a = float(i) * 0.785398;
        vec2 offset = vec2(cos(a), sin(a)) * reach * (i % 2 == 0 ? 1.0 : 2.0);
        sum += texelFetch(_MainTex, clamp(ivec2(here + offset), ivec2(0), size - 1), 0).rgb * 0.1;
    }
    outColour = finish(sum);
}
#endif
