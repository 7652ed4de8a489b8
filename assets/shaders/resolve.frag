#version 310 es
precision highp float;

// The multisampled picture averaged into one colour a pixel. Done here rather than by a framebuffer
// blit: a software driver builds its blit program anew in every run, which cost the first frame a
// tenth of a second, while this one comes from the shader cache like the others. There is a program
// for each sample count, so the loop has a fixed length and unrolls. With GRADE the last camera's
// colour grade is applied on the way.
#include "grade.glsl"

uniform highp sampler2DMS uScene;
uniform vec2 uPictureSize;

out vec4 fragColour;

void main()
{
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    vec4 sum = vec4(0.0);
    for (int i = 0; i < SAMPLES; ++i)
        sum += texelFetch(uScene, pixel, i);
    vec4 colour = sum / float(SAMPLES);
#if GRADE
    colour = vec4(gradeColour(colour.rgb, gl_FragCoord.xy / uPictureSize), 1.0);
#endif
    fragColour = colour;
}
