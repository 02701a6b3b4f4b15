"""Pieces shared by the level generators: the scene writer, the player rig, its HUD and the enemies."""
