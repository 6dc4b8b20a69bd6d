// Writes colour with alpha multiplied in; additive surfaces cover nothing.

in vec4 shade;
#ifdef HAZY
in float aboveEye;
#endif
#ifdef SHADOWED
in vec3 sunlight;
in vec3 shadowPlace;
uniform sampler2DShadow shadowMap;
#endif
#ifdef TEXTURED
in vec2 texturePlace;
uniform sampler2D picture;
#endif
#ifdef LAMPLIT
in vec3 worldPlace;
in vec3 lampAlbedo;
#ifdef TWO_LAMPS
in vec3 worldNormal;
#endif

vec3 LightOf(Lamp lamp) {
    vec3 away = worldPlace - lamp.place.xyz;
    float distanceSquared = dot(away, away) + 0.01;
    vec3 direction = away * inversesqrt(distanceSquared);
    float reach = max(1.0 - distanceSquared * lamp.place.w, 0.0);
    float cone = clamp(dot(lamp.beam.xyz, direction) + lamp.beam.w, 0.0, 1.0);
    float strength = reach * reach * cone * cone;
#ifdef TWO_LAMPS
    strength *= LampFacing(worldNormal, direction);
#endif
    return lamp.color.rgb * strength;
}
#endif
#ifdef BLENDED
uniform vec3 style;
#endif

out vec4 pixel;

void main() {
    vec3 color = shade.rgb;
#ifdef SHADOWED
    vec2 fromCenter = shadowPlace.xy - 0.5;
    float beyondMap = clamp(dot(fromCenter, fromCenter) * 14.0 - 2.5, 0.0, 1.0);
    color += sunlight * max(texture(shadowMap, shadowPlace), beyondMap);
#endif
    float alpha = shade.a;
#ifdef LAMPLIT
    vec3 fromLamps = LightOf(lamps[0]);
#ifdef TWO_LAMPS
    fromLamps += LightOf(lamps[1]);
#endif
    color += lampAlbedo * min(fromLamps, 1.1);
#endif
#ifdef TEXTURED
    vec4 texel = texture(picture, texturePlace);
    color *= texel.rgb / max(texel.a, 0.004);
    alpha *= texel.a;
#ifndef BLENDED
    if (alpha < 0.5) discard;
#endif
#endif

#ifdef BLENDED
    float covers = 1.0 - style.z;
#else
    float covers = 1.0;
    alpha = 1.0;
#endif
#ifdef HAZY
    // Far things fade into the very colour of the sky behind them.
    float haze = clamp(fog.x / gl_FragCoord.w + fog.y, 0.0, 1.0);
    color = mix(color, SkyGradient(aboveEye * gl_FragCoord.w * 0.85) * covers, haze);
#endif
    pixel = vec4(color, covers) * alpha;
}
