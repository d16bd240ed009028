"""Sound in memory: interleaved stereo floats, and the programs that make and shape it."""

import math
import operator
import subprocess
from array import array

from bake.errors import BakeError

RATE = 44100
CHANNELS = 2
RAW = ["-t", "f32", "-r", str(RATE), "-c", str(CHANNELS)]
MOMENT_SECONDS = 0.1


def run_program(command, data=b""):
    """The program's output."""
    try:
        run = subprocess.run(command, input=data, capture_output=True)
    except FileNotFoundError as error:
        raise BakeError(f"{command[0]} is not installed; see tools/packages.txt") from error
    if run.returncode != 0:
        raise BakeError(f"{command[0]}: {(run.stderr or run.stdout).decode(errors='replace').strip()}")
    return run.stdout


def sox(*arguments, data=b""):
    # -R seeds the noise, so that a recipe always gives the same sound.
    return run_program(["sox", "-R", "-V1", *map(str, arguments)], data)


def through_effects(samples, effects):
    return array("f", sox(*RAW, "-", *RAW, "-", *effects, data=samples.tobytes()))


def sample_count(seconds):
    return round(seconds * RATE) * CHANNELS


def mix_into(target, samples, start=0):
    """Adds the samples to the target, which grows if they reach past its end."""
    end = start + len(samples)
    target.extend([0.0] * (end - len(target)))
    target[start:end] = array("f", map(operator.add, target[start:end], samples))


def amplified(samples, gain):
    factor = 10 ** (gain / 20)
    return array("f", (sample * factor for sample in samples))


def decibels(amplitude):
    return 20 * math.log10(max(amplitude, 1e-9))


def peak_level(samples):
    return decibels(max(max(samples), -min(samples)))


def mean_level(samples):
    return decibels(math.sqrt(_energy(samples) / len(samples)))


def loudest_moment_level(samples):
    """The mean level of the loudest tenth of a second, which is how loud a short sound seems."""
    window = sample_count(MOMENT_SECONDS)
    energy = max(_energy(samples[start : start + window]) for start in range(0, len(samples), window // 5))
    return decibels(math.sqrt(energy / window))


def _energy(samples):
    return sum(map(operator.mul, samples, samples))
