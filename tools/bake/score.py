"""Plays an ABC score on sampled instruments."""

import re
from array import array
from pathlib import Path

from bake.errors import BakeError
from bake.samples import RATE, run_program

SOUND_FONT = Path("/usr/share/sounds/sf3/FluidR3Mono_GM.sf3")
COMPLAINT = re.compile(r"^(?:Error|Warning)(?: in line-char (\d+)\S*)?[ :]*(.*)", re.MULTILINE)
SYNTHESISER_SETTINGS = {
    "synth.dynamic-sample-loading": 1,
    "synth.chorus.active": 0,
    "synth.gain": 0.3,
    "synth.reverb.room-size": 0.5,
    "synth.reverb.damp": 0.4,
    "synth.reverb.level": 0.6,
}


def play_score(text, scratch):
    """The samples, with the last notes ringing out, and the seconds up to the last bar line."""
    if not SOUND_FONT.exists():
        raise BakeError(f"{SOUND_FONT} is not installed; see tools/packages.txt")
    score, midi, recording = scratch / "score.abc", scratch / "score.mid", scratch / "score.raw"
    score.write_text(text, encoding="utf-8")

    # abc2midi ends well even when a bar is a beat short, and only says so.
    report = run_program(["abc2midi", score, "-o", midi]).decode(errors="replace")
    if complaint := COMPLAINT.search(report):
        raise BakeError(_described(complaint, text))
    if not midi.exists():
        raise BakeError("there is no tune in it")

    settings = [f"-o{name}={value}" for name, value in SYNTHESISER_SETTINGS.items()]
    output = ["-r", str(RATE), "-T", "raw", "-O", "float", "-F", recording]
    run_program(["fluidsynth", "-niq", *settings, *output, SOUND_FONT, midi])
    return array("f", recording.read_bytes()), _seconds_of_whole_bars(run_program(["mftext", midi]).decode())


def _described(complaint, text):
    """Quotes the line, since included files have shifted its number."""
    number = int(complaint[1] or 0)
    return ": ".join([complaint[2], *text.splitlines()[number - 1 : number]])


def _seconds_of_whole_bars(events):
    """Holds for a score that keeps one tempo and one metre, as a loop does."""
    ticks_per_quarter = int(re.search(r"division=(\d+)", events)[1])
    quarter_seconds = int(re.search(r"quarter-note=(\d+)", events)[1]) / 1e6
    beats, beat_unit = map(int, re.search(r"signature=(\d+)/(\d+)", events).groups())
    quarters_per_bar = 4 * beats / beat_unit
    last_note = max(map(int, re.findall(r"Time=(\d+)\s+Note on", events)), default=0)
    bars = last_note // (ticks_per_quarter * quarters_per_bar) + 1
    return bars * quarters_per_bar * quarter_seconds
