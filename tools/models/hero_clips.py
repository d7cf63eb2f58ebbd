"""The hero clips, one per state of the runner's animation controller
(content/Runner/Animators/HeroBody.json) plus the leans and the landing, each
as long as its state. Poses are few and bold so they read at phone size."""

from clip import Clip, Pose

# Four steps in RUN_LENGTH, each moving a foot about 0.62 at scale 1: at playback speed 1 the feet
# keep pace with 3.5 units a second times the body's scale (tools/models/README.md).
RUN_LENGTH = 0.7


def _stride(lean=0.0):
    """The run's contact pose, left foot forward; `lean` tilts the body into a turn (+ to the right)."""
    return (Pose({"Spine": (10, 0, lean), "Chest": (4, 12, lean * 0.5), "Head": (-10, -10, -lean * 0.8),
                  "UpperLeg_L": (-48, 0, 0), "LowerLeg_L": (10, 0, 0), "Foot_L": (-10, 0, 0),
                  "UpperLeg_R": (38, 0, 0), "LowerLeg_R": (62, 0, 0), "Foot_R": (20, 0, 0),
                  "UpperArm_L": (50, 0, 12), "LowerArm_L": (-50, 0, 0),
                  "UpperArm_R": (-55, 0, -12), "LowerArm_R": (-70, 0, 0),
                  "Tail1": (-10, 18, 0), "Cape": (35, 0, 0)},
                 {"Root": (lean * -0.004, 0.06, 0)}))


def _passing(lean=0.0):
    """The run's passing pose: the back leg tucks under the body, which sinks."""
    return (Pose({"Spine": (14, 0, lean), "Chest": (4, 0, lean * 0.5), "Head": (-12, 0, -lean * 0.8),
                  "UpperLeg_L": (5, 0, 0), "LowerLeg_L": (20, 0, 0),
                  "UpperLeg_R": (-30, 0, 0), "LowerLeg_R": (95, 0, 0), "Foot_R": (10, 0, 0),
                  "UpperArm_L": (10, 0, 12), "LowerArm_L": (-60, 0, 0),
                  "UpperArm_R": (-10, 0, -12), "LowerArm_R": (-60, 0, 0),
                  "Tail1": (-5, 0, 0), "Cape": (50, 0, 0)},
                 {"Root": (lean * -0.004, -0.02, 0)}))


def run_cycle(name="Run", lean=0.0):
    """Two strides in RUN_LENGTH: contact, passing, the other contact, the other passing, twice."""
    clip = Clip(name, RUN_LENGTH, loop=True)
    step = RUN_LENGTH / 8
    poses = [_stride(lean), _passing(lean), _stride(-lean).mirror(), _passing(-lean).mirror()]
    for k in range(8):
        clip.at(k * step, poses[k % 4])
    return clip


def float_cycle(name="Run"):
    """The ghost hero's run: it floats, bobbing, arms trailing, tail waving."""
    clip = Clip(name, RUN_LENGTH, loop=True)
    for k, (bob, wave) in enumerate(((0.08, 20), (0.0, 0), (0.08, -20), (0.0, 0))):
        pose = Pose({"Spine": (12, 0, wave * 0.2), "Head": (-8, 0, 0), "Tail1": (-25, wave, 0),
                     "Tail2": (-15, wave * 1.5, 0)}, {"Root": (0, bob, 0)})
        clip.at(k * RUN_LENGTH / 4, pose.both("UpperArm", (45, 0, 25)).both("LowerArm", (-20, 0, 0)))
    return clip


def surf_cycle(name="Run"):
    """The board rider's run: a crouched stance on the board, swaying and carving."""
    clip = Clip(name, RUN_LENGTH, loop=True)
    for k, side in enumerate((1, 0, -1, 0)):
        pose = Pose({"Hips": (0, 0, side * 6), "Spine": (15, 0, -side * 4), "Head": (-12, 0, side * 4),
                     "Board": (0, side * 4, side * 6), "Cape": (40, 0, 0)},
                    {"Hips": (0, -0.08, 0), "Root": (0, 0.04 * abs(side), 0)})
        pose.both("UpperLeg", (-30, 0, 12)).both("LowerLeg", (55, 0, 0)).both("Foot", (-25, 0, 0))
        pose.both("UpperArm", (10, 0, 65 + side * 10)).both("LowerArm", (-20, 0, 0))
        clip.at(k * RUN_LENGTH / 4, pose)
    return clip


def idle():
    clip = Clip("Idle", 1.0, loop=True)
    clip.at(0, Pose({"Spine": (2, 0, 0), "Head": (-2, 0, 0)}).both("UpperArm", (0, 0, 8)).both("LowerArm", (-10, 0, 0)))
    clip.at(0.5, Pose({"Spine": (-2, 0, 0), "Head": (4, 0, 0), "Tail1": (0, 15, 0)}, {"Hips": (0, 0.03, 0)})
            .both("UpperArm", (0, 0, 14)).both("LowerArm", (-16, 0, 0)))
    return clip


