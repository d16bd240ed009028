"""Finds every sprite of the game, drawn by hand or generated."""

import re
from typing import NamedTuple

from bake.errors import BakeError
from bake.generators import run_generators
from bake.svg_source import self_contained
from bake.workshop import sources_in

ADDRESS = re.compile(r"[^/\t\n]+(/[^/\t\n]+)+")

# The skill tree shows the pictures of every business, and the map of a city its streets. Sharing a folder, the five
# pictures would share the streets' large page, which the tree would then read for one of them.
CITY_BUSINESSES = {
    f"places/city/{city}/{letter}{number}": f"places/city/{city}/businesses"
    for number, city in enumerate(("NewYork", "Chicago", "Hollywood", "LasVegas", "Miami"), start=1)
    for letter in "ABDEF"
}

# What flies from a blast in a fight and from a floor that a business opens.
DEBRIS = [f"effects/debris_{number}" for number in range(4)]

# A change of page costs a draw call. So the small folders that every business shows share one, and the kit's two
# largest pictures leave, which lets the rest of it fit on one.
OTHER_ATLAS = {
    "places/doors": "places/works",
    "places/sky": "places/works",
    "idle/effects": "places/works",
    "kit/backdrop": "kit/large",
    "kit/rays": "kit/large",
    "fight/crosshair": "fight/auras",
    "fight/badges": "fight/auras",
} | dict.fromkeys(DEBRIS, "fight/blasts") | CITY_BUSINESSES

# Some pictures are drawn from a small page of their own, and keep their places in their folder as well, so that
# nothing else there moves and every other picture's smaller sizes stay as they were. A sequence may be named without
# the number of its frame.
#
# A page costs its memory for as long as any of its pictures is shown. The closed safes are shown alone, as beside a
# new game's privacy question.
SAFES = {f"items/safe{colour}": "items/safes" for colour in ("Steel", "Violet", "Brass", "Bullets", "Class")}

# A change of page costs a draw call, and a fight's effects overlap from one fighter to the next, taking turns on the
# effects' two pages and the icons'. So each kind that is drawn many times over has a page: the shots, each drawing its
# tracer, its muzzle flash and its sparks; the blasts, with their flames and the debris that `OTHER_ATLAS` keeps there;
# and what a fighter wears at its feet: a shield, a buff, a debuff, healing or a daze, with its badge, and the crosshair
# of whoever aims at it. The fight draws the badges and the crosshair from copies of the icons that lie on that page
# alone. The tracers and the flashes shine in the business and the minigames too, which is why their page holds nothing
# larger.
TRACERS = [f"effects/tracer{colour}" for colour in ("", "Blue", "Green", "Red", "White")]
SHOTS = dict.fromkeys([*TRACERS, "effects/muzzleFlash", "effects/hit"], "fight/shots")
BLASTS = dict.fromkeys([f"effects/{name}" for name in ("blast", "fire")], "fight/blasts")
AURAS = dict.fromkeys([f"effects/{name}" for name in ("shield", "buff", "debuff", "heal", "stun")], "fight/auras")

# A business draws few items and managers, each from a folder's large page, and holds that page for as long as it is
# open: the case of a city's pack in its side bar, the pictures of its tasks, the case of the money that it gave while
# the player was away and the potion of the bonus strip below it, the club's diamonds in the list of super managers
# over it, and the body and head of each manager at his post. So those have a page of their own; the managers'
# portraits are shown in panels alone.
CASH_CASES = [f"items/cashCase{city}" for city in ("NewYork", "Chicago", "Hollywood", "LasVegas", "Miami", "Event")]
TASK_PICTURES = [
    f"items/{name}" for name in ("bullets2", "powerUpTeal", "bossMoney2", "chestWooden", "cards", "packPaper")
]
BUSINESS_ITEMS = dict.fromkeys(
    [*CASH_CASES, *TASK_PICTURES, "items/packEvent", "items/powerUpBrass", "items/diamonds2"], "items/business"
)
MANAGER_FIGURES = dict.fromkeys(
    [
        f"people/managers/{post}_{title}{number}_{part}"
        for post in ("floor", "elevator", "BaseManager")
        for title in ("junior", "senior", "executive")
        for number in (1, 2)
        for part in ("Idle_0", "head")
    ],
    "people/managers/atWork",
)

# The calendar of daily rewards, which the quarter opens from the end of the first hour, shows a week of its rewards at
# once, and would hold both of the items' whole pages for a few of them. Where a screen holds those pages anyway, it
# draws them from there.
DAILY_REWARDS = dict.fromkeys(
    [
        f"items/{name}"
        for name in ("bossMoney3", "powerUpGreen", "keyLegendary", "masterKey", "voucherNewYork", "voucherBullets")
        + ("chestRare", "ticket")
    ],
    "items/daily",
)

