"""The colour of each hero kind, shared by the pictures (make_sprites.py) and
the effects toolkit's content (make_effects.py), so a hero's logo, portal,
colour and effects agree."""

HERO_COLOURS = {
    "HeroGhost": "#8C8CD8",
    "HeroFlash": "#FF3B30",
    "HeroHulk": "#34C759",
    "HeroIronMan": "#FF9500",
    "HeroHarley": "#FF2D95",
    "HeroIceGirl": "#5AC8FA",
    "HeroSharkMan": "#007AFF",
    "HeroSilverSurfer": "#A8A8B8",
}
