layout(location = 0) in vec3 position;
layout(location = 1) in vec2 offset;  // from the middle; the particle fades out at length 1
layout(location = 2) in vec4 color;   // alpha multiplied in

out vec2 fromMiddle;
out vec4 shade;

void main() {
    fromMiddle = offset;
    shade = color;
    gl_Position = worldToClip * vec4(position, 1.0);
}