def swim():
    clip = Clip("Swim", 1.0, loop=True)
    for k, side in enumerate((1, -1)):
        pose = Pose({"Hips": (70, 0, 0), "Head": (-55, 0, 0), "Tail1": (-10, side * 30, 0), "Tail2": (0, side * 30, 0),
                     "UpperArm_L": (-150 + side * 40, 0, 10), "UpperArm_R": (-150 - side * 40, 0, -10)},
                    {"Hips": (0, -0.15, 0)})
        pose.both("UpperLeg", (side * 20, 0, 0))
        pose["UpperLeg_R"] = (-side * 20, 0, 0)
        clip.at(k * 0.5, pose)
    return clip


def land():
    clip = Clip("Land", 0.5, loop=False)
    clip.at(0, Pose({"Spine": (20, 0, 0)}, {"Root": (0, 0.35, 0)}).both("UpperArm", (0, 0, 70))
            .both("UpperLeg", (-30, 0, 0)).both("LowerLeg", (40, 0, 0)))
    clip.at(0.18, Pose({"Spine": (25, 0, 0)}, {"Hips": (0, -0.14, 0)}).both("UpperArm", (0, 0, 40))
            .both("UpperLeg", (-50, 0, 5)).both("LowerLeg", (80, 0, 0)).both("Foot", (-30, 0, 0)))
    clip.at(0.5, Pose())
    return clip


def fly():
    clip = Clip("Fly", 1.0, loop=True)
    for k, bob in enumerate((0.0, 0.08)):
        pose = Pose({"Spine": (25, 0, 0), "Head": (-25, 0, 0), "Cape": (60 + bob * 100, 0, 0)}, {"Root": (0, bob, 0)})
        pose.both("UpperArm", (-20 - bob * 60, 0, 30)).both("LowerArm", (-30, 0, 0))
        pose.both("UpperLeg", (15, 0, 3)).both("LowerLeg", (25 + bob * 100, 0, 0)).both("Foot", (35, 0, 0))
        clip.at(k * 0.5, pose)
    return clip


def trip():
    clip = Clip("Trip", 0.6, loop=False)
    clip.at(0, Pose())
    clip.at(0.12, Pose({"Spine": (-25, 0, 10), "Head": (-20, 0, 0)}, {"Hips": (0, 0.05, -0.1)})
            .both("UpperArm", (0, 0, 100)).both("UpperLeg", (-25, 0, 0)))
    clip.at(0.3, Pose({"Spine": (35, 0, -8), "Head": (10, 0, 0)}, {"Hips": (0, -0.1, 0.05)})
            .both("UpperArm", (-60, 0, 40)).both("LowerLeg", (50, 0, 0)))
    clip.at(0.6, Pose())
    return clip


def dash():
    clip = Clip("Dash", 0.5, loop=False)
    clip.at(0, Pose())
    charge = Pose({"Spine": (35, -25, 0), "Chest": (0, -15, 0), "Head": (-30, 20, 0),
                   "UpperArm_L": (-70, 0, 20), "LowerArm_L": (-60, 0, 0), "UpperArm_R": (30, 0, -20),
                   "UpperLeg_L": (-40, 0, 0), "LowerLeg_L": (30, 0, 0), "UpperLeg_R": (35, 0, 0),
                   "LowerLeg_R": (45, 0, 0)}, {"Hips": (0, -0.06, 0.15)})
    clip.at(0.12, charge)
    clip.at(0.32, charge)
    clip.at(0.5, Pose())
    return clip


def _wind_up():
    return Pose({"Spine": (-5, 35, 0), "Chest": (0, 20, 0), "Head": (-5, -40, 0),
                 "UpperArm_R": (50, 0, -50), "LowerArm_R": (-120, 0, 0),
                 "UpperArm_L": (-60, 0, 30), "LowerArm_L": (-40, 0, 0),
                 "UpperLeg_L": (-30, 0, 8), "LowerLeg_L": (40, 0, 0),
                 "UpperLeg_R": (20, 0, -8), "LowerLeg_R": (40, 0, 0)}, {"Hips": (0, -0.1, -0.05)})


def punch_charge():
    clip = Clip("PunchCharge", 0.6, loop=True)
    clip.at(0, _wind_up())
    shaking = _wind_up()
    shaking["Spine"] = (-8, 40, 0)
    shaking.moves["Hips"] = (0, -0.12, -0.07)
    clip.at(0.3, shaking)
    return clip


def punch():
    clip = Clip("Punch", 0.5, loop=False)
    clip.at(0, _wind_up())
    strike = Pose({"Spine": (20, -35, 0), "Chest": (0, -20, 0), "Head": (-15, 30, 0),
                   "UpperArm_R": (-95, 0, -10), "LowerArm_R": (-5, 0, 0),
                   "UpperArm_L": (40, 0, 30), "LowerArm_L": (-70, 0, 0),
                   "UpperLeg_L": (-45, 0, 8), "LowerLeg_L": (25, 0, 0),
                   "UpperLeg_R": (40, 0, -8), "LowerLeg_R": (20, 0, 0)}, {"Hips": (0, -0.08, 0.2)})
    clip.at(0.15, strike)
    clip.at(0.3, strike)
    clip.at(0.5, Pose())
    return clip


