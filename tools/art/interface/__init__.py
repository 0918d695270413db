"""Every sprite of the menus, popups and the fight's HUD. assets/sprites/README.md lists them."""

from . import (
    accents,
    avatars,
    buttons,
    challenges,
    emblems,
    hud,
    icons,
    panels,
    products,
    quests,
    story_map,
    title,
    tower,
    wheel,
)

SUBJECTS = (
    accents,
    avatars,
    buttons,
    challenges,
    emblems,
    hud,
    icons,
    panels,
    products,
    quests,
    story_map,
    title,
    tower,
    wheel,
)


def draw():
    for subject in SUBJECTS:
        subject.draw()
