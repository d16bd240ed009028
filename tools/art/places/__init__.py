"""Skies, streets, houses, rooms and maps. A thing that stands has its feet at the origin; up is negative y."""
