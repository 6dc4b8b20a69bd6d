// When MARKING, copies the picture and leaves a depth of 1 on the pixels that may lie on an edge, and of 0 elsewhere.
// Otherwise smooths its staircases: a pixel on an edge follows the edge both ways to the ends of its step, and takes
// as much of the colour across the edge as a straight line through that step would give it.

uniform sampler2D picture;
uniform vec2 pixelSize;

out vec4 pixel;

const float leastContrast = 0.05;

float Brightness(vec3 color) {
    return dot(color, vec3(0.35, 0.5, 0.15));
}

#ifdef MARKING
void main() {
    ivec2 here = ivec2(gl_FragCoord.xy);
    vec3 color = texelFetch(picture, here, 0).rgb;
    // Derivatives see only within a block of two by two pixels, so each pixel also looks out past its own corner of it.
    ivec2 outside = clamp(here + (here & 1) * 2 - 1, ivec2(0), textureSize(picture, 0) - 1);
    float own = Brightness(color);
    float contrast = max(abs(Brightness(texelFetch(picture, outside, 0).rgb) - own), max(abs(dFdx(own)), abs(dFdy(own))));
    gl_FragDepth = step(leastContrast, contrast);
    pixel = vec4(color, 1.0);
}
#else
vec3 Neighbor(int x, int y) {
    return texelFetch(picture, clamp(ivec2(gl_FragCoord.xy) + ivec2(x, y), ivec2(0), textureSize(picture, 0) - 1), 0).rgb;
}

// The pixels to the end of the step, and how the brightness on the edge changes there.
vec2 FollowEdge(vec2 start, vec2 along, float onEdge, float tolerance) {
    float reached = 0.0;
    float change;
    do {
        reached += 1.0 + floor(reached * 0.4);
        change = Brightness(textureLod(picture, start + along * reached, 0.0).rgb) - onEdge;
    } while (abs(change) < tolerance && reached < 12.0);
    return vec2(reached - 0.5, change);
}

void main() {
    vec3 color = Neighbor(0, 0);
    vec3 left = Neighbor(-1, 0), right = Neighbor(1, 0), below = Neighbor(0, -1), above = Neighbor(0, 1);
    float own = Brightness(color);
    vec4 steps = vec4(Brightness(left), Brightness(right), Brightness(below), Brightness(above)) - own;
    vec4 sizes = abs(steps);
    float contrast = max(max(sizes.x, sizes.y), max(sizes.z, sizes.w));

    if (contrast > leastContrast) {
        vec2 here = gl_FragCoord.xy * pixelSize;
        float lowLeft = Brightness(Neighbor(-1, -1)) - own, lowRight = Brightness(Neighbor(1, -1)) - own;
        float highLeft = Brightness(Neighbor(-1, 1)) - own, highRight = Brightness(Neighbor(1, 1)) - own;
        bool level = 2.0 * abs(steps.z + steps.w) + abs(lowLeft + highLeft - 2.0 * steps.x) + abs(lowRight + highRight - 2.0 * steps.y) >=
                     2.0 * abs(steps.x + steps.y) + abs(lowLeft + lowRight - 2.0 * steps.z) + abs(highLeft + highRight - 2.0 * steps.w);
        vec2 sides = level ? steps.zw : steps.xy;
        bool first = abs(sides.x) > abs(sides.y);
        float jump = first ? sides.x : sides.y;
        vec2 across = (level ? vec2(0.0, 0.5) : vec2(0.5, 0.0)) * (first ? -pixelSize : pixelSize);
        vec2 along = (level ? vec2(1.0, 0.0) : vec2(0.0, 1.0)) * pixelSize;

        vec2 back = FollowEdge(here + across, -along, own + jump * 0.5, abs(jump) * 0.25);
        vec2 ahead = FollowEdge(here + across, along, own + jump * 0.5, abs(jump) * 0.25);
        vec2 nearer = back.x < ahead.x ? back : ahead;
        float share = nearer.y * jump > 0.0 ? 0.5 - nearer.x / (back.x + ahead.x) : 0.0;
        // Specks and diagonals have no long steps; they are softened by how far they stand out.
        float standsOut = abs(dot(steps, vec4(0.25))) / contrast;
        share = max(share, standsOut * standsOut * 0.4);
        color = mix(color, level ? (first ? below : above) : (first ? left : right), share);
    }
    pixel = vec4(color, 1.0);
}
#endif
