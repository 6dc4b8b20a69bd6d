in vec2 texturePlace;
in vec4 shade;

uniform sampler2D picture;

out vec4 pixel;

// Leans to the larger of two smaller copies, which keeps shrunken pictures crisp.
const float sharpening = -0.45;

void main() {
#ifdef TEXTURED
    pixel = shade * texture(picture, texturePlace, sharpening);
#else
    pixel = shade;
#endif
}
