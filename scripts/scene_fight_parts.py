"""The fight's pieces of the prison templates, used by gen_scene_templates.py: the components
on a room's exit point and on the world gate's hide point (trigger volumes that hide the
attackers walking into them).

The boxes are tall (Y) so that they catch a figure whatever the height of the point they sit
on, and just wide enough across the floor to catch a figure that stops at the point: a room's
exit box reaches no further right than z = exit + 0.4, clear of the guard's reach around the
post and below the z where attackers stop steering toward the guard."""


def room_exit_components():
    """Components of a room's "WorldChange/ExitPoint"."""
    return [
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 0, 0], "size": [1.4, 4.0, 0.8]},
        {"type": "ExitPointPoroxy"},
    ]


def gate_exit_components():
    """Components of a world's "gate/Path/HidePoint"."""
    return [
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 0, 0], "size": [1.2, 4.0, 1.2]},
        {"type": "WinPointProxy"},
    ]
