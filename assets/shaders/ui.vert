#version 300 es
// UI quads, already placed in normalised device coordinates on the CPU.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
layout(location = 3) in vec4 aUvRect; // the quad's texture rectangle, min then max

out vec2 vUv;
out vec4 vColour;
flat out vec4 vUvRect;

void main()
{
    vUv = aUv;
    vColour = aColour;
    vUvRect = aUvRect;
    gl_Position = vec4(aPosition, 1.0);
}
