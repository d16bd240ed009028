"""Mixes a sound from a recipe: layers of sox effects, one a line. docs/art.md describes the format."""

from array import array

from bake.errors import BakeError
from bake.samples import RATE, RAW, amplified, mix_into, peak_level, sample_count, sox, through_effects

# Sox clips between effects, so layers are mixed and handed on well below full scale.
WORKING_PEAK = -12


def play_recipe(text):
    mix = array("f")
    for line in text.splitlines():
        words = line.partition("#")[0].split()
        if not words:
            continue
        try:
            if words[0] == "all":
                mix = through_effects(_at_peak(mix, WORKING_PEAK), words[1:])
            else:
                _add_layer(mix, *words)
        except (BakeError, TypeError, ValueError) as error:
            raise BakeError(f'"{line.strip()}": {error}') from error
    return mix


def _add_layer(mix, starts, peak, *effects):
    layer = _at_peak(array("f", sox("-r", RATE, "-c", 1, "-n", *RAW, "-", *_finite(effects))), float(peak))
    for start in starts.split(","):
        mix_into(mix, layer, sample_count(float(start)))


def _finite(effects):
    # Without a length, sox would synthesise for ever.
    if len(effects) < 2 or effects[0] != "synth" or not float(effects[1]) > 0:
        raise BakeError("a layer is: START[,START...] PEAK synth SECONDS ...")
    return effects


def _at_peak(samples, level):
    return amplified(samples, level - peak_level(samples))
