"""Bakes scores and recipes into music that loops and effects that are level with each other."""

import re
import tempfile
from pathlib import Path

from bake import samples
from bake.cache import code_version, digest
from bake.errors import BakeError
from bake.recipe import play_recipe
from bake.score import play_score
from bake.workshop import sources_in

# Decibels below full scale.
MUSIC_LEVEL = -24
EFFECT_LEVEL = -17
PEAK_LIMIT = -2
SILENCE = -60

FADE_SECONDS = 0.005
INCLUDE = re.compile(r"^%%abc-include (\S+)\n", re.MULTILINE)
LEVEL = re.compile(r"^[#%] level: ([-+]?\d+)", re.MULTILINE)


def bake_sounds(workshop):
    """The products below audio/."""
    folder = workshop.assets / "audio"
    version = code_version("recipe", "samples", "score", "sounds")
    products, jobs = {}, []
    for path in sorted(sources_in(folder, "*.abc") + sources_in(folder, "*.sox")):
        origin, address = workshop.name_of(path), path.relative_to(folder)
        is_music = address.parts[0] == "music"
        name = f"audio/{address.with_suffix('.ogg' if is_music else '.wav').as_posix()}"
        if name in products:
            raise BakeError(f"{origin}: another source has the same address")
        text = _with_includes(path, origin)
        products[name] = key = digest(version, is_music, path.suffix, text)
        if not workshop.cache.has(key):
            jobs.append((key, origin, text, is_music))
    workshop.run_all(_bake_sound, jobs)
    return products


def _with_includes(path, origin):
    try:
        return INCLUDE.sub(lambda match: (path.parent / match[1]).read_text("utf-8"), path.read_text("utf-8"))
    except (OSError, UnicodeDecodeError) as error:
        raise BakeError(f"{origin}: {error}") from error


def _bake_sound(cache, key, origin, text, is_music):
    stated_level = LEVEL.search(text)
    offset = int(stated_level[1]) if stated_level else 0
    try:
        with tempfile.TemporaryDirectory() as folder:
            scratch = Path(folder)
            sound, seconds = play_score(text, scratch) if origin.endswith(".abc") else (play_recipe(text), None)
            if not sound or samples.peak_level(sound) < SILENCE:
                raise BakeError("it makes no sound")
            if is_music:
                cache.write(key, _music_file(_looped(sound, seconds), offset, scratch / "music.ogg"))
            else:
                cache.write(key, _effect_file(sound, offset, scratch / "effect.wav"))
    except BakeError as error:
        raise BakeError(f"{origin}: {error}") from error


def _looped(sound, seconds):
    """What rings on after the last bar is laid over the first, where it is heard when the loop comes round."""
    if seconds is None:
        return sound
    end = samples.sample_count(seconds)
    loop = sound[:end]
    loop.extend([0.0] * (end - len(loop)))
    for start in range(end, len(sound), end):
        samples.mix_into(loop, sound[start : start + end])
    return loop


def _music_file(loop, offset, file):
    gain = _limited(loop, MUSIC_LEVEL + offset - samples.mean_level(loop))
    samples.sox(*samples.RAW, "-", "-C", 4, file, "gain", gain, data=loop.tobytes())
    return file.read_bytes()


def _effect_file(sound, offset, file):
    sound = samples.amplified(sound, _limited(sound, EFFECT_LEVEL + offset - samples.loudest_moment_level(sound)))
    trim_silence = ["silence", 1, "1s", f"{SILENCE}d"]
    effects = [*trim_silence, "reverse", *trim_silence, "fade", FADE_SECONDS, "reverse"]
    samples.sox(*samples.RAW, "-", "-b", 16, file, *effects, data=sound.tobytes())
    return file.read_bytes()


def _limited(sound, gain):
    return min(gain, PEAK_LIMIT - samples.peak_level(sound))
