"""Everybody who is described in a .people file."""

from ..people.cast import read_cast
from ..people.outputs import OUTPUTS


def sprites():
    for role in read_cast():
        for output, name in role.wanted:
            yield from OUTPUTS[output](role.person, name)
