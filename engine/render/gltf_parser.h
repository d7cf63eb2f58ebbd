#pragma once
// Debian's glTF parser (libtinygltf-dev, header-only), as this engine builds it:
// files are read from memory and images are never decoded, so neither its file
// system nor its image codecs are built in. Every user includes it through here,
// so the parser's inline parts see the same choices as its one definition
// (tiny_gltf_impl.cpp).
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#define TINYGLTF_NO_FS
// Its writer still names std::ofstream without including <fstream> when the file system is left out.
#include <fstream>

#include <tiny_gltf.h>
