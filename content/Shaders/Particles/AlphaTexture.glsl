// Particles that show their texture as it is, covering what is behind.
#pragma queue transparent
#pragma blend alpha
#pragma zwrite off
#pragma cull off
#pragma property _Color 1 1 1 1
#define SQUARE 1
#include "Include/Particle.glsl"
