// The body of every lit surface shader: vertex colours times the light, tinted, with an added colour, into the fog.
// A shader includes it after declaring what it changes through these switches:
//   ALPHA_FADE  the tint's alpha and _Alpha make the surface see-through
//   DISSOLVE    _Cut (0..1) burns the surface away through noise, with a glowing edge of _OutColor1 to _OutColor2
//   SCAN_LINE   a sweeping band at depth _ScanLineZ darkens what lies beyond it by _ScanLineDarkness
//   GLOW        no light falls on it: it shines in its own colours (eyes, a boomer's belly), dimming a little on
//               the faces turned from the eye; fog still covers it
//   VIEW_LIGHT  a lamp of colour _ViewLight just over the eye also lights it: the gunner's own arms and gun, which
//               the stage's key light often catches only from behind
// A shader with `#pragma fog optional` draws without FOG where all of a draw lies nearer than the fog's start: a
// fragment then skips the sky behind the fog, and the way there that it would carry.
#include "Include/Lighting.glsl"

uniform vec4 _Color;
uniform vec4 _AddColor;
#ifdef ALPHA_FADE
uniform float _Alpha;
#endif
#ifdef DISSOLVE
uniform float _Cut;
uniform vec4 _OutColor1;
uniform vec4 _OutColor2;
#endif
#ifdef SCAN_LINE
uniform float _ScanLineZ;
uniform vec4 _ScanLineDarkness;
#endif
#ifdef VIEW_LIGHT
uniform vec4 _ViewLight;
#endif

// The colour is all worked out per vertex; a fragment only adds the sky behind the fog (vView: the way from the eye,
// and how foggy it is), so that distant things melt into the very sky around them.
#ifdef VERTEX
out vec4 vColour;
#ifdef FOG
out vec4 vView;
#endif
#ifdef DISSOLVE
out vec3 vObject;
#endif
#ifdef SCAN_LINE
out float vWorldZ;
#endif
void main() {
    mat4 model = objectMatrix();
    vec4 world = model * vec4(aPosition, 1.0);
#ifdef GLOW
    // No light falls on it, yet it keeps its form: faces turned from the eye dim a little, so that a glowing sac or
    // belly reads round rather than as a flat patch of colour.
    vec3 facingNormal = normalize(mat3(model) * aNormal);
    float facing = abs(dot(facingNormal, normalize(uCameraPosition.xyz - world.xyz)));
    vec4 colour = vec4(aColor.rgb * (0.6 + 0.4 * facing), aColor.a) * _Color;
#else
    vec3 normal = mat3(model) * aNormal;
    vec3 light = vertexLight(world.xyz, normal);
#ifdef VIEW_LIGHT
    // Faces turned to the eye, and the tops more than the sides, whichever way the stage's light falls; wrapped
    // round, so that a long side seen at a slant (a barrel, a sleeve) is lit too.
    vec3 toLamp = normalize(uCameraPosition.xyz + vec3(-0.15, 0.3, 0.0) - world.xyz);
    light += _ViewLight.rgb * max((dot(normalize(normal), toLamp) + 0.6) / 1.6, 0.0);
#endif
    vec4 colour = vec4(aColor.rgb * light, aColor.a) * _Color;
#endif
    colour.rgb += _AddColor.rgb;
#ifdef ALPHA_FADE
    colour.a *= _Alpha;
#endif
    vColour = colour;
#ifdef FOG
    vView = vec4(world.xyz - uCameraPosition.xyz, fogAmount(world.xyz));
#endif
#ifdef DISSOLVE
    vObject = aPosition * 4.0;
#endif
#ifdef SCAN_LINE
    vWorldZ = world.z;
#endif
    gl_Position = uViewProjection * world;
}
#endif

#ifdef FRAGMENT
in vec4 vColour;
#ifdef FOG
in vec4 vView;
#endif
#ifdef DISSOLVE
in vec3 vObject;
#endif
#ifdef SCAN_LINE
in float vWorldZ;
#endif
out vec4 outColour;
void main() {
    vec4 colour = vColour;
#ifdef DISSOLVE
    float n = noise3(vObject) * 0.7 + noise3(vObject * 2.7) * 0.3;
    float edge = n - _Cut * 1.05;
    if (edge < 0.0)
        discard;
    if (_Cut > 0.0 && edge < 0.08)
        colour.rgb = mix(_OutColor1.rgb, _OutColor2.rgb, edge / 0.08) * 2.0;
#endif
#ifdef SCAN_LINE
    float band = vWorldZ - _ScanLineZ;
    if (band > 0.0)
        colour.rgb *= _ScanLineDarkness.rgb;
    colour.rgb += vec3(0.35, 0.9, 1.0) * (1.0 - smoothstep(0.0, 0.6, abs(band)));
#endif
#ifdef FOG
    if (vView.w > 0.0)
        colour.rgb = mix(colour.rgb, skyColour(vView.xyz), vView.w);
#endif
    outColour = colour;
}
#endif
