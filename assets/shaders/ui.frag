#version 300 es
precision highp float;

// Modes: 0 a premultiplied RGBA picture (or flat colour without one), 1 glyph coverage in red,
// 2 a glyph distance field in red with 0.5 on the edge and larger values inside.
uniform int uMode;
uniform int uHasTexture;
uniform sampler2D uTexture;
uniform vec4 uOutlineColour;
uniform float uOutlineWidth;
uniform vec4 uShadowColour;
uniform vec2 uShadowOffset; // texture coordinates
uniform float uShadowSoftness;

in vec2 vUv;
in vec4 vColour;
out vec4 fragColour;

vec4 premultiply(vec4 c) { return vec4(c.rgb * c.a, c.a); }
vec4 over(vec4 top, vec4 below) { return top + below * (1.0 - top.a); }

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
        float d = texture(uTexture, vUv).r;
        // The smoothing width follows the screen, so text stays crisp at every size.
        float w = max(fwidth(d) * 0.7, 1e-3);
        float fill = smoothstep(0.5 - w, 0.5 + w, d);
        float outlineEdge = 0.5 - uOutlineWidth;
        float outline = uOutlineWidth > 0.0 ? smoothstep(outlineEdge - w, outlineEdge + w, d) : 0.0;
        float s = texture(uTexture, vUv - uShadowOffset).r;
        float shadow = smoothstep(outlineEdge - uShadowSoftness - w, outlineEdge + uShadowSoftness + w, s);
        vec4 result = premultiply(uShadowColour) * shadow;
        result = over(premultiply(uOutlineColour) * outline, result);
        result = over(premultiply(vec4(vColour.rgb, 1.0)) * fill, result);
        fragColour = result * vColour.a;
    }
}
