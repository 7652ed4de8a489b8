#version 300 es
precision highp float;

// One camera's picture graded: tint and lift, saturation, contrast, then a vignette.
uniform sampler2D uScene;
uniform vec3 uTint;
uniform vec3 uLift;
uniform vec2 uSaturationContrast;
uniform float uVignette;
uniform vec3 uVignetteColour;
uniform float uAspect;

in vec2 vUv;
out vec4 fragColour;

void main()
{
    vec3 c = texture(uScene, vUv).rgb * uTint + uLift;
    float grey = dot(c, vec3(0.299, 0.587, 0.114));
    c = mix(vec3(grey), c, uSaturationContrast.x);
    c = (c - 0.5) * uSaturationContrast.y + 0.5;
    vec2 p = (vUv - 0.5) * vec2(uAspect, 1.0) * 2.0;
    float edge = smoothstep(0.6, 1.6, length(p) / sqrt(uAspect * uAspect + 1.0) * 1.41);
    c = mix(c, uVignetteColour, edge * uVignette);
    fragColour = vec4(clamp(c, 0.0, 1.0), 1.0);
}
