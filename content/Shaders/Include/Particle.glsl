// The body of the particle shaders: the texture times the particle's colour, with a soft round edge unless the
// shader defines SQUARE, or soft sides only (for streaks) where it defines STREAK.
uniform sampler2D _MainTex;
uniform vec4 _Color;
#ifdef VERTEX
out vec2 vUv;
out vec4 vColour;
void main() {
    vUv = aUv;
    vColour = aColor * _Color;
    gl_Position = uViewProjection * (objectMatrix() * vec4(aPosition, 1.0));
}
#endif
#ifdef FRAGMENT
in vec2 vUv;
in vec4 vColour;
out vec4 outColour;
void main() {
    vec4 colour = texture(_MainTex, vUv) * vColour;
#if defined(STREAK)
    colour.a *= 1.0 - smoothstep(0.2, 1.0, abs(vUv.x * 2.0 - 1.0));
#elif !defined(SQUARE)
    colour.a *= 1.0 - smoothstep(0.35, 1.0, length(vUv * 2.0 - 1.0));
#endif
    outColour = colour;
}
#endif
