"""Turns the text sources in assets/ into the files that the game loads."""
