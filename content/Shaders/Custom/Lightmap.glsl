// Solid skinned bodies, lit per vertex over their baked shading, as props are.
#include "Custom/Diffuse.glsl"
