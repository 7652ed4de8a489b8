#version 300 es
precision highp float;

// Modes: 0 a premultiplied RGBA picture (or flat colour without one), 1 glyph coverage in red,
// 2 a glyph distance field in red: 0.5 on the edge, (value - 0.5) * 2 * uSpread atlas pixels from it,
// positive inside. The text's fill, outline and shadow follow the glyph atlas's own recipe.
// The renderer builds one program for each mode (MODE), so a pixel pays for its own mode alone.
#ifndef MODE
#define MODE 0
#endif
const int uMode = MODE;
uniform int uHasTexture;
uniform sampler2D uTexture;
uniform float uSpread;
uniform vec4 uOutlineColour;
uniform float uOutlineWidth;  // atlas pixels
uniform vec4 uShadowColour;
uniform vec2 uShadowOffset;   // atlas pixels along u and v
uniform float uShadowSoftness; // atlas pixels

in vec2 vUv;
in vec4 vColour;
flat in vec4 vUvRect;
out vec4 fragColour; // premultiplied

vec4 premultiply(vec4 c) { return vec4(c.rgb * c.a, c.a); }

float fieldDistance(vec2 uv) { return (texture(uTexture, uv).r - 0.5) * 2.0 * uSpread; }

void main()
{
    if (uMode == 0)
    {
        vec4 picture = uHasTexture == 1 ? texture(uTexture, vUv) : vec4(1.0);
        fragColour = vec4(picture.rgb * vColour.rgb, picture.a) * vColour.a;
    }
    else if (uMode == 1)
    {
        fragColour = premultiply(vColour) * texture(uTexture, vUv).r;
    }
    else
    {
        vec2 texels = vec2(textureSize(uTexture, 0));
        // Atlas pixels per screen pixel: edges stay one screen pixel soft at every size.
        vec2 footprint = fwidth(vUv) * texels;
        float pixel = max(0.5 * (footprint.x + footprint.y), 1e-3);
        float inside = fieldDistance(vUv);
        float fill = clamp(inside / pixel + 0.5, 0.0, 1.0);
        float outline = uOutlineWidth > 0.0 ? clamp((inside + uOutlineWidth) / pixel + 0.5, 0.0, 1.0) : 0.0;
        // The shadow's lookup stays inside the glyph's own cell, never reading a neighbour.
        vec2 shadowUv = clamp(vUv - uShadowOffset / texels, vUvRect.xy, vUvRect.zw);
        float softness = max(uShadowSoftness, 0.5 * pixel);
        float shadow = smoothstep(-softness, softness, fieldDistance(shadowUv) + uOutlineWidth);
        // Fill over outline over shadow.
        vec4 colour = vec4(vColour.rgb, 1.0) * fill;
        colour += (1.0 - colour.a) * premultiply(uOutlineColour) * outline;
        colour += (1.0 - colour.a) * premultiply(uShadowColour) * shadow;
        fragColour = colour * vColour.a;
    }
}
