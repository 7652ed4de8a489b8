#version 300 es
// The sea's surface: a large plane under the camera, or any mesh with the sea material.
layout(location = 0) in vec3 aPosition;

uniform mat4 uViewProj;
uniform mat4 uWorld;

out vec3 vWorldPos;

void main()
{
    vec4 world = uWorld * vec4(aPosition, 1.0);
    vWorldPos = world.xyz;
    gl_Position = uViewProj * world;
}
