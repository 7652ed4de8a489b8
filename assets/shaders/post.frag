#version 300 es
precision highp float;

// One camera's part of a resolved picture, graded.
#include "grade.glsl"

uniform sampler2D uScene;

in vec2 vUv;
out vec4 fragColour;

void main()
{
    fragColour = vec4(gradeColour(texture(uScene, vUv).rgb, vUv), 1.0);
}
