// The stage while the scanner sweeps it: beyond the line it darkens.
#pragma property _Color 1 1 1 1
#pragma property _AddColor 0 0 0 0
#pragma property _ScanLineZ 100
#pragma property _ScanLineDarkness 1 1 1 1
#define SCAN_LINE 1
#include "Include/VertexLit.glsl"
