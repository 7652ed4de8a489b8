#version 300 es
precision highp float;

#include "common.glsl"

// 0 soft round, 1 smoke, 2 fire, 3 textured: the renderer builds one program for each (SHAPE).
#ifndef SHAPE
#define SHAPE 0
#endif
const int uShape = SHAPE;
uniform sampler2D uNoise;
uniform sampler2D uTexture;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
uniform vec3 uCameraForward;

in vec2 vLocal;
in vec2 vScreen;
in vec2 vUv;
in vec4 vColour;
in vec3 vWorldPos;

out vec4 fragColour; // premultiplied; fire keeps its alpha low so it mostly adds light

void main()
{
    float r = length(vLocal);
    if (r > 1.0 && uShape != 3)
        discard;
    float fog = fogFactor(length(uCameraPos - vWorldPos));
    vec4 result;
    if (uShape == 0)
    {
        float a = (1.0 - r * r);
        a = a * a * vColour.a;
        vec3 colour = mix(vColour.rgb, uFogColour, fog);
        result = vec4(colour * a, a);
    }
    else if (uShape == 1)
    {
        // A puff: a ragged sphere lit from the sun's side.
        float n = texture(uNoise, vLocal * 0.23 + vec2(0.5)).r * 0.65 + texture(uNoise, vLocal * 0.51 + vec2(0.2)).r * 0.35;
        float edge = r + (n - 0.5) * 0.9;
        float a = smoothstep(1.0, 0.35, edge) * vColour.a;
        float bulge = sqrt(max(1.0 - r * r, 0.0));
        vec3 normal = normalize(uCameraRight * vScreen.x + uCameraUp * vScreen.y - uCameraForward * bulge);
        float sun = max(dot(normal, uLightDir), 0.0);
        vec3 light = uAmbientSky * 0.75 + uAmbientGround * 0.15 + uLightColour * sun * 0.55;
        vec3 colour = vColour.rgb * light * (0.8 + 0.4 * n);
        colour = mix(colour, uFogColour, fog);
        result = vec4(colour * a, a);
    }
    else if (uShape == 2)
    {
        vec2 nn = texture(uNoise, vLocal * 0.3 + vec2(0.5)).rg;
        float heat = clamp(1.2 - r * 1.1 - (nn.x - 0.5) * 0.8, 0.0, 1.0);
        vec3 colour = mix(vec3(1.0, 0.32, 0.04), vec3(1.0, 0.92, 0.6), smoothstep(0.35, 1.0, heat)) * vColour.rgb * 1.3;
        float a = smoothstep(0.0, 0.5, heat) * vColour.a * (1.0 - fog);
        // Mostly added light, with a little cover so flames read against a bright sky too.
        result = vec4(colour * a, a * 0.35);
    }
    else
    {
        vec4 t = texture(uTexture, vUv);
        vec3 colour = mix(t.rgb * vColour.rgb, uFogColour * t.a, fog);
        result = vec4(colour, t.a) * vColour.a;
    }
    fragColour = result;
}
