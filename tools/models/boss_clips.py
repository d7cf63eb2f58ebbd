"""The boss clips, the states of content/Bosses/Animators/Boss.json plus the
knock-out. The attack winds up for most of half a second (lean back, arms
high) before the slam, so a player sees the strike coming; moves are in
units of the boss's height."""

from clip import Clip, Pose


def idle(h):
    clip = Clip("Idle", 1.5, loop=True)
    clip.at(0, Pose({"Spine": (3, 0, 0), "Head": (-3, 0, 0)}).both("UpperArm", (0, 0, 10)))
    clip.at(0.75, Pose({"Spine": (-3, 8, 0), "Head": (4, -8, 0), "Jaw": (8, 0, 0), "Tail1": (0, 20, 0)},
                       {"Hips": (0, 0.03 * h, 0)}).both("UpperArm", (-10, 0, 18)).both("LowerArm", (-20, 0, 0)))
    return clip


def attack(h):
    clip = Clip("Attack", 1.0, loop=False)
    clip.at(0, Pose())
    wind_up = Pose({"Spine": (-22, 0, 0), "Chest": (-10, 0, 0), "Head": (10, 0, 0), "Jaw": (25, 0, 0)},
                   {"Hips": (0, 0.04 * h, -0.06 * h)})
    wind_up.both("UpperArm", (-150, 0, 20)).both("LowerArm", (-40, 0, 0))
    wind_up.both("UpperLeg", (-15, 0, 5)).both("LowerLeg", (20, 0, 0))
    clip.at(0.45, wind_up)
    slam = Pose({"Spine": (32, 0, 0), "Chest": (12, 0, 0), "Head": (-20, 0, 0), "Jaw": (30, 0, 0)},
                {"Hips": (0, -0.08 * h, 0.14 * h), "Root": (0, 0, 0.12 * h)})
    slam.both("UpperArm", (-50, 0, 8)).both("LowerArm", (-10, 0, 0))
    slam.both("UpperLeg", (-35, 0, 5)).both("LowerLeg", (40, 0, 0))
    clip.at(0.6, slam).at(0.78, slam).at(1.0, Pose())
    return clip


def take_hit(h):
    clip = Clip("TakeHit", 0.8, loop=False)
    clip.at(0, Pose())
    clip.at(0.1, Pose({"Spine": (-28, 0, 8), "Head": (-20, 15, 0), "Jaw": (20, 0, 0)}, {"Hips": (0, 0.02 * h, -0.1 * h)})
            .both("UpperArm", (0, 0, 70)).both("LowerArm", (-30, 0, 0)))
    clip.at(0.25, Pose({"Spine": (10, 0, -6), "Head": (8, -10, 0)}).both("UpperArm", (0, 0, 30)))
    clip.at(0.42, Pose({"Spine": (-8, 0, 4)}).both("UpperArm", (0, 0, 20)))
    clip.at(0.8, Pose())
    return clip


def knocked_out(h):
    clip = Clip("KnockedOut", 1.2, loop=False)
    clip.at(0, Pose())
    clip.at(0.3, Pose({"Spine": (-20, 0, 10), "Head": (-25, 20, 0), "Jaw": (25, 0, 0)}, {"Root": (0, 0, -0.1 * h)})
            .both("UpperArm", (0, 0, 90)))
    down = Pose({"Root": (-90, 0, 0), "Head": (0, 25, 0), "Jaw": (30, 0, 0)}, {"Root": (0, 0.3 * h, -0.5 * h)})
    down.both("UpperArm", (0, 0, 100)).both("UpperLeg", (-30, 0, 10))
    clip.at(0.75, down).at(0.9, Pose(dict(down), {"Root": (0, 0.36 * h, -0.55 * h)})).at(1.05, down).at(1.2, down)
    return clip


def boss_clips(h):
    return [idle(h), attack(h), take_hit(h), knocked_out(h)]
