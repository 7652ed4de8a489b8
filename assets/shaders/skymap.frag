#version 310 es
precision highp float;

// The sky as the sea mirrors it, for every direction of the upper half, into a small picture made once
// a frame: the sea reads it once a pixel instead of working out the sky's gradient and clouds again.
#include "common.glsl"
#include "sky.glsl"

uniform vec2 uMapSize;

out vec4 fragColour;

void main()
{
    fragColour = vec4(reflectedSky(skyMapDirection(gl_FragCoord.xy / uMapSize)), 1.0);
}
