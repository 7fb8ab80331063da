"""The fight's pieces of the prison templates, used by gen_scene_templates.py: the components
on a room's exit point and on the world gate's hide point (trigger volumes that hide the
attackers walking into them)."""


def room_exit_components():
    """Components of a room's "WorldChange/ExitPoint"."""
    return []


def gate_exit_components():
    """Components of a world's "gate/Path/HidePoint"."""
    return []
