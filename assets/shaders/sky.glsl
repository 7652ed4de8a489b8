// The procedural sky: a gradient from the horizon's haze up to the zenith, a glow round the sun and a
// drifting field of soft clouds. The sea's reflections use the same functions, so the two always agree.
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uSunDir; // towards the sun
uniform vec3 uSunColour;
uniform vec4 uSunParams; // cosine of the disc's radius, glow, haze, cloud cover
uniform vec3 uCloudColour;
uniform vec3 uCloudShade;
uniform vec2 uCloudOffset;
uniform sampler2D uNoise; // tiling smooth noise, mipmapped

vec3 skyGradient(vec3 dir)
{
    float h = clamp(dir.y, 0.0, 1.0);
    vec3 colour = mix(uHorizon, uZenith, pow(h, 0.55));
    // Whole powers by squaring: the software rasteriser pays for each pow as a logarithm and an exponential.
    float s1 = max(dot(dir, uSunDir), 0.0);
    float s2 = s1 * s1, s4 = s2 * s2, s8 = s4 * s4, s16 = s8 * s8, s32 = s16 * s16;
    colour += uSunColour * uSunParams.y * (0.22 * s4 * s1 + 0.45 * s32 * s16 * s8 * s4);
    // The fog colour hugs the horizon so that the sea and the islands fade into the sky seamlessly.
    float haze = exp(-h / max(uSunParams.z * 0.35, 0.004));
    return mix(colour, uFogColour, haze);
}

// Colour and coverage of the clouds in a direction above the horizon.
vec4 skyClouds(vec3 dir)
{
    if (dir.y <= 0.003 || uSunParams.w <= 0.0)
        return vec4(0.0);
    // A flat cloud deck seen in perspective; the small offset keeps the horizon from blowing up.
    vec2 p = dir.xz / (dir.y + 0.06) * 0.22 + uCloudOffset;
    float n = texture(uNoise, p * 0.31).r * 0.55 + texture(uNoise, p * 0.77 + vec2(0.37, 0.11)).r * 0.3 +
              texture(uNoise, p * 1.93 + vec2(0.71, 0.53)).r * 0.15;
    float cover = uSunParams.w;
    float edge = 1.0 - cover * 0.62;
    float density = smoothstep(edge - 0.04, edge + 0.16, n);
    float thick = smoothstep(edge, edge + 0.35, n);
    density *= smoothstep(0.0, 0.12, dir.y) * 0.95;
    float s1 = max(dot(dir, uSunDir), 0.0);
    float s2 = s1 * s1, s4 = s2 * s2, s8 = s4 * s4;
    vec3 colour = mix(uCloudColour, uCloudShade, thick * 0.85);
    // Thin edges near the sun light up.
    colour += uSunColour * (s8 * s2 * 0.7 + 0.1) * (1.0 - thick);
    colour = mix(colour, uFogColour, exp(-dir.y / 0.12) * 0.8);
    return vec4(colour, density);
}

// The sky in a direction as the sea mirrors it: clouds a little thinner than overhead.
vec3 reflectedSky(vec3 dir)
{
    vec4 clouds = skyClouds(dir);
    return mix(skyGradient(dir), clouds.rgb, clouds.a * 0.8);
}

// The upper half of the directions on a square picture, by the stereographic projection from straight
// down: straight up at the centre, the horizon on the inscribed circle.
vec2 skyMapPoint(vec3 dir)
{
    return dir.xz / (1.0 + dir.y) * 0.5 + 0.5;
}

vec3 skyMapDirection(vec2 point)
{
    vec2 q = point * 2.0 - 1.0;
    float q2 = dot(q, q);
    return vec3(2.0 * q.x, 1.0 - q2, 2.0 * q.y) / (1.0 + q2);
}
