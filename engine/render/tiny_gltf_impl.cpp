// The one definition of the glTF parser.
#define TINYGLTF_IMPLEMENTATION
#include "engine/render/gltf_parser.h"
