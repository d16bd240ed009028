"""The game's colours, and the lighter and darker tones made from them."""

INK = "#0E1420"
NIGHT = "#172338"
SLATE = "#263A55"
STEEL = "#8FA3BD"
CREAM = "#F4E9CF"
WHITE = "#FFFFFF"
BRASS = "#E0AE4C"
BRASS_LIGHT = "#F7DC94"
BRASS_DARK = "#9A6B22"
GREEN = "#3FA468"
OXBLOOD = "#B5342F"
TEAL = "#2E9CA6"
VIOLET = "#8A5BC7"
BLUE = "#2F6FA8"
GREY = "#6B7482"

# Materials that many drawings share.
WOOD = "#8A5632"
COPPER = "#C9743E"
BURLAP = "#CDB27E"
LAMPLIGHT = "#F3CF85"
FLAME = "#FFB347"
PINK = "#E8739E"
ORANGE = "#E5853A"
SKY = "#4C93D9"
TURQUOISE = "#35C4BC"

RARITY_COLOURS = {"Common": "#A9805A", "Rare": STEEL, "Epic": VIOLET, "Legendary": BRASS, "Unique": "#D2483F"}


def mix(colour, other, amount):
    """The colour that lies `amount` (0 to 1) of the way from `colour` to `other`."""
    channels = zip(bytes.fromhex(colour[1:]), bytes.fromhex(other[1:]))
    return "#" + "".join(f"{round(start + (end - start) * amount):02X}" for start, end in channels)


def shade(colour, amount=0.3):
    """The colour in shadow. Shadows are cool: they lean to ink, not to black."""
    return mix(colour, INK, amount)


def tint(colour, amount=0.3):
    """The colour in the light."""
    return mix(colour, WHITE, amount)
