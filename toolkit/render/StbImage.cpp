// The one translation unit that compiles the stb_image decoder (PNG, JPEG, BMP, GIF from memory only).
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO  // images always arrive as bytes; the decoder never opens files
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_BMP
#define STBI_ONLY_GIF
#include <stb_image.h>
