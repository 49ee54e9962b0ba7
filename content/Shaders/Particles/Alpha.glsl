// Soft round particles, covering what is behind (smoke, dust, debris).
#pragma queue transparent
#pragma blend alpha
#pragma zwrite off
#pragma cull off
#pragma property _Color 1 1 1 1
#include "Include/Particle.glsl"
