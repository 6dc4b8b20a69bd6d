// Writes colour with alpha multiplied in; additive surfaces cover nothing.

in vec4 shade;
in vec4 sunlight;
#ifdef SHADOWED
in vec3 shadowPlace;
uniform sampler2DShadow shadowMap;
#endif
#ifdef TEXTURED
in vec2 texturePlace;
uniform sampler2D picture;
#endif
#ifdef LAMPLIT
in vec3 worldPlace;
in vec3 worldNormal;
in vec3 lampAlbedo;

vec3 LightOf(Lamp lamp) {
    vec3 away = worldPlace - lamp.place.xyz;
    float distanceSquared = dot(away, away) + 0.01;
    vec3 direction = away * inversesqrt(distanceSquared);
    float reach = max(1.0 - distanceSquared * lamp.place.w, 0.0);
    float cone = clamp(dot(lamp.beam.xyz, direction) + lamp.beam.w, 0.0, 1.0);
    float facing = clamp(0.75 - 2.0 * dot(worldNormal, direction), 0.0, 1.0);
    return lamp.color.rgb * (reach * reach * cone * cone * facing);
}
#endif
#ifdef BLENDED
uniform vec3 style;
#endif

out vec4 pixel;

void main() {
    float sunShare = 1.0;
#ifdef SHADOWED
    vec2 fromCenter = shadowPlace.xy - 0.5;
    float beyondMap = clamp(dot(fromCenter, fromCenter) * 14.0 - 2.5, 0.0, 1.0);
    sunShare = max(texture(shadowMap, shadowPlace), beyondMap);
#endif
    vec3 color = shade.rgb + sunlight.rgb * sunShare;
    float alpha = shade.a;
#ifdef LAMPLIT
    color += lampAlbedo * min(LightOf(lamps[0]) + LightOf(lamps[1]), 1.1);
#endif
#ifdef TEXTURED
    vec4 texel = texture(picture, texturePlace);
    color *= texel.rgb / max(texel.a, 0.004);
    alpha *= texel.a;
#ifndef BLENDED
    if (alpha < 0.5) discard;
#endif
#endif

    // Far things fade into the very colour of the sky behind them.
    float haze = clamp(fog.x / gl_FragCoord.w + fog.y, 0.0, 1.0);
    vec3 hazeColor = SkyGradient(sunlight.w * gl_FragCoord.w * 0.85);
#ifdef BLENDED
    float covers = 1.0 - style.z;
    pixel = vec4(mix(color, hazeColor * covers, haze), covers) * alpha;
#else
    pixel = vec4(mix(color, hazeColor, haze), 1.0);
#endif
}
