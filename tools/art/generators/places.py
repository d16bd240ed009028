"""Everything under `places/`; docs/places.md lists it."""

from ..places import city_maps, fights, premises, props, quarter, skyline, story, traffic, works, world


def sprites():
    for module in (skyline, premises, props, works, fights, world, city_maps, quarter, traffic, story):
        for address, picture in module.sprites():
            yield f"places/{address}", picture