def fire():
    clip = Clip("Fire", 1.0, loop=False)
    aim = Pose({"Spine": (-5, 0, 0), "Head": (-5, 0, 0)}, {"Hips": (0, -0.04, 0)})
    aim.both("UpperArm", (-90, 0, -10)).both("LowerArm", (-5, 0, 0)).both("Hand", (-60, 0, 0))
    aim.both("UpperLeg", (-10, 0, 10)).both("LowerLeg", (15, 0, 0))
    recoil = Pose(dict(aim, Spine=(-15, 0, 0)), {"Hips": (0, -0.04, -0.08)})
    clip.at(0, Pose()).at(0.15, aim).at(0.3, recoil).at(0.5, aim).at(0.7, recoil).at(1.0, Pose())
    return clip


def _raised():
    return Pose({"Spine": (-18, 0, 0), "Head": (-10, 0, 0), "Weapon": (-30, 0, 0)}, {"Hips": (0, -0.03, 0)}
                ).both("UpperArm", (-170, 0, 15)).both("LowerArm", (-40, 0, 0)).both("UpperLeg", (-15, 0, 8))


def cast():
    clip = Clip("Cast", 0.8, loop=True)
    clip.at(0, _raised())
    higher = _raised()
    higher.moves["Hips"] = (0, 0.02, 0)
    higher["Spine"] = (-22, 0, 0)
    clip.at(0.4, higher)
    return clip


def cast_end():
    clip = Clip("CastEnd", 0.6, loop=False)
    clip.at(0, _raised())
    smash = Pose({"Spine": (45, 0, 0), "Head": (-30, 0, 0), "Weapon": (20, 0, 0)}, {"Hips": (0, -0.15, 0.05)})
    smash.both("UpperArm", (-70, 0, 10)).both("LowerArm", (-10, 0, 0))
    smash.both("UpperLeg", (-45, 0, 12)).both("LowerLeg", (60, 0, 0))
    clip.at(0.2, smash).at(0.35, smash).at(0.6, Pose())
    return clip


def dance():
    clip = Clip("Dance", 2.0, loop=True)
    for k in range(4):
        side = 1 if k % 2 == 0 else -1
        pose = Pose({"Hips": (0, side * 25, side * 8), "Spine": (0, side * 10, -side * 10), "Head": (0, -side * 15, side * 10),
                     "Tail1": (0, side * 30, 0), "Cape": (20, 0, side * 10)}, {"Root": (0, 0.12 if k % 2 else 0.0, 0)})
        if k < 2:
            pose.both("UpperArm", (-160, 0, 20)).both("LowerArm", (-30, 0, 0))
        else:
            pose.both("UpperArm", (0, 0, 70 + side * 20)).both("LowerArm", (-90, 0, 0))
        pose["UpperLeg_L" if side > 0 else "UpperLeg_R"] = (-40, 0, 0)
        pose["LowerLeg_L" if side > 0 else "LowerLeg_R"] = (70, 0, 0)
        clip.at(k * 0.5, pose)
    return clip


def die():
    clip = Clip("Die", 1.2, loop=False)
    clip.at(0, Pose())
    clip.at(0.2, Pose({"Spine": (-30, 0, 0), "Head": (-25, 0, 0)}, {"Hips": (0, 0.05, 0)})
            .both("UpperArm", (0, 0, 120)).both("LowerArm", (-30, 0, 0)))
    down = Pose({"Root": (-90, 0, 0), "Head": (-10, 20, 0)}, {"Root": (0, 0.25, -0.55)})
    down.both("UpperArm", (0, 0, 80)).both("UpperLeg", (-20, 0, 10)).both("LowerLeg", (20, 0, 0))
    clip.at(0.55, down)
    bounce = Pose(dict(down), {"Root": (0, 0.33, -0.6)})
    clip.at(0.7, bounce).at(0.85, down).at(1.2, down)
    return clip


# How high the ghost hero hovers, and how high the board rider stands (the board's thickness).
HOVER, BOARD_HEIGHT = 0.22, 0.14


def raised(clip, height, grounded=None):
    """`clip` played `height` above the ground; `grounded`, a joint under the root, is moved back
    down onto the ground (the rider's board)."""
    out = Clip(clip.name, clip.length, clip.loop)
    for time, pose in clip.keys:
        x, y, z = pose.moves.get("Root", (0, 0, 0))
        moves = dict(pose.moves, Root=(x, y + height, z))
        if grounded:
            moves[grounded] = (0, -height, 0)
        out.at(time, Pose(pose, moves))
    return out


def hero_clips(run=run_cycle, height=0.0, grounded=None):
    """Every hero clip; `run` makes the Run clip (the ghost floats, the rider surfs), and all are
    played `height` above the ground (see raised)."""
    clips = [idle(), run(), run_cycle("LeanLeft", lean=-14), run_cycle("LeanRight", lean=14), swim(), land(), fly(),
             trip(), dash(), punch_charge(), punch(), fire(), cast(), cast_end(), dance(), die()]
    return [raised(c, height, grounded) for c in clips] if height else clips
