// Pictures and text of the controls: the texture times the vertex tint.
#include "Include/UiVertex.glsl"
#ifdef FRAGMENT
void main() { outColour = texture(_MainTex, vUv) * vColour; }
#endif
