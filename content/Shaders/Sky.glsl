// The gradient sky behind everything, drawn where nothing opaque was.
#include "Include/Lighting.glsl"
#ifdef VERTEX
out vec3 vDirection;
uniform mat4 uInverseViewProjection;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 far = uInverseViewProjection * vec4(corner, 1.0, 1.0);
    vDirection = far.xyz / far.w - uCameraPosition.xyz;
    gl_Position = vec4(corner, 1.0, 1.0);
}
#endif
#ifdef FRAGMENT
in vec3 vDirection;
out vec4 outColour;
void main() { outColour = vec4(skyColour(vDirection), 1.0); }
#endif
