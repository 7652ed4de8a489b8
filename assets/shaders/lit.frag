#version 300 es
precision highp float;

#include "common.glsl"

uniform vec4 uColour;
uniform vec3 uEmission;
uniform int uKind; // 0 lit, 1 unlit, 2 water-tinted, 3 a soft round puff across the texture coordinates
uniform int uFlat;
uniform int uUseFog;
uniform int uHasTexture;
uniform sampler2D uTexture;
uniform vec3 uSeaColour;
uniform float uSeaLevel;

in vec3 vWorldPos;
in vec3 vNormal;
in vec4 vColour;
in vec2 vUv;

out vec4 fragColour;

void main()
{
    vec4 base = vColour * uColour;
    if (uHasTexture == 1)
        base *= texture(uTexture, vUv);
    vec3 toCamera = uCameraPos - vWorldPos;
    float distance = length(toCamera);
    vec3 colour;
    if (uKind == 3)
    {
        vec2 p = vUv * 2.0 - 1.0;
        float fall = max(1.0 - dot(p, p), 0.0);
        base.a *= fall * fall;
    }
    if (uKind == 1 || uKind == 3)
    {
        colour = base.rgb + uEmission;
    }
    else
    {
        vec3 n;
        if (uFlat == 1)
            n = normalize(cross(dFdx(vWorldPos), dFdy(vWorldPos)));
        else
            n = normalize(vNormal);
        if (dot(n, toCamera) < 0.0 && (uFlat == 1 || !gl_FrontFacing))
            n = -n;
        vec3 albedo = toLinear(base.rgb);
        float sun = max(dot(n, uLightDir), 0.0);
        vec3 ambient = toLinear(mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5));
        vec3 v = toCamera / max(distance, 1e-4);
        // A soft sheen towards the sun keeps painted steel from looking like chalk.
        vec3 h = normalize(v + uLightDir);
        float sheen = pow(max(dot(n, h), 0.0), 24.0) * 0.12 * step(0.0, dot(n, uLightDir));
        vec3 light = toLinear(uLightColour);
        vec3 linear = albedo * (light * sun + ambient) + light * sheen + toLinear(uEmission);
        colour = toDisplay(linear);
        if (uKind == 2)
        {
            // Under the surface the hull fades into the water's colour within a few units.
            float depth = uSeaLevel - vWorldPos.y;
            colour = mix(colour, uSeaColour, clamp(depth * 0.45, 0.0, 0.92));
        }
    }
    if (uUseFog == 1)
        colour = mix(colour, uFogColour, fogFactor(distance));
    fragColour = vec4(colour * base.a, base.a);
}
