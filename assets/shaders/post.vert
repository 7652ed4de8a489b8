#version 300 es
// A triangle over the whole viewport.
uniform vec4 uUvRect; // the viewport's part of the picture

out vec2 vUv;

void main()
{
    vec2 corner = vec2(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0);
    vUv = mix(uUvRect.xy, uUvRect.zw, corner * 0.5 + 0.5);
    gl_Position = vec4(corner, 0.0, 1.0);
}
