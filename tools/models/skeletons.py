"""The two skeletons: one for every hero body (ghost, bubble and all the hero
forms share it, so one set of clips drives them all) and one for every boss.
Joints rest unrotated; a joint is (name, parent, rest position in model space).
Heroes are built facing +Z with their left at +X; so are bosses, which the
export turns round to face the hero."""

HERO = [
    ("Root", None, (0, 0, 0)),
    ("Hips", "Root", (0, 0.55, 0)),
    ("Spine", "Hips", (0, 0.75, 0)),
    ("Chest", "Spine", (0, 0.98, 0)),
    ("Head", "Chest", (0, 1.16, 0)),
    ("UpperArm_L", "Chest", (0.33, 1.06, 0)),
    ("LowerArm_L", "UpperArm_L", (0.37, 0.86, 0)),
    ("Hand_L", "LowerArm_L", (0.39, 0.68, 0)),
    ("UpperArm_R", "Chest", (-0.33, 1.06, 0)),
    ("LowerArm_R", "UpperArm_R", (-0.37, 0.86, 0)),
    ("Hand_R", "LowerArm_R", (-0.39, 0.68, 0)),
    ("UpperLeg_L", "Hips", (0.15, 0.5, 0)),
    ("LowerLeg_L", "UpperLeg_L", (0.15, 0.3, 0)),
    ("Foot_L", "LowerLeg_L", (0.15, 0.1, 0)),
    ("UpperLeg_R", "Hips", (-0.15, 0.5, 0)),
    ("LowerLeg_R", "UpperLeg_R", (-0.15, 0.3, 0)),
    ("Foot_R", "LowerLeg_R", (-0.15, 0.1, 0)),
    ("Tail1", "Hips", (0, 0.5, -0.22)),
    ("Tail2", "Tail1", (0, 0.42, -0.5)),
    ("Cape", "Chest", (0, 1.12, -0.2)),
    ("Weapon", "Hand_R", (-0.39, 0.62, 0.05)),
    ("Board", "Root", (0, 0, 0)),
]


def boss(height):
    """The boss skeleton for a body `height` high: the same joints at every size."""
    h = height

    def at(x, y, z=0.0):
        return (x * h, y * h, z * h)

    return [
        ("Root", None, (0, 0, 0)),
        ("Hips", "Root", at(0, 0.3)),
        ("Spine", "Hips", at(0, 0.45)),
        ("Chest", "Spine", at(0, 0.6)),
        ("Head", "Chest", at(0, 0.72)),
        ("Jaw", "Head", at(0, 0.66, 0.2)),
        ("UpperArm_L", "Chest", at(0.36, 0.62)),
        ("LowerArm_L", "UpperArm_L", at(0.46, 0.46)),
        ("Hand_L", "LowerArm_L", at(0.5, 0.32)),
        ("UpperArm_R", "Chest", at(-0.36, 0.62)),
        ("LowerArm_R", "UpperArm_R", at(-0.46, 0.46)),
        ("Hand_R", "LowerArm_R", at(-0.5, 0.32)),
        ("UpperLeg_L", "Hips", at(0.18, 0.28)),
        ("LowerLeg_L", "UpperLeg_L", at(0.18, 0.15)),
        ("Foot_L", "LowerLeg_L", at(0.18, 0.05)),
        ("UpperLeg_R", "Hips", at(-0.18, 0.28)),
        ("LowerLeg_R", "UpperLeg_R", at(-0.18, 0.15)),
        ("Foot_R", "LowerLeg_R", at(-0.18, 0.05)),
        ("Tail1", "Hips", at(0, 0.3, -0.3)),
        ("Tail2", "Tail1", at(0, 0.22, -0.55)),
    ]


def names(skeleton):
    return [name for name, _, _ in skeleton]
