#version 300 es
precision highp float;

#include "common.glsl"
#include "sky.glsl"

uniform vec4 uWaves[6];     // direction x and z, wave number, amplitude
uniform float uWavePhase[6]; // angular speed times time, kept small on the CPU
uniform vec3 uDeepColour;
uniform vec3 uScatterColour;
uniform vec3 uSeaLook; // glitter, reflection, fade-out distance at the plane's edge
uniform sampler2D uSkyMap; // reflectedSky of the frame, by skyMapPoint

in vec3 vWorldPos;
out vec4 fragColour;

void main()
{
    vec3 toCamera = uCameraPos - vWorldPos;
    float distance = length(toCamera);
    vec3 v = toCamera / distance;

    // Waves smaller than a few pixels are faded out before they can shimmer; the slope they carried
    // widens the sun's glitter instead, so the far sea keeps its sparkle path without noise.
    vec2 footprint = fwidth(vWorldPos.xz);
    float pixel = max(footprint.x, footprint.y);
    // Six regular waves alone would cross in a visible lattice: a slow warp of the surface bends their
    // crests apart, and gusts make patches of rougher and calmer water.
    vec2 drift = vec2(uTime * 0.7, uTime * 0.3);
    vec2 warp = texture(uNoise, (vWorldPos.xz + drift) * (1.0 / 190.0)).rg - 0.5;
    vec2 gust = texture(uNoise, (vWorldPos.xz - drift) * (1.0 / 520.0) + 0.5).rg;
    vec2 p = vWorldPos.xz + warp * 22.0;
    vec2 slope = vec2(0.0);
    float lost = 0.0;
    float height = 0.0;
    for (int i = 0; i < 6; ++i)
    {
        vec4 w = uWaves[i];
        float k = w.z;
        float phase = k * dot(w.xy, p) - uWavePhase[i];
        float fade = 1.0 - smoothstep(0.06, 0.3, pixel * k * 0.159);
        float steep = w.w * k * (i < 3 ? 0.55 + gust.x * 0.9 : 0.45 + gust.y * 1.1);
        slope += steep * cos(phase) * w.xy * fade;
        height += w.w * sin(phase) * fade;
        lost += steep * steep * (1.0 - fade * fade) * 0.5;
    }
    vec3 n = normalize(vec3(-slope.x, 1.0, -slope.y));

    float facing = max(dot(n, v), 0.0);
    float f1 = 1.0 - facing, f2 = f1 * f1;
    float fresnel = 0.02 + 0.98 * f2 * f2 * f1;
    vec3 r = reflect(-v, n);
    r.y = abs(r.y);
    vec3 sky = textureLod(uSkyMap, skyMapPoint(r), 0.0).rgb;

    // The water's own colour: deep blue-green, lighter where sunlight passes through raised crests.
    float sunUp = clamp(uLightDir.y, 0.0, 1.0);
    vec3 water = uDeepColour * (0.35 + 0.65 * sunUp + 0.3 * dot(uAmbientSky, vec3(0.33)));
    float crest = clamp(height * 1.2 + 0.35, 0.0, 1.0);
    float t1 = max(dot(-v, uLightDir) * 0.5 + 0.5, 0.0);
    float through = t1 * t1 * t1;
    water += uScatterColour * crest * (0.15 + 0.5 * through) * (1.0 - v.y * 0.6);

    vec3 colour = mix(water, sky, clamp(fresnel * uSeaLook.y, 0.0, 1.0));

    // Sun glitter: a sharp highlight that broadens as fine waves are filtered away.
    vec3 h = normalize(v + uLightDir);
    float roughness = 0.0025 + lost;
    float nh = max(dot(n, h), 0.0);
    float nh2 = nh * nh;
    float spec = exp((nh2 - 1.0) / (nh2 * roughness)) / (3.14159 * roughness * nh2 * nh2 + 1e-4);
    spec *= fresnel * 0.25 + 0.05;
    colour += uSunColour * min(spec, 40.0) * uSeaLook.x * smoothstep(-0.02, 0.1, uLightDir.y);

    float fog = fogFactor(distance);
    fog = max(fog, smoothstep(uSeaLook.z * 0.55, uSeaLook.z, distance));
    colour = mix(colour, uFogColour, fog);
    fragColour = vec4(colour, 1.0);
}
