// Surfaces that carry no light of their own: bars over heads, marks and blob shadows. The texture times the vertex
// colour and _Color, faded by _Alpha; with SOFT_DISC the quad shows a round disc that fades to its rim.
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _Alpha;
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
    colour.a *= _Alpha;
#ifdef SOFT_DISC
    colour.a *= 1.0 - smoothstep(0.3, 1.0, length(vUv * 2.0 - 1.0));
#endif
    outColour = colour;
}
#endif
