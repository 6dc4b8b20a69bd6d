in vec2 fromMiddle;
in vec4 shade;

out vec4 pixel;

void main() {
    pixel = shade * smoothstep(0.0, 1.0, 1.0 - dot(fromMiddle, fromMiddle));
}
