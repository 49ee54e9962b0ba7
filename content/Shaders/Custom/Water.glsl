// Still water at night or dusk: its own deep colour lit per vertex, with the sky mirrored in it more the flatter it is
// seen, broken by a fine ripple of noise so that lights and the horizon glint instead of lying in a clean band.
#pragma property _Color 1 1 1 1
#pragma property _AddColor 0 0 0 0
#pragma property _Ripple 0.35
#include "Include/Lighting.glsl"

uniform vec4 _Color;
uniform vec4 _AddColor;
uniform float _Ripple;

#ifdef VERTEX
out vec4 vColour;
out vec4 vView;
out vec3 vWorld;
void main() {
    mat4 model = objectMatrix();
    vec4 world = model * vec4(aPosition, 1.0);
    vColour = vec4(aColor.rgb * vertexLight(world.xyz, mat3(model) * aNormal), aColor.a) * _Color;
    vColour.rgb += _AddColor.rgb;
    vView = vec4(world.xyz - uCameraPosition.xyz, fogAmount(world.xyz));
    vWorld = world.xyz;
    gl_Position = uViewProjection * world;
}
#endif

#ifdef FRAGMENT
in vec4 vColour;
in vec4 vView;
in vec3 vWorld;
out vec4 outColour;
void main() {
    vec3 view = normalize(vView.xyz);
    // Ripples: the surface's normal tips by two octaves of noise, stretched across the view.
    vec2 p = vWorld.xz * vec2(0.9, 2.4);
    vec3 n = normalize(vec3(noise3(vec3(p, 0.0)) - 0.5, 1.0 / max(_Ripple, 0.01), noise3(vec3(p * 2.3, 7.0)) - 0.5));
    vec3 reflected = reflect(view, n);
    float fresnel = 0.25 + 0.75 * pow(1.0 - max(dot(-view, n), 0.0), 3.0);
    vec3 colour = mix(vColour.rgb, skyColour(vec3(reflected.x, abs(reflected.y), reflected.z)), fresnel);
    if (vView.w > 0.0)
        colour = mix(colour, skyColour(vView.xyz), vView.w);
    outColour = vec4(colour, 1.0);
}
#endif
