// Sparks and tracers: bright streaks along their flight.
#pragma queue transparent
#pragma blend additive
#pragma zwrite off
#pragma cull off
#pragma property _Color 1 1 1 1
#define STREAK 1
#define ADDITIVE 1
#include "Include/Particle.glsl"
