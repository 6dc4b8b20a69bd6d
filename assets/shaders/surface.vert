// Lights each vertex. Only shadows, lamps, textures and fog are left for each pixel.

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec3 traits;  // tint, night glow and gloss, as bytes

uniform mat4 placement;
uniform mat3 normalPlacement;
uniform vec4 tints[4];
uniform vec2 textureOffset;
uniform vec3 style;  // 1 or 0 each: double-sided, opaque, additive

out vec4 shade;
#ifdef HAZY
out float aboveEye;
#endif
#ifdef SHADOWED
out vec3 sunlight;
out vec3 shadowPlace;
#endif
#ifdef TEXTURED
out vec2 texturePlace;
#endif
#ifdef LAMPLIT
out vec3 worldPlace;
out vec3 lampAlbedo;
#ifdef TWO_LAMPS
out vec3 worldNormal;
#endif
#endif

const vec3 lamplight = vec3(1.0, 0.87, 0.56);

void main() {
    vec3 world = (placement * vec4(position, 1.0)).xyz;
    gl_Position = worldToClip * vec4(world, 1.0);

    int tint = int(traits.x);
    vec4 albedo = color * (tint == 0 ? tints[0] : tint == 1 ? tints[1] : tint == 2 ? tints[2] : tints[3]);
    float glow = traits.y / 255.0;
    albedo.a *= mix(1.0, sunColor.w, glow * style.z);
    // Windows come on early in the dusk, since half-lit ones only look grey.
    glow *= smoothstep(0.05, 0.5, sunColor.w) * (1.0 - style.z);
    vec3 base = albedo.rgb;
    vec3 sun = vec3(0.0);

#ifdef LIT
    vec3 toEye = normalize(eye.xyz - world);
    vec3 facing = normalize(normalPlacement * normal);
    if (style.x * dot(facing, toEye) < 0.0) facing = -facing;

    // Walls in the shade still differ a little by the way they face, which keeps corners readable.
    float towardsSun = dot(facing, toSun.xyz);
    float sideLight = 1.04 + 0.06 * abs(facing.z) + 0.06 * min(towardsSun, 0.0);
    base *= mix(ambientBelow.rgb, ambientAbove.rgb, facing.y * 0.5 + 0.5) * sideLight;
    float sunShare = clamp(towardsSun * 1.15, 0.0, 1.0);
    sun = albedo.rgb * sunColor.rgb * sunShare;

    float gloss = traits.z / 255.0;
    vec3 mirrored = reflect(-toEye, facing);
    float grazing = 1.0 - clamp(dot(facing, toEye), 0.0, 1.0);
    float mirror = gloss * toSun.w * (0.14 + 0.42 * grazing * grazing * grazing);
    vec3 surroundings = SkyGradient(mirrored.y) * clamp(1.0 + mirrored.y * 2.5, 0.35, 1.0);
    base = mix(base, surroundings, mirror);
    float glint = clamp(dot(mirrored, toSun.xyz) * 5.0 - 4.0, 0.0, 1.0);
    sun = sun * (1.0 - mirror) + sunColor.rgb * (gloss * glint * glint * sunShare * 0.7);
    albedo.a += (1.0 - albedo.a) * mirror * 0.5;
#endif

    shade = vec4(mix(base, lamplight, glow), max(albedo.a, style.y));
    sun *= 1.0 - glow;
#ifdef HAZY
    aboveEye = world.y - eye.y;
#endif
#ifdef SHADOWED
    sunlight = sun;
    // Looked up a little off the surface, which would otherwise shade itself in stripes.
    shadowPlace = (worldToShadow * vec4(world + facing * eye.w * 1.5, 1.0)).xyz;
#else
    shade.rgb += sun;
#endif
#ifdef TEXTURED
    texturePlace = uv + textureOffset;
#endif
#ifdef LAMPLIT
    worldPlace = world;
    // Dark asphalt takes more than its share, so that head lights show on the road.
    lampAlbedo = (albedo.rgb * 0.6 + 0.22) * (1.0 - glow);
#ifdef TWO_LAMPS
    worldNormal = facing;
#else
    // The way that a surface faces a single lamp changes slowly across a triangle, so the corners tell it well enough.
    lampAlbedo *= LampFacing(facing, normalize(world - lamps[0].place.xyz));
#endif
#endif
}
