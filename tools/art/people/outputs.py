"""The pictures that can be asked of a person. Each output yields (address, SVG text) pairs."""

from dataclasses import dataclass, replace

from .. import svg
from . import body, figure, paint, poses, shapes
from .head import draw_head


@dataclass(frozen=True)
class Canvas:
    """A sprite's size in screen units, where the drawing's origin lies on it, and how much the drawing is enlarged."""

    width: int
    height: int
    origin: tuple
    zoom: float = 1
    pivot: tuple = None  # a point of the drawing; the sprite's centre if None
    resolution: float = None

    def sprite(self, drawing):
        content = svg.group(drawing, scale=self.zoom)
        return svg.document(self.width, self.height, content, self.origin, pivot=self._pivot(), scale=self.resolution)

    def _pivot(self):
        if self.pivot is None:
            return None
        x, y = (origin + point * self.zoom for origin, point in zip(self.origin, self.pivot))
        return x / self.width, 1 - y / self.height


_ORIGIN = (0, 0)
_NECK = (figure.NECK[0], figure.NECK[1] - figure.HIP_HEIGHT)

PORTRAIT = Canvas(400, 440, (180, 596), zoom=2.02)
FACE = Canvas(220, 220, (110, 120), zoom=1.2)
STANDING = Canvas(360, 480, (180, 462), zoom=1.46, pivot=_ORIGIN)
STORY = Canvas(600, 780, (300, 750), zoom=2.45, pivot=_ORIGIN)
WORKER = Canvas(220, 220, (110, 212), zoom=0.7, pivot=_ORIGIN)
WORKER_HEAD = replace(WORKER, pivot=_NECK)
CARD = Canvas(260, 320, (120, 306))
# Every piece of a fighter turns about the centre of the same square, so that one template fits all builds.
FIGHTER_PIECE = Canvas(280, 280, (140, 140), resolution=1.25)

_STORY_MOODS = ("neutral", "happy", "angry", "sad")
_DYED = ("suit",)


def portrait(person, name):
    yield f"people/portraits/{name}", _picture(PORTRAIT, person, figure.draw_figure(person, poses.standing(person)))


def face(person, name):
    yield f"people/faces/{name}", _picture(FACE, person, draw_head(person))


def standing(person, name):
    yield f"people/standing/{name}", _picture(STANDING, person, _at_own_height(person, poses.standing(person)))


def story(person, name):
    for mood in _STORY_MOODS:
        drawing = _at_own_height(person, poses.in_mood(person, mood))
        yield f"people/story/{name}/{mood.title()}", _picture(STORY, person, drawing)


def telephone(person, name):
    """The story's four moods for a caller who is only heard: the earpiece jumps on its hook."""
    parts = shapes.TELEPHONE
    for mood, jump in zip(_STORY_MOODS, (0, 8, 24, -4)):
        earpiece = svg.group(parts.draw("earpiece"), -38, -100 - jump, rotate=jump)
        drawing = parts.draw("stand") + earpiece + (parts.draw("ringing") if jump > 0 else "")
        yield f"people/story/{name}/{mood.title()}", _picture(STORY, person, drawing)


def fighter(person, name):
    pieces = {
        "head": figure.draw_head_on_neck(person, "neutral"),
        "headAngry": figure.draw_head_on_neck(person, "angry"),
        "headHurt": figure.draw_head_on_neck(person, "hurt"),
        "headOut": figure.draw_head_on_neck(person, "out"),
        "torso": body.draw_torso(person),
        "upperArm": body.draw_upper_arm(person),
        "forearm": body.draw_forearm(person),
        "thigh": body.draw_thigh(person),
        "shin": body.draw_shin(person),
        "foot": body.draw_foot(person),
        "weapon": figure.draw_in_hand(person, person.weapon),
    }
    for piece, drawing in pieces.items():
        yield f"people/fighters/{name}/{piece}", _picture(FIGHTER_PIECE, person, drawing)


def floor_worker(person, name):
    """Both sides are drawn: a figure with one side only would show it in place of its earning frames."""
    yield from _worker_at_rest(person, name)
    yield f"people/workers/{name}/{name}_bench", _picture(WORKER, person, shapes.BENCHES.draw(person.task))
    for frame in range(poses.FRAMES):
        for side in ("left", "right"):
            pose = poses.walking(frame, person.load if person.laden in (side, "both") else None)
            drawing = svg.group(_on_ground(person, pose), flip=side == "left")
            yield from _frame(person, name, f"{side.title()}Handed", frame, drawing)
        yield from _frame(person, name, "earning", frame, _on_ground(person, poses.working(person.task, frame)))


def transport_worker(person, name):
    yield from _worker_at_rest(person, name)
    for frame in range(poses.FRAMES):
        yield from _frame(person, name, "RightHanded", frame, _on_ground(person, poses.walking(frame, person.load)))


def lift_worker(person, name):
    yield from _worker_at_rest(person, name)


def manager(person, name):
    pose = poses.standing(person)
    yield f"people/managers/{name}_Idle_0", _picture(WORKER, person, _on_ground(person, pose, with_head=False))
    yield f"people/managers/{name}_head", _loose_head(person)
    yield f"people/managers/{name}_profile", _picture(PORTRAIT, person, figure.draw_figure(person, pose))


def card(person, name):
    drawing = _on_ground(person, replace(poses.standing(person), mood="happy"))
    yield f"people/cards/{name}", _picture(CARD, person, drawing)
    yield f"people/cards/{name}_color", _overlay(CARD, drawing)


OUTPUTS = {
    "portrait": portrait,
    "face": face,
    "standing": standing,
    "story": story,
    "telephone": telephone,
    "fighter": fighter,
    "floorworker": floor_worker,
    "transportworker": transport_worker,
    "liftworker": lift_worker,
    "manager": manager,
    "card": card,
}


def _picture(canvas, person, drawing):
    return canvas.sprite(paint.painted(shapes.inked(drawing), person.colours))


def _overlay(canvas, drawing):
    return canvas.sprite(paint.overlay(shapes.inked(drawing), _DYED))


def _on_ground(person, pose, with_head=True):
    return figure.draw_ground_shadow(person) + figure.draw_figure(person, pose, with_head)


def _at_own_height(person, pose):
    return svg.group(_on_ground(person, pose), scale=person.build.stature)


def _loose_head(person):
    """Lies over a headless body of the same canvas, and nods about the neck."""
    return _picture(WORKER_HEAD, person, svg.group(figure.draw_head_on_neck(person, "neutral"), *_NECK))


def _worker_at_rest(person, name):
    yield from _frame(person, name, "Idle", 0, _on_ground(person, poses.Pose(), with_head=False))
    yield f"people/workers/{name}/{name}_head", _loose_head(person)


def _frame(person, name, frame_set, number, drawing):
    stem = f"people/workers/{name}/{name}_{frame_set}"
    yield f"{stem}_{number}", _picture(WORKER, person, drawing)
    yield f"{stem}_color_{number}", _overlay(WORKER, drawing)
