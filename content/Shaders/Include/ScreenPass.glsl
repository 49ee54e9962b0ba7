// The vertex stage of full-screen passes: one triangle over the target, with the picture's coordinates in vUv.
// Every pass reads the picture as _MainTex and finishes with its colour times _Color plus _AddColor.
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _AddColor;
#ifdef VERTEX
out vec2 vUv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
#endif
#ifdef FRAGMENT
in vec2 vUv;
out vec4 outColour;
vec4 finish(vec3 colour) {
    return vec4(colour * _Color.rgb + _AddColor.rgb, 1.0);
}
#endif
