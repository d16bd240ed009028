"""Flashes, clouds, charms and particles. Every drawing lies around (0, 0).

An animated drawing is a function of `time`, which runs from 0 at its first frame towards 1.
"""
