#version 300 es
// Camera-facing particle quads, one instance each.
layout(location = 0) in vec2 aCorner; // -1 to 1
layout(location = 1) in vec4 aPositionSize;
layout(location = 2) in vec4 aColour;
layout(location = 3) in float aRotation; // radians

uniform mat4 uViewProj;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
uniform vec4 uUvRect;

out vec2 vLocal;  // the quad's own coordinates, turning with it
out vec2 vScreen; // the same point in camera right and up
out vec2 vUv;
out vec4 vColour;
out vec3 vWorldPos;

void main()
{
    float c = cos(aRotation), s = sin(aRotation);
    vec2 q = vec2(c * aCorner.x - s * aCorner.y, s * aCorner.x + c * aCorner.y);
    vec3 world = aPositionSize.xyz + (uCameraRight * q.x + uCameraUp * q.y) * (aPositionSize.w * 0.5);
    vLocal = aCorner;
    vScreen = q;
    vUv = mix(uUvRect.xw, uUvRect.zy, aCorner * 0.5 + 0.5);
    vColour = aColour;
    vWorldPos = world;
    gl_Position = uViewProj * vec4(world, 1.0);
}
