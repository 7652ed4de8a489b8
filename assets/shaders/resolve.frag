#version 310 es
precision highp float;

// The multisampled picture averaged into one colour a pixel. Done here rather than by a framebuffer
// blit: a software driver builds its blit program anew in every run, which cost the first frame a
// tenth of a second, while this one comes from the shader cache like the others. There is a program
// for each sample count, so the loop has a fixed length and unrolls.
// With UNDER the picture goes over a one-sample one, the sky: its alpha is then how much of the sky each
// sample lets through. With GRADE the last camera's colour grade is applied on the way.
#include "grade.glsl"

uniform highp sampler2DMS uScene;
uniform highp sampler2D uUnder;
uniform vec2 uPictureSize;

out vec4 fragColour;

void main()
{
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    vec4 sum = vec4(0.0);
    for (int i = 0; i < SAMPLES; ++i)
        sum += texelFetch(uScene, pixel, i);
    vec4 colour = sum / float(SAMPLES);
#if UNDER
    colour = vec4(colour.rgb + texelFetch(uUnder, pixel, 0).rgb * colour.a, 1.0);
#endif
#if GRADE
    colour = vec4(gradeColour(colour.rgb, gl_FragCoord.xy / uPictureSize), 1.0);
#endif
    fragColour = colour;
}
