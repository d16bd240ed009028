"""The bake: turns the sources under assets/ and tools/ into the files that the game loads."""
