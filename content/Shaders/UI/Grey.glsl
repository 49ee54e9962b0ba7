// Controls that cannot be used now: the picture in grey.
#include "Include/UiVertex.glsl"
#ifdef FRAGMENT
void main() {
    vec4 c = texture(_MainTex, vUv) * vColour;
    outColour = vec4(vec3(dot(c.rgb, vec3(0.3, 0.59, 0.11))), c.a);
}
#endif
