#version 300 es
// Everything arrives lit and projected, in canvas units.

uniform vec2 halfView;

layout(location = 0) in vec2 position;
layout(location = 1) in vec2 atlasPoint;
layout(location = 2) in vec4 color;

out vec2 texel;
out vec4 tint;

void main() {
    gl_Position = vec4(position / halfView, 0.0, 1.0);
    texel = atlasPoint;
    tint = color;
}
