#version 300 es
// Fragment shader for text: glyphs from the glyph atlas's signed distance fields, drawn as a fill with
// a dark outline around it and a soft drop shadow under both.
//
// The atlas is one R8 texture with linear filtering and no mipmaps. A texel of 0.5 lies on the glyph's
// outline; (texel - 0.5) * 2 * uSpread is the distance from it in atlas pixels, positive inside. All
// widths here are in atlas pixels, so they scale with the font size like the glyphs do.
//
// Per vertex: the quad's uv, its colour, and (flat) the quad's uv rectangle, which keeps the shadow's
// offset lookup inside the glyph's own cell. The output is straight alpha: blend with
// SRC_ALPHA, ONE_MINUS_SRC_ALPHA. Outline width + shadow offset + shadow softness must stay within
// uSpread, or the outline and shadow get cut at the quad's edge.
//
// The game's look, with the atlas's default spread of 12: white fill, uOutlineWidth 5,
// uOutlineColour (0.05, 0.07, 0.16, 1), uShadowOffset (2, -3), uShadowSoftness 3,
// uShadowColour (0, 0, 0.05, 0.55).

precision highp float;

uniform sampler2D uGlyphs;
uniform float uSpread;          // GlyphAtlas::Spread()
uniform float uOutlineWidth;    // 0 for no outline
uniform vec4 uOutlineColour;
uniform vec2 uShadowOffset;     // y up, like layout
uniform float uShadowSoftness;
uniform vec4 uShadowColour;     // alpha 0 for no shadow

in vec2 vUv;
in vec4 vColour;
flat in vec4 vUvRect;           // uvMin.xy, uvMax.xy

out vec4 fragColour;

float FieldDistance(vec2 uv)
{
    return (texture(uGlyphs, uv).r - 0.5) * 2.0 * uSpread;
}

void main()
{
    vec2 texels = vec2(textureSize(uGlyphs, 0));
    // Atlas pixels per screen pixel: edges stay one screen pixel soft at every size.
    vec2 footprint = fwidth(vUv) * texels;
    float pixel = max(0.5 * (footprint.x + footprint.y), 1e-3);

    float inside = FieldDistance(vUv);
    float fill = clamp(inside / pixel + 0.5, 0.0, 1.0);
    float outline = clamp((inside + uOutlineWidth) / pixel + 0.5, 0.0, 1.0);

    vec2 shadowUv = clamp(vUv - uShadowOffset / texels, vUvRect.xy, vUvRect.zw);
    float shadowSoftness = max(uShadowSoftness, 0.5 * pixel);
    float shadow = smoothstep(-shadowSoftness, shadowSoftness, FieldDistance(shadowUv) + uOutlineWidth);

    // Fill over outline over shadow, premultiplied until the end.
    vec4 colour = vec4(vColour.rgb, 1.0) * fill;
    colour += (1.0 - colour.a) * vec4(uOutlineColour.rgb * uOutlineColour.a, uOutlineColour.a) * outline;
    colour += (1.0 - colour.a) * vec4(uShadowColour.rgb * uShadowColour.a, uShadowColour.a) * shadow;
    colour *= vColour.a;
    fragColour = colour.a > 0.0 ? vec4(colour.rgb / colour.a, colour.a) : vec4(0.0);
}
