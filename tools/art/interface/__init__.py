"""Every sprite of the menus, popups and the fight's HUD. assets/sprites/README.md lists them."""

from . import accents, buttons, icons, panels, title


def draw():
    for subject in (accents, buttons, icons, panels, title):
        subject.draw()
