// The vertex stage of full-screen passes: one triangle over the target, with the picture's coordinates in vUv.
// Every pass reads the picture as _MainTex and finishes with its colour times _Color plus _AddColor. A hurt overlay
// (edges darkening into _FoldColor) can ride along on any pass through _FoldSize, which saves it a screenful of its
// own: 0 leaves the picture as it is.
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _AddColor;
uniform float _FoldSize;
uniform vec4 _FoldColor;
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
// The picture's edges darken into `tint`; a size above 1 pulls the edge inwards, 0 leaves the colour alone.
vec3 hurtEdges(vec3 colour, float size, vec3 tint) {
    vec2 d = (vUv - 0.5) * 2.0;
    float edge = smoothstep(0.55, 1.45, length(d) * size);
    vec3 shade = mix(vec3(1.0), tint, edge);
    return colour * mix(vec3(1.0), shade * 0.35, edge) + tint * edge * 0.25;
}
// The overlay riding along, kept within what its own pass could have stored.
vec3 folded(vec3 colour) {
    return _FoldSize > 0.0 ? clamp(hurtEdges(colour, _FoldSize, _FoldColor.rgb), 0.0, 1.0) : colour;
}
vec4 finish(vec3 colour) {
    return vec4(folded(colour) * _Color.rgb + _AddColor.rgb, 1.0);
}
#endif
