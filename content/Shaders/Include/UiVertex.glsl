// The vertex stage and inputs of the controls' shaders: canvas positions, texture coordinates and a tint.
#pragma queue overlay
#pragma blend alpha
#pragma cull off
#pragma zwrite off
uniform sampler2D _MainTex;
#ifdef VERTEX
out vec2 vUv;
out vec4 vColour;
void main() {
    vUv = aUv;
    vColour = aColor;
    gl_Position = uViewProjection * vec4(aPosition.xy, 0.0, 1.0);
}
#endif
#ifdef FRAGMENT
in vec2 vUv;
in vec4 vColour;
out vec4 outColour;
#endif
