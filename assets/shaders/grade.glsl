// A camera's colour grade: tint and lift, saturation, contrast, then a vignette. It needs nothing but the
// pixel's own colour and place in the picture, so the resolve can apply it on the way to the target.
uniform vec3 uTint;
uniform vec3 uLift;
uniform vec2 uSaturationContrast;
uniform float uVignette;
uniform vec3 uVignetteColour;
uniform float uAspect;

// `uv` runs from 0 to 1 across the whole picture.
vec3 gradeColour(vec3 c, vec2 uv)
{
    c = c * uTint + uLift;
    float grey = dot(c, vec3(0.299, 0.587, 0.114));
    c = mix(vec3(grey), c, uSaturationContrast.x);
    c = (c - 0.5) * uSaturationContrast.y + 0.5;
    vec2 p = (uv - 0.5) * vec2(uAspect, 1.0) * 2.0;
    float edge = smoothstep(0.6, 1.6, length(p) / sqrt(uAspect * uAspect + 1.0) * 1.41);
    c = mix(c, uVignetteColour, edge * uVignette);
    return clamp(c, 0.0, 1.0);
}
