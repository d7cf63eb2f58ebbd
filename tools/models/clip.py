"""A keyed animation clip: whole poses at chosen times. A pose gives joint turns
(Euler degrees, X then Y then Z, in the joint's rest frame, which is the
model's frame) and moves (offsets from the rest position, for the root and
the hips). A joint a clip names is keyed at every pose time, at rest where a
pose leaves it out; a joint the clip never names is at rest throughout."""

# Turn conventions on a model facing +Z with its left at +X:
#   +X on a joint tips what is above it forwards and swings what hangs below it backwards;
#   +Z on a joint tilts what is above it towards the model's right (-X);
#   +Y on a joint turns it towards the model's left.


def mirrored(turn):
    """The same turn on the other side's joint."""
    x, y, z = turn
    return (x, -y, -z)


class Pose(dict):
    """Joint name -> turn; `moves` joint name -> offset."""

    def __init__(self, turns=None, moves=None):
        super().__init__(turns or {})
        self.moves = dict(moves or {})

    def both(self, joint, turn):
        """Sets `joint`_L to `turn` and `joint`_R to its mirror image."""
        self[joint + "_L"] = turn
        self[joint + "_R"] = mirrored(turn)
        return self

    def mirror(self):
        """The pose with left and right swapped (the other foot forward)."""
        swap = {"_L": "_R", "_R": "_L"}

        def other(name):
            return name[:-2] + swap[name[-2:]] if name[-2:] in swap else name

        out = Pose({other(j): mirrored(t) for j, t in self.items()},
                   {other(j): (-m[0], m[1], m[2]) for j, m in self.moves.items()})
        return out


class Clip:
    def __init__(self, name, length, loop):
        self.name, self.length, self.loop = name, length, loop
        self.keys = []

    def at(self, time, pose):
        self.keys.append((round(time, 4), pose))
        return self

    def channels(self):
        """(joint, "rotation" | "translation", [(time, value)]) for every joint the clip names,
        with the first pose repeated at the end of a loop."""
        keys = sorted(self.keys, key=lambda k: k[0])
        if self.loop and keys[-1][0] < self.length:
            keys.append((self.length, keys[0][1]))
        turned = sorted({j for _, pose in keys for j in pose})
        moved = sorted({j for _, pose in keys for j in pose.moves})
        out = [(j, "rotation", [(t, pose.get(j, (0, 0, 0))) for t, pose in keys]) for j in turned]
        out += [(j, "translation", [(t, pose.moves.get(j, (0, 0, 0))) for t, pose in keys]) for j in moved]
        return out
