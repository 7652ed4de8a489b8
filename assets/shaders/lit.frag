#version 300 es
precision highp float;

#include "common.glsl"

uniform vec4 uColour;
uniform vec3 uEmission;
// A program built with SMOOTH_PAINT serves only lit, smooth-shaded surfaces without a texture, the most
// common draw: every pixel of a shader runs both sides of each of these branches.
uniform int uKind; // 0 lit, 1 unlit, 2 water-tinted, 3 a soft round puff across the texture coordinates
uniform int uFlat;
uniform int uUseFog;
uniform int uHasTexture;
uniform sampler2D uTexture;
uniform vec3 uSeaColour;
uniform float uSeaLevel;
// The light that the waves focus on what lies under them; no program sets these outside the
// underwater stage, so the strength is 0 everywhere else.
uniform float _CausticsWave1_Multiply;
uniform float _CausticsScale_1;
uniform float _CausticsScale_2;
uniform float _CausticsSpeed_1;
uniform float _CausticsSpeed_2;
uniform float _GlobalScale;
uniform float _GlobalSpeed;

in vec3 vWorldPos;
in vec3 vNormal;
in vec4 vColour;
in vec2 vUv;

out vec4 fragColour;

// Bright wandering threads: two layers of warped ridges that sharpen where they cross.
float causticLayer(vec2 p, float t)
{
    vec2 q = p + vec2(sin(p.y * 1.7 + t), cos(p.x * 1.3 - t * 0.8)) * 0.55;
    q += vec2(sin(q.y * 2.3 - t * 1.1), cos(q.x * 2.1 + t * 0.9)) * 0.3;
    float open = 1.0 - abs(sin(q.x) * sin(q.y));
    open *= open;
    open *= open;
    return open * open;
}

float caustics(vec3 world)
{
    float scale = max(_GlobalScale, 0.001);
    float t = uTime * _GlobalSpeed;
    vec2 p = world.xz * scale;
    return causticLayer(p * _CausticsScale_1 * 6.2832, t * _CausticsSpeed_1 * 6.2832) * 0.6 +
           causticLayer(p * _CausticsScale_2 * 6.2832 + 3.7, -t * _CausticsSpeed_2 * 6.2832) * 0.4;
}

void main()
{
    vec4 base = vColour * uColour;
#ifndef SMOOTH_PAINT
    if (uHasTexture == 1)
        base *= texture(uTexture, vUv);
#endif
    vec3 toCamera = uCameraPos - vWorldPos;
    float distance = length(toCamera);
    vec3 colour;
#ifndef SMOOTH_PAINT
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
#endif
    {
#ifdef SMOOTH_PAINT
        vec3 n = normalize(vNormal);
        if (dot(n, toCamera) < 0.0 && !gl_FrontFacing)
            n = -n;
#else
        vec3 n;
        if (uFlat == 1)
            n = normalize(cross(dFdx(vWorldPos), dFdy(vWorldPos)));
        else
            n = normalize(vNormal);
        if (dot(n, toCamera) < 0.0 && (uFlat == 1 || !gl_FrontFacing))
            n = -n;
#endif
        vec3 albedo = toLinear(base.rgb);
        float sun = max(dot(n, uLightDir), 0.0);
        vec3 ambient = toLinear(mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5));
        vec3 v = toCamera / max(distance, 1e-4);
        // A soft sheen towards the sun keeps painted steel from looking like chalk.
        vec3 h = normalize(v + uLightDir);
        float h1 = max(dot(n, h), 0.0), h2 = h1 * h1, h4 = h2 * h2, h8 = h4 * h4;
        float sheen = h8 * h8 * h8 * 0.12 * step(0.0, dot(n, uLightDir));
        vec3 light = toLinear(uLightColour);
        vec3 linear = albedo * (light * sun + ambient) + light * sheen + toLinear(uEmission);
#ifdef CAUSTICS
        // Only the program built with CAUSTICS has them: every pixel of a shader runs this code when any does.
        if (_CausticsWave1_Multiply > 0.0 && vWorldPos.y < 0.0)
        {
            float facing = clamp(n.y * 0.8 + 0.3, 0.0, 1.0);
            float reach = clamp(-vWorldPos.y * 0.5, 0.0, 1.0) * exp(-distance * 0.004);
            linear += albedo * light * caustics(vWorldPos) * _CausticsWave1_Multiply * facing * reach * 1.6;
        }
#endif
        colour = toDisplay(linear);
#ifndef SMOOTH_PAINT
        if (uKind == 2)
        {
            // Under the surface the hull fades into the water's colour within a few units.
            float depth = uSeaLevel - vWorldPos.y;
            colour = mix(colour, uSeaColour, clamp(depth * 0.45, 0.0, 0.92));
        }
#endif
    }
    if (uUseFog == 1)
        colour = mix(colour, uFogColour, fogFactor(distance));
    fragColour = vec4(colour * base.a, base.a);
}
