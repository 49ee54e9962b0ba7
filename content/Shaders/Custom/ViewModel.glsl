// The gunner's own arms and gun in first person: lit as the stage is, and by a lamp over the eye, so that they read
// in every stage rather than as a dark shape against it.
#pragma property _Color 1 1 1 1
#pragma property _AddColor 0 0 0 0
#pragma property _ViewLight 0.5 0.47 0.42 1
#define VIEW_LIGHT 1
#include "Include/VertexLit.glsl"
