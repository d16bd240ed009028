"""The drawings that are made by code."""
