// Bodies burning in at their spawn and away at their death: the same burn as props and gear.
#include "Custom/TransparentDissolve.glsl"
