// Goes before every shader. The block mirrors ViewUniforms in src/engine/render/gl/ViewUniforms.cpp.

precision highp float;
precision highp sampler2DShadow;

const int lampCount = 2;

struct Lamp {
    vec4 place;  // w: 1 / range squared
    vec4 beam;   // the cone's strength is dot(beam.xyz, direction) + beam.w
    vec4 color;
};

layout(std140) uniform View {
    mat4 worldToClip;
    mat4 worldToShadow;
    vec4 eye;           // w: the width of a shadow texel in metres
    vec4 toSun;         // w: how strongly gloss mirrors the sky
    vec4 sunColor;      // w: night
    vec4 ambientAbove;
    vec4 ambientBelow;
    vec4 zenith;
    vec4 horizon;
    vec4 fog;           // the amount is depth * x + y
    Lamp lamps[lampCount];
};

// How much of a lamp's light a surface takes, by the way it faces the light's direction.
float LampFacing(vec3 normal, vec3 direction) {
    return clamp(0.75 - 2.0 * dot(normal, direction), 0.0, 1.0);
}

// The sky's plain colour, by the sine of the angle above the horizon.
vec3 SkyGradient(float elevation) {
    float height = clamp(elevation * 1.9 - 0.03, 0.0, 1.0);
    return mix(horizon.rgb, zenith.rgb, height * (2.0 - height));
}
