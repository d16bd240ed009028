"""The businesses: how each one's house looks, and the colours of its rooms and its car."""

from dataclasses import dataclass

from ..palette import BLUE, BRASS, COPPER, CREAM, GREEN, ORANGE, OXBLOOD, PINK, TEAL, TURQUOISE, VIOLET
from . import emblems as sign
from .cities import CITIES, COUNTRY
from .common import STONE
from .facades import Facade, arched, canopy, dome, fin, gambrel, loading_bay, mansard, marquee, mission, pediment
from .facades import porthole, portico, ribbon, sash, sawtooth, shuttered, stepped
from .walls import ashlar, boards, bricks, planks, stucco, tiles

FRONTS = {
    "A1": Facade("#8A4A40", COPPER, bricks, stepped, sash, loading_bay, sign.jug),
    "B1": Facade("#4E3F6E", OXBLOOD, bricks, mansard, arched, canopy, sign.cocktail),
    "D1": Facade("#B9AE94", BRASS, ashlar, pediment, sash, portico, sign.coin),
    "E1": Facade("#4F7A96", BLUE, tiles, mission, porthole, canopy, sign.shirt),
    "F1": Facade("#3F6258", ORANGE, boards, gambrel, porthole, loading_bay, sign.anchor),
    "A2": Facade("#A2583A", BRASS, bricks, sawtooth, arched, loading_bay, sign.tankard),
    "B2": Facade("#2F4468", ORANGE, bricks, stepped, sash, marquee, sign.trumpet),
    "D2": Facade("#8C8A88", GREEN, ashlar, dome, arched, portico, sign.chart),
    "E2": Facade("#B08A5A", TEAL, bricks, sawtooth, ribbon, canopy, sign.hanger),
    "F2": Facade("#7A3A36", STONE, bricks, pediment, sash, loading_bay, sign.cog),
    "A3": Facade("#E2C08E", "#9A4A6A", stucco, mission, shuttered, canopy, sign.grapes),
    "B3": Facade("#A83A44", BRASS, stucco, fin, arched, marquee, sign.reel),
    "D3": Facade("#E4D2B0", COPPER, stucco, dome, arched, portico, sign.coin),
    "E3": Facade("#DE9A86", GREEN, stucco, mansard, shuttered, canopy, sign.star),
    "F3": Facade("#5E8FA8", CREAM, planks, dome, porthole, marquee, sign.lifebuoy),
    "A4": Facade("#8A6444", TURQUOISE, ashlar, stepped, ribbon, marquee, sign.star),
    "B4": Facade("#5B3F90", PINK, stucco, dome, arched, marquee, sign.cocktail),
    "D4": Facade("#8E2A4A", BRASS, tiles, fin, porthole, marquee, sign.die),
    "E4": Facade("#2F6A80", PINK, tiles, fin, ribbon, canopy, sign.hanger),
    "F4": Facade("#7A5A48", BRASS, boards, sawtooth, ribbon, loading_bay, sign.cog),
    "A5": Facade("#E88FAE", TURQUOISE, stucco, fin, ribbon, marquee, sign.die),
    "B5": Facade("#D9B070", PINK, boards, gambrel, shuttered, canopy, sign.parasol),
    "D5": Facade("#EFE2C4", VIOLET, stucco, stepped, ribbon, portico, sign.star),
    "E5": Facade("#6CC4B8", CREAM, stucco, pediment, porthole, portico, sign.coin),
    "F5": Facade("#DDE4E4", BLUE, planks, mission, porthole, canopy, sign.helm),
    "Event": Facade("#9A3830", CREAM, boards, gambrel, shuttered, loading_bay, sign.jug),
}
BY_BOAT = ("B5", "E5")


@dataclass(frozen=True)
class Business:
    id: str
    facade: Facade

    @property
    def kind(self):
        return "A" if self.id == "Event" else self.id[0]

    @property
    def city(self):
        return COUNTRY if self.id == "Event" else CITIES[int(self.id[1]) - 1]


BUSINESSES = [Business(*row) for row in FRONTS.items()]


def businesses_in(city):
    return [business for business in BUSINESSES if business.city is city]
