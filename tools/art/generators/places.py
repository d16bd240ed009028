"""Everything under `places/`; docs/places.md lists it."""

from ..places import premises, props, skyline, works


def sprites():
    for module in (skyline, premises, props, works):
        for address, picture in module.sprites():
            yield f"places/{address}", picture
