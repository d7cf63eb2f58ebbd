"""The bodies every hero grows through: the stage-0 critter, the same critter
in its stage-1 shield, and the jointed toy figure of the three hero forms,
which the kinds (hero_kinds.py) colour and dress. Sizes are picked so that a
head is about a third of the height at the first form and a quarter at the
last, and nothing is thinner than a finger of the toy."""

from dataclasses import dataclass

from model import Model, shade
import shapes
import skeletons

WHITE, INK, FACE = "#FFFFFF", "#1B1B24", "#FFD9B8"

# Resolutions of the unit shapes, by how large they show.
LARGE = dict(segments=14, rings=8)
MEDIUM = dict(segments=12, rings=6)
SMALL = dict(segments=8, rings=4)


def eyes(model, joint, centre, spread, size, looking=0.0):
    """A pair of big toy eyes on a face whose front is at `centre` (z is the surface): white,
    a dark pupil and a white highlight, so they read at phone size."""
    x, y, z = centre
    for side in (1, -1):
        ex = x + side * spread
        model.add(shapes.blob(segments=10, rings=5), (size, size * 1.15, size * 0.5), (ex, y, z), WHITE, joint)
        model.add(shapes.blob(segments=8, rings=3), (size * 0.6, size * 0.7, size * 0.3),
                  (ex + looking, y - size * 0.1, z + size * 0.32), INK, joint)
        model.add(shapes.blob(segments=6, rings=2), (size * 0.22,) * 3,
                  (ex + looking + size * 0.2, y + size * 0.22, z + size * 0.52), WHITE, joint)


def critter(model, material="Tint", body="#FFFFFF", belly="#D6D6E0", scale=1.0):
    """The stage-0 critter: a round body with big eyes, nub arms and little feet, on the hero
    skeleton (it runs with the heroes' clips). White and grey so the hero colour tints it."""
    s = scale
    model.add(shapes.blob(**LARGE), (0.48 * s, 0.46 * s, 0.44 * s), (0, 0.62 * s, 0), body, "Spine", material=material)
    model.add(shapes.blob(**MEDIUM), (0.3 * s, 0.26 * s, 0.12 * s), (0, 0.5 * s, 0.36 * s), belly, "Spine",
              material=material)
    # ears, eyes and nub arms ride on the body: the head and arm joints pivot at a hero's neck and
    # shoulders, above the critter, and would swing them off it
    model.pair(shapes.blob(**SMALL), (0.16 * s, 0.12 * s, 0.1 * s), (0.16 * s, 1.04 * s, -0.05 * s), body, "Spine",
               turn=(0, 0, -30), material=material)
    model.pair(shapes.blob(**SMALL), (0.1 * s, 0.15 * s, 0.1 * s), (0.45 * s, 0.62 * s, 0.02), body, "Spine",
               turn=(0, 0, 35), material=material)
    model.pair(shapes.blob(**SMALL), (0.12 * s, 0.08 * s, 0.16 * s), (0.15, 0.08, 0.05), belly, "Foot_L",
               material=material)
    eyes(model, "Spine", (0, 0.78 * s, 0.38 * s), 0.15 * s, 0.12 * s)
    model.add(shapes.blob(**SMALL), (0.06 * s, 0.03 * s, 0.03 * s), (0, 0.6 * s, 0.44 * s), INK, "Spine")
    # a round tail, so that from the run camera behind it reads as a creature, not a ball
    model.add(shapes.blob(**SMALL), (0.13 * s, 0.13 * s, 0.11 * s), (0, 0.42 * s, -0.42 * s), belly, "Spine",
              material=material)


def ghost_model():
    model = Model(skeletons.names(skeletons.HERO))
    critter(model)
    return model


def bubble_model():
    """The critter curled inside a clear shield, which the hero colour tints too."""
    model = Model(skeletons.names(skeletons.HERO))
    critter(model, scale=0.85)
    model.add(shapes.blob(segments=20, rings=11), (0.75, 0.75, 0.75), (0, 0.75, 0), "#FFFFFF", "Spine",
              material="Glass", alpha=0.35)
    model.add(shapes.blob(**SMALL), (0.16, 0.1, 0.04), (0.32, 1.2, 0.55), "#FFFFFF", "Spine", turn=(-40, 30, -30),
              material="Glow")
    return model


