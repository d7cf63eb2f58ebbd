"""What Debian's Blender 3.4 needs to import glTF files with Debian's numpy."""

import numpy


def allow_gltf_import():
    """The importer still says numpy.bool, which numpy 1.24 removed."""
    if not hasattr(numpy, "bool"):
        numpy.bool = bool
