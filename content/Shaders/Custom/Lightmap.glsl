// Solid skinned bodies, lit per vertex over their baked shading, as props are.
#pragma fog optional
#include "Custom/Diffuse.glsl"