@dataclass
class Build:
    """How one hero form is built: its colours and proportions. `form` is 1, 2 or 3."""
    form: int
    main: str
    trim: str
    skin: str = FACE
    head: float = 1.0        # head size factor
    bulk: float = 1.0        # torso width factor
    arms: float = 1.0        # arm thickness factor
    fists: float = 1.0       # hand size factor
    legs: float = 1.0        # leg thickness factor
    face_plate: bool = True  # a skin-coloured face on a masked head (off for bare heads)
    legless: bool = False    # the ghost hero floats on a tail
    material: str = "Skin"
    alpha: float = 1.0

    @property
    def grow(self):
        """Growth of the torso and limbs with the form."""
        return 1.0 + 0.12 * (self.form - 1)


def figure(build):
    """The jointed toy figure of a hero form, in the kind's colours; returns the model and
    the points where the kinds attach their emblem, props and costume."""
    b, g = build, build.grow
    model = Model(skeletons.names(skeletons.HERO))
    m, mat, a = b.main, b.material, b.alpha
    head_r = (0.34 - 0.025 * (b.form - 1)) * b.head
    head_y = 1.16 + head_r * 0.86
    torso_w = 0.27 * g * b.bulk
    model.add(shapes.blob(**LARGE), (head_r, head_r * 0.95, head_r * 0.92), (0, head_y, 0.0), m, "Head",
              material=mat, alpha=a)
    face_z = head_r * 0.92
    if b.face_plate:
        model.add(shapes.blob(**MEDIUM), (head_r * 0.74, head_r * 0.5, head_r * 0.3),
                  (0, head_y - head_r * 0.22, face_z * 0.8), b.skin, "Head")
    eyes(model, "Head", (0, head_y - head_r * 0.05, face_z * 0.93), head_r * 0.36, head_r * 0.3)
    if b.face_plate:  # a small smile under the eyes
        model.add(shapes.blob(roundness=0.6, **SMALL), (head_r * 0.16, head_r * 0.05, head_r * 0.06),
                  (0, head_y - head_r * 0.5, face_z * 0.97), INK, "Head")
    if b.legless:
        model.add(shapes.blob(taper=0.55, flare=0.35, **LARGE), (torso_w * 1.25, 0.42, torso_w * 1.1),
                  (0, 0.78, -0.02), m, "Spine", material=mat, alpha=a)
        for k in range(5):  # the sheet's ragged hem
            x = (k - 2) * torso_w * 0.5
            model.add(shapes.blob(taper=0.0, **SMALL), (0.09, 0.16, 0.09), (x, 0.36, -0.02 - abs(k - 2) * 0.04), m,
                      "Tail1", turn=(180, 0, 0), material=mat, alpha=a)
    else:  # the ghost hero's sheet is its torso; a clear one would show another inside
        model.add(shapes.blob(roundness=0.7, **MEDIUM), (torso_w, 0.24, torso_w * 0.78), (0, 0.94, 0), m, "Chest")
        model.add(shapes.blob(roundness=0.8, **MEDIUM), (torso_w * 0.9, 0.14, torso_w * 0.7), (0, 0.64, 0), b.trim,
                  "Hips")
        leg = 0.11 * g * b.legs
        model.pair(shapes.blob(roundness=0.6, **SMALL), (leg, 0.15, leg), (0.15, 0.42, 0), m, "UpperLeg_L")
        model.pair(shapes.blob(roundness=0.6, **SMALL), (leg * 0.92, 0.14, leg * 0.92), (0.15, 0.22, 0), m,
                   "LowerLeg_L")
        model.pair(shapes.blob(roundness=0.7, **SMALL), (leg * 1.1, 0.07, leg * 1.6), (0.15, 0.07, 0.05), b.trim,
                   "Foot_L")
    arm = 0.095 * g * b.arms
    if b.arms > 1:
        model.pair(shapes.blob(**SMALL), (arm * 1.3, arm * 1.2, arm * 1.25), (0.32, 1.06, 0), m, "UpperArm_L",
                   material=mat, alpha=a)
    model.pair(shapes.blob(roundness=0.6, **SMALL), (arm, 0.15, arm), (0.35, 0.97, 0), m, "UpperArm_L",
               turn=(0, 0, 8), material=mat, alpha=a)
    model.pair(shapes.blob(roundness=0.6, **SMALL), (arm * 0.95, 0.13, arm * 0.95), (0.38, 0.79, 0), m,
               "LowerArm_L", material=mat, alpha=a)
    fist = 0.09 * g * b.fists
    model.pair(shapes.blob(**SMALL), (fist, fist, fist), (0.39, 0.65, 0.01), b.trim if b.fists <= 1 else m, "Hand_L",
               material=mat, alpha=a)
    anchors = {"chest": (0, 0.98, torso_w * 0.78), "head": head_y,
               "head_r": head_r, "back": (0, 0.98, -torso_w * 0.78), "torso_w": torso_w}
    return model, anchors


def darker(colour):
    return shade(colour, -0.35)