# The turning rays behind a reward stay on screen long after the title's backdrop beside them has gone.
RAYS = {"kit/rays": "kit/rays"}

# A fight, its squad's choice and the panel that it won show the picture of the one business fought for: each
# business's picture, and each city's, has a page of its own, as has each of the player's portraits, faces and
# standing figures, which stand in the fights, the profile and the choice of a name beside no other capo's on a new
# player's way.
CITIES = ("NewYork", "Chicago", "Hollywood", "LasVegas", "Miami")
PLACE_PICTURES = [
    *(f"places/pictures/{letter}{number}" for number in range(1, len(CITIES) + 1) for letter in "ABDEF"),
    *(f"places/pictures/{city}" for city in CITIES),
]
PLAYER_LOOKS = [f"people/{kind}/Player{number}" for kind in ("portraits", "faces", "standing") for number in range(8)]
# The shop opens on the portrait of the capo whom a first purchase gives, beside no other capo's; the capos' list, which
# holds his folder's page anyway, draws him from there.
FIRST_PURCHASE_CAPO = "people/portraits/BrunoTessaro"
PICTURES_ALONE = {address: f"{address.rpartition('/')[0]}/one/{address.rpartition('/')[2]}"
                  for address in [*PLACE_PICTURES, *PLAYER_LOOKS, FIRST_PURCHASE_CAPO]}

# Until a new player's squad is full, its capos are the rare ones, each in its turn, none of whom has an ability of
# his own, and its ladder and story fights are against the plain rival and the three bosses: the fight's start panel
# shows those rivals, the squad's choice the squad's portraits and the player's ability, and the fight their faces and
# that ability again, each beside no other capo's or ability's. So each of the four has a small page; a screen that
# holds its folder's page anyway for the others, as the capos' list holds the portraits', draws them from there.
NEWCOMER_SQUAD = ("BowlerBob", "StoutLenny", "NicoPistachio", "JoeShaft", "MarioMustache", "Smoky")
FIRST_RIVALS = ("Normal", "Molotov", "Balzoni", "Stun")
PLAYER_ABILITIES = ("DamageGrenade", "DamageReflection", "FlashGrenade")
FIRST_FIGHTERS = (
    dict.fromkeys([f"people/portraits/{name}" for name in NEWCOMER_SQUAD], "people/portraits/squad")
    | dict.fromkeys([f"people/faces/{name}" for name in NEWCOMER_SQUAD], "people/faces/squad")
    | dict.fromkeys([f"people/portraits/{name}" for name in FIRST_RIVALS], "people/portraits/rivals")
    | dict.fromkeys([f"abilities/{name}" for name in PLAYER_ABILITIES], "abilities/player")
)

# The gold glow and the sparkles light up a skill, a passive ability and the cash in the top bar, on nearly every
# screen, beside none of the larger effects; the rising arrows join the sparkles where a level goes up in a
# business's level panel. A fight that holds the effects' page draws its arrows from there.
GLINTS = dict.fromkeys(["effects/glowGold", "effects/sparkle", "effects/buffArrow"], "effects/glints")

# The bars stand on nearly every screen, the map, the squad's choice and the fight each add a few icons of their own,
# a business's side bar names a few more that it shows as the game goes on, so that they are read ahead as it opens,
# a task at the top of a business, the chapter's or a special one, shows the icon of its kind and of its reward, the
# level panel of a floor shows its rows' icons and names its cards and clan coins, the welcome back offers its video,
# the fight hub's bar and cards of the fight modes and the shop's tabs show theirs, and so do the capos' list and a
# capo's profile, which hold the portraits' pages beside them, and the super managers' list: together they are more
# than half of the icons' folder.
EVERYDAY_ICONS = dict.fromkeys(
    [
        f"icons/{name}"
        for name in (
            *(f"cash{city}" for city in (*CITIES, "Event")),
            *("add", "arrowLeft", "boost", "bossMoney", "briefcase", "bullets", "business", "capos", "car", "cards"),
            *("cash", "chest", "clanCoin", "diamond", "friends", "gear", "health", "heistPoints", "offer", "plus"),
            *("profile", "ranking", "safe", "skull", "story", "swap", "unlocked"),
            *("check", "chevronDown", "chevronLeft", "chevronRight", "chevronUp", "classBuffer", "classFighter"),
            *("classTank", "clock", "crosshair", "elevator", "energy", "eventPoints", "fastForward", "fight"),
            *("firepower", "floor", "gift", "globe", "hat", "idleCash", "info", "lock", "manager", "map", "noVideos"),
            *("overview", "pin", "powerUp", "quarter", "quests", "question", "refresh", "revolver", "settings"),
            *("shield", "shop", "skillTree", "skip", "star", "superManager", "upgrade", "video", "wheel"),
        )
    ],
    "icons/everyday",
)

