"""The pictures that panels, buttons and bars are made of. Each module's `pictures()` maps names to documents."""
