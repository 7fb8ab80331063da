"""The node of a template tree (name, transform, rect, components, children), shared by the
generators of the scene's templates."""


def node(name, children=None, components=None, position=None, active=None, rect=None, scale=None, yaw=None):
    n = {"name": name}
    if active is not None:
        n["active"] = active
    if position is not None:
        n["position"] = [round(v, 4) for v in position]
    if yaw is not None:
        n["rotation"] = [0, yaw, 0]  # Euler degrees; yaw 0 faces +Z, 90 faces +X (the back)
    if scale is not None:
        n["scale"] = scale
    if rect is not None:
        n["rect"] = rect
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n
