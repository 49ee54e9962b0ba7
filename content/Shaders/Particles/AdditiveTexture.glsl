// Particles that show their texture as it is, adding light.
#pragma queue transparent
#pragma blend additive
#pragma zwrite off
#pragma cull off
#pragma property _Color 1 1 1 1
#define SQUARE 1
#define ADDITIVE 1
#include "Include/Particle.glsl"
