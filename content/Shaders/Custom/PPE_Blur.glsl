// Stunned: the picture smears over _BlurSize pixels and brightens.
#pragma ztest off
#pragma zwrite off
#pragma cull off
#pragma property _Color 1 1 1 1
#pragma property _AddColor 0 0 0 0
#include "Include/ScreenPass.glsl"
uniform float _BlurSize;
uniform float _TextureWidth;
uniform float _TextureHeight;
#ifdef FRAGMENT
void main() {
    vec2 texel = vec2(1.0 / max(_TextureWidth, 1.0), 1.0 / max(_TextureHeight, 1.0)) * _BlurSize * 0.25;
    vec3 sum = texture(_MainTex, vUv).rgb * 0.2;
    for (int i = 0; i < 8; ++i) {
        float a = float(i) * 0.785398;
        vec2 offset = vec2(cos(a), sin(a)) * texel * (i % 2 == 0 ? 1.0 : 2.0);
        sum += texture(_MainTex, vUv + offset).rgb * 0.1;
    }
    outColour = finish(sum);
}
#endif
