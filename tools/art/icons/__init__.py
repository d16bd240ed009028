"""Icons, drawn about the origin on a grid of 80 units, and rewards on one of 160.

Each module's `drawings()` maps names to drawings. Other pictures may use the functions as props.
"""
