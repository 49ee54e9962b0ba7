// Soft round particles, adding light (fire, flashes, glows).
#pragma queue transparent
#pragma blend additive
#pragma zwrite off
#pragma cull off
#pragma property _Color 1 1 1 1
#define ADDITIVE 1
#include "Include/Particle.glsl"
