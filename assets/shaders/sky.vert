// One triangle over the whole view, at the far plane.

uniform mat3 clipToDirection;

out vec3 ray;

void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    ray = clipToDirection * vec3(corner, 1.0);
    gl_Position = vec4(corner, 1.0, 1.0);
}
