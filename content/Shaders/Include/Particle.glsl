// The body of the particle shaders: the texture times the particle's colour, with a soft round edge unless the
// shader defines SQUARE, or soft sides only (for streaks) where it defines STREAK. Far particles sink into the fog:
// light that adds (ADDITIVE) fades out, the rest takes the sky's colour, as every surface does.
#include "Include/Lighting.glsl"
uniform sampler2D _MainTex;
uniform vec4 _Color;
#ifdef VERTEX
out vec2 vUv;
out vec4 vColour;
out vec4 vFog;
void main() {
    vec4 world = objectMatrix() * vec4(aPosition, 1.0);
    vUv = aUv;
    vColour = aColor * _Color;
    // Particles are small: the sky behind them is taken at their corners.
    vFog = vec4(skyColour(world.xyz - uCameraPosition.xyz), fogAmount(world.xyz));
    gl_Position = uViewProjection * world;
}
#endif
#ifdef FRAGMENT
in vec2 vUv;
in vec4 vColour;
in vec4 vFog;
out vec4 outColour;
void main() {
    vec4 colour = texture(_MainTex, vUv) * vColour;
#if defined(STREAK)
    colour.a *= 1.0 - smoothstep(0.2, 1.0, abs(vUv.x * 2.0 - 1.0));
#elif !defined(SQUARE)
    colour.a *= 1.0 - smoothstep(0.35, 1.0, length(vUv * 2.0 - 1.0));
#endif
#ifdef ADDITIVE
    colour.rgb *= 1.0 - vFog.w;
#else
    colour.rgb = mix(colour.rgb, vFog.rgb, vFog.w);
#endif
    outColour = colour;
}
#endif
