#version 300 es
precision highp float;

#include "common.glsl"
#include "sky.glsl"

in vec3 vDirection;
out vec4 fragColour;

void main()
{
    vec3 dir = normalize(vDirection);
    vec3 colour = skyGradient(dir);
    float toSun = dot(dir, uSunDir);
    // The disc with a soft rim, strongest where the haze is thin.
    float disc = smoothstep(uSunParams.x - 0.00025, uSunParams.x + 0.00015, toSun);
    float clear = 1.0 - exp(-max(dir.y, 0.0) / 0.02);
    colour = mix(colour, vec3(1.0, 0.98, 0.92) * 0.35 + uSunColour * 0.8, disc * mix(0.55, 1.0, clear));
    vec4 clouds = skyClouds(dir);
    colour = mix(colour, clouds.rgb, clouds.a);
    if (dir.y < 0.0)
        colour = uFogColour;
    fragColour = vec4(colour, 1.0);
}
