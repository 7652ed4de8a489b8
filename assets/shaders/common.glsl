// Shared by every world shader: the camera, the light, the fog and the colour space helpers.
uniform vec3 uCameraPos;
uniform vec3 uLightDir;    // towards the sun
uniform vec3 uLightColour; // colour times intensity, display space
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uFogColour;
uniform vec3 uFogRange; // start, end, 1 when on
uniform float uTime;

// Lighting adds up in linear light; a square is close enough to the display curve and much cheaper.
vec3 toLinear(vec3 c) { return c * c; }
vec3 toDisplay(vec3 c) { return sqrt(max(c, vec3(0.0))); }

float fogFactor(float distance)
{
    if (uFogRange.z < 0.5)
        return 0.0;
    return clamp((distance - uFogRange.x) / max(uFogRange.y - uFogRange.x, 1e-3), 0.0, 1.0);
}
