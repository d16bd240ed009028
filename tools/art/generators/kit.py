"""The widget pictures, under `kit/`."""

from ..widgets import cards, controls, frames, marks


def sprites():
    for module in (frames, controls, cards, marks):
        for name, picture in module.pictures().items():
            yield f"kit/{name}", picture
