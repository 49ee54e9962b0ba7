// The look of the game in one place: light per vertex from one warm key light, a cool fill that is the sky above and
// the ground below, and point lights; distance fog that fades into the same gradient sky that the camera clears to.

// The sky's colour looking along a direction: horizon to zenith above, horizon to ground below.
vec3 skyColour(vec3 direction) {
    float y = normalize(direction).y;
    return y > 0.0 ? mix(uSkyHorizon.rgb, uSkyTop.rgb, sqrt(y)) : mix(uSkyHorizon.rgb, uSkyBottom.rgb, sqrt(-y));
}

// The light arriving at a point with this normal, before the surface's own colour. The point lights are unrolled to
// the count the variant was built for (POINT_LIGHTS).
vec3 vertexLight(vec3 worldPosition, vec3 worldNormal) {
    vec3 n = normalize(worldNormal);
    vec3 light = mix(uAmbientGround.rgb, uAmbientSky.rgb, n.y * 0.5 + 0.5);
    light += uLightColour.rgb * max(dot(n, -uLightDirection.xyz), 0.0);
#if POINT_LIGHTS > 0
    for (int i = 0; i < POINT_LIGHTS; ++i) {
        vec3 toLight = uPointPosition[i].xyz - worldPosition;
        float d = length(toLight);
        float fall = clamp(1.0 - d / uPointPosition[i].w, 0.0, 1.0);
        light += uPointColour[i].rgb * max(dot(n, toLight / max(d, 0.0001)), 0.0) * fall * fall;
    }
#endif
    return light;
}

// How much of the sky covers a point: nothing before the fog starts, its strength from where it ends.
float fogAmount(vec3 worldPosition) {
    if (uFog.w < 0.5)
        return 0.0;
    float d = distance(worldPosition, uCameraPosition.xyz);
    return clamp((d - uFog.x) / (uFog.y - uFog.x), 0.0, 1.0) * uFog.z;
}

// A cheap, smooth noise over space, for dissolves.
float hash3(vec3 p) {
    p = fract(p * 0.3183099 + 0.1);
    p *= 17.0;
    return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}

float noise3(vec3 x) {
    vec3 i = floor(x);
    vec3 f = fract(x);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(mix(hash3(i), hash3(i + vec3(1, 0, 0)), f.x), mix(hash3(i + vec3(0, 1, 0)), hash3(i + vec3(1, 1, 0)), f.x), f.y),
               mix(mix(hash3(i + vec3(0, 0, 1)), hash3(i + vec3(1, 0, 1)), f.x), mix(hash3(i + vec3(0, 1, 1)), hash3(i + vec3(1, 1, 1)), f.x), f.y),
               f.z);
}
