"""The gameplay HUD objects a level needs beside the player rig."""


def add_hud(s, player_body):
    """Adds the HUD for the player object `player_body`; returns the HUD root id or None."""
    return None
