#version 300 es
precision highp float;

uniform highp sampler2D atlas;

in vec2 texel;
in vec4 tint;
out vec4 pixel;

void main() {
    pixel = texture(atlas, texel) * tint;
}
