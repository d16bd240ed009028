"""The sprites below effects/. The frames of a sequence are <name>_0, <name>_1 and so on."""

from .. import svg
from ..effects import clouds, gunfire, particles, rewards, status
from ..palette import BRASS_LIGHT, FLAME, GREEN, OXBLOOD, TEAL, WHITE, tint

# Name: drawing, frames, size and, where it is not the centre, the pivot measured from the top left.
SEQUENCES = {
    "muzzleFlash": (gunfire.muzzle_flash, 4, (180, 150), (30, 75)),
    "hit": (gunfire.hit, 6, (200, 200)),
    "criticalHit": (gunfire.critical_hit, 6, (280, 280)),
    "blast": (clouds.blast, 10, (400, 400)),
    "poof": (clouds.poof, 8, (280, 280)),
    "smoke": (clouds.smoke, 8, (150, 260), (75, 244)),
    "dust": (clouds.dust, 6, (240, 80), (120, 72)),
    "fire": (clouds.fire, 8, (180, 240), (90, 214)),
    "shield": (status.shield, 12, (290, 340)),
    "heal": (status.heal, 10, (220, 300)),
    "buff": (status.buff, 10, (220, 300)),
    "debuff": (status.debuff, 10, (220, 300)),
    "stun": (status.stun, 6, (170, 90)),
    "coin": (rewards.coin, 8, (64, 64)),
    "banknote": (rewards.banknote, 6, (100, 76)),
    "sparkle": (rewards.sparkle, 8, (96, 96)),
}
TRACERS = {"": FLAME, "Red": tint(OXBLOOD, 0.15), "Green": tint(GREEN), "Blue": tint(TEAL), "White": WHITE}


def sprites():
    for name, text in (*_sequences(), *_variants(), *_stills()):
        yield f"effects/{name}", text


def _sequences():
    for name, (draw, frames, *frame) in SEQUENCES.items():
        for number in range(frames):
            yield f"{name}_{number}", _sprite(draw(number / frames), *frame)


def _variants():
    for number, piece in enumerate(clouds.DEBRIS):
        yield f"debris_{number}", _sprite(clouds.debris(*piece), (64, 64))
    for number, piece in enumerate(rewards.CONFETTI):
        yield f"confetti_{number}", _sprite(rewards.confetti(*piece), (32, 32))
    for name, colour in TRACERS.items():
        yield f"tracer{name}", _sprite(gunfire.tracer(colour), (180, 32), (162, 16))
    for name, drawing in particles.particles().items():
        yield f"particles/{name}", _sprite(drawing, (particles.SIZE, particles.SIZE))


def _stills():
    for name, colour in (("", WHITE), ("Gold", BRASS_LIGHT)):
        yield f"glow{name}", _sprite(rewards.halo(colour, 128), (256, 256))
        yield f"rays{name}", _sprite(rewards.rays(colour, 400), (800, 800))
    yield "buffArrow", _sprite(status.buff_arrow(), (68, 68))
    yield "debuffArrow", _sprite(status.debuff_arrow(), (68, 68))
    yield "casing", _sprite(gunfire.casing(), (40, 24))
    yield "bulletHole", _sprite(gunfire.bullet_hole(), (64, 64))


def _sprite(drawing, size, origin=None):
    width, height = size
    x, y = origin or (width / 2, height / 2)
    return svg.document(width, height, drawing, origin=(x, y), pivot=(x / width, 1 - y / height))