# A new player's fights aim at fighters who wear nothing at their feet, and would hold the whole page of what they
# wear for the crosshair alone. Where they do wear something, that page is in memory anyway, and the crosshair drawn
# from it takes no call of its own among theirs: so it is drawn from its folder's page whenever that page is held.
AIM = {"fight/crosshair": "fight/aim"}
# A skyline, behind a business and on the loading screen, draws its stars, clouds and beams beside its city's own
# page. Over a fight or the map the loading screen would hold the page of the business's works for those alone; in a
# business, which holds that page anyway, they are drawn from there at no call of their own.
SKYLINE = dict.fromkeys([f"places/sky/{name}" for name in ("beam", "cloud", "stars")], "places/sky/all")
# Smoky speaks every tutorial's pages at ease, over a business that holds its own pages beside him; a story's
# dialogue, which shows his other moods, holds his page anyway, and draws him at ease from there.
GUIDE = {"people/story/Smoky/Neutral": "people/story/Smoky/one/Neutral"}
# The fight hub's list ends in the offer of the big pack of capos, whose open safe a tall screen shows from the first
# visit and a shorter one once the list is scrolled down: the hub would hold the items' largest page for it alone.
# Where that page is held for other items, the safe is drawn from there.
BIG_PACK_SAFE = {"items/safeBrassOpen": "items/bigPack"}
DRAWN_FROM_HOME_WHEN_HELD = (
    set(AIM) | set(SKYLINE) | set(DEBRIS) | set(GUIDE) | set(DAILY_REWARDS) | set(BIG_PACK_SAFE)
    | set(FIRST_FIGHTERS) | {"effects/buffArrow", FIRST_PURCHASE_CAPO}
)

# A floor that a business opens, and a crate or a revolver's shot in the minigames, goes up in a puff of smoke beside
# none of the larger effects, which would hold both of the effects' pages for that puff alone. The floor's debris
# come with it: in a fight they fly from the blasts, and are drawn from the blasts' page while it is held.
PUFFS = dict.fromkeys(["effects/poof", "effects/smoke", *DEBRIS], "effects/puffs")

OWN_PAGE = (
    SAFES | SHOTS | BLASTS | AURAS | BUSINESS_ITEMS | DAILY_REWARDS | MANAGER_FIGURES | RAYS | PICTURES_ALONE | GLINTS
    | EVERYDAY_ICONS | AIM | SKYLINE | PUFFS | GUIDE | BIG_PACK_SAFE | FIRST_FIGHTERS
)
FRAME_NUMBER = re.compile(r"_\d+$")


def _listed_as(address, table):
    """The name under which a table of sprites lists this one: its own address, or the name of its sequence without
    the number of its frame; None where the table lists neither."""
    return next((name for name in (address, FRAME_NUMBER.sub("", address)) if name in table), None)


class Sprite(NamedTuple):
    address: str
    origin: str
    svg_key: str

    @property
    def atlas(self):
        """The atlas whose page the index points to."""
        listing = _listed_as(self.address, OWN_PAGE)
        return OWN_PAGE[listing] if listing else self.home_atlas

    @property
    def home_is_listed(self):
        """Whether the index names the sprite's place in its home atlas as well, to be drawn from there while that
        atlas's page is held for other sprites."""
        return _listed_as(self.address, DRAWN_FROM_HOME_WHEN_HELD) is not None and self.home_atlas != self.atlas

    @property
    def home_atlas(self):
        """The atlas that keeps a place for the sprite, which is the same one unless the sprite has a page of its own."""
        folder = self.address.rpartition("/")[0]
        return OTHER_ATLAS.get(self.address) or OTHER_ATLAS.get(folder, folder)

    def error(self, reason):
        return BakeError(f"{self.origin}: {self.address}: {reason}")


def find_sprites(workshop):
    """All sprites, sorted by address."""
    generated = run_generators(workshop, "tools/art/generators", "sprites")
    sprites = {}
    for sprite in [*_drawn_by_hand(workshop), *(Sprite(address, module, key) for module, address, key in generated)]:
        if not ADDRESS.fullmatch(sprite.address):
            raise sprite.error("an address is <folder>/<name>")
        if sprite.address in sprites:
            raise sprite.error(f"the address is already taken by {sprites[sprite.address].origin}")
        sprites[sprite.address] = sprite
    return sorted(sprites.values())


def _drawn_by_hand(workshop):
    folder = workshop.assets / "art"
    for path in sources_in(folder, "*.svg"):
        try:
            text = self_contained(path.read_text(encoding="utf-8"), path.parent)
        except (BakeError, UnicodeDecodeError) as error:
            raise BakeError(f"{workshop.name_of(path)}: {error}") from error
        address = path.relative_to(folder).with_suffix("").as_posix()
        yield Sprite(address, workshop.name_of(path), workshop.cache.add(text.encode()))
