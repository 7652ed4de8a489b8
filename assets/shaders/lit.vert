#version 300 es
// Meshes in the world: lit, unlit and water-tinted surfaces share this.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColour;
layout(location = 3) in vec2 aUv;

uniform mat4 uViewProj;
uniform mat4 uWorld;
uniform mat3 uNormalMatrix;

out vec3 vWorldPos;
out vec3 vNormal;
out vec4 vColour;
out vec2 vUv;

void main()
{
    vec4 world = uWorld * vec4(aPosition, 1.0);
    vWorldPos = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vColour = aColour;
    vUv = aUv;
    gl_Position = uViewProj * world;
}
