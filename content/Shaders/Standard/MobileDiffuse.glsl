// The stage as normally drawn: the same light, for the smallest cost.
#include "Custom/Diffuse.glsl"
