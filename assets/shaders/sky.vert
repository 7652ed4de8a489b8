#version 300 es
// A triangle over the whole viewport at the far plane, or a mesh with the sky material.
layout(location = 0) in vec3 aPosition;

uniform mat4 uViewProj;
uniform mat4 uWorld;
uniform int uFullScreen;
uniform mat4 uInverseViewProj;
uniform vec3 uCameraPos;

out vec3 vDirection;

void main()
{
    if (uFullScreen == 1)
    {
        vec2 corner = vec2(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0);
        gl_Position = vec4(corner, 1.0, 1.0);
        vec4 far = uInverseViewProj * vec4(corner, 1.0, 1.0);
        vec4 near = uInverseViewProj * vec4(corner, -1.0, 1.0);
        vDirection = far.xyz / far.w - near.xyz / near.w;
    }
    else
    {
        vec4 world = uWorld * vec4(aPosition, 1.0);
        vDirection = world.xyz - uCameraPos;
        gl_Position = uViewProj * world;
    }
}
