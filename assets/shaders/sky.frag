in vec3 ray;

uniform sampler2D picture;  // tiling noise: r is the cloud's thickness, g its shading
uniform vec4 cloud;         // w: the thickness at which cloud begins
uniform vec2 turn;          // cosine and sine of the sky's rotation
uniform vec3 shine;         // the strength of the sun's disc, of its glare and of the stars

out vec4 pixel;

#ifdef STARRY
float Star(vec3 direction) {
    vec3 place = direction * 70.0;
    vec3 cell = floor(place);
    vec3 hash = fract(cell * vec3(0.1031, 0.1130, 0.0973));
    hash += dot(hash, hash.yzx + 33.33);
    float luck = fract((hash.x + hash.y) * hash.z);
    vec3 offset = place - cell - 0.5;
    return max(1.0 - dot(offset, offset) * 30.0, 0.0) * max(luck * 4.0 - 2.4, 0.0);
}
#endif

void main() {
    vec3 direction = normalize(ray);
    vec2 around = vec2(direction.x * turn.x - direction.z * turn.y, direction.x * turn.y + direction.z * turn.x);
    float aboveHaze = clamp(direction.y * 7.0 - 0.2, 0.0, 1.0);
    vec3 color = SkyGradient(direction.y);
#ifdef STARRY
    color += Star(vec3(around.x, direction.y, around.y)) * shine.z * aboveHaze;
#endif

    float towardsSun = dot(direction, toSun.xyz);
    float glare = max(towardsSun * 12.0 - 11.0, 0.0);
    glare *= glare;
    color += sunColor.rgb * (glare * glare * shine.y);
    color = mix(color, vec3(1.0, 0.98, 0.9), clamp((towardsSun - 0.9994) * 16000.0, 0.0, 1.0) * shine.x);

    vec2 noise = textureLod(picture, around * (0.21 / (abs(direction.y) + 0.22)), 0.0).rg;
    float cover = clamp((noise.r - cloud.w) * 11.0, 0.0, 1.0) * aboveHaze;
    vec3 cloudColor = mix(cloud.rgb, color * 0.85, noise.g * 0.5);
    pixel = vec4(mix(color, cloudColor, cover * 0.92), 1.0);
}
