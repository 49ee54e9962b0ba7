// The stage at full quality, as bullet time and blindness show it.
#include "Custom/Diffuse.glsl"
