#!/usr/bin/env python3
"""Traces the guns' side views from their model files into SVG icons, so that the lobby's and the battle's weapon
sprites are known by the same outlines as the models. Run it after changing a gun:

    tools/icons/trace_guns.py content/models/weapons content/sprites/weapons

Each shape is drawn as seen from the gun's right side (+x looks at the viewer, +z to the right, +y up): extrusions
along x by their outline, boxes by their turned rectangle, lathes by their profile along their axis. A dark outline
round the whole keeps the icon readable on any panel."""
import math
import sys
import tomllib
from pathlib import Path

SCALE = 100  # SVG units a model unit
PAD = 10


def rotate_x(point, degrees):
    # A turn about x moves (z, y): the same turn the model bake applies, seen from the side.
    z, y = point
    a = math.radians(degrees)
    return (z * math.cos(a) + y * math.sin(a), y * math.cos(a) - z * math.sin(a))


def polygons(shape):
    at = shape.get("at", [0, 0, 0])
    rx = shape.get("rotate", [0, 0, 0])[0]
    repeats = shape.get("repeat")
    steps = [{"count": 1}]
    if isinstance(repeats, dict):
        steps = [repeats]
    elif isinstance(repeats, list):
        steps = repeats
    copies = [(0.0, 0.0)]
    for step in steps:
        offset = step.get("at", [0, 0, 0])
        copies = [(cz + offset[2] * i, cy + offset[1] * i) for cz, cy in copies for i in range(step.get("count", 1))]
    if "extrude" in shape and shape.get("axis", "z") == "x":
        outline = [(p[0], p[1]) for p in shape["extrude"]]
    elif "box" in shape:
        w, h, d = shape["box"]
        outline = [(-d / 2, -h / 2), (d / 2, -h / 2), (d / 2, h / 2), (-d / 2, h / 2)]
    elif "lathe" in shape:
        profile = shape["lathe"]
        # A lathe turned 90 degrees about x runs along z: its profile's radius across, its height along.
        outline = [(p[1], p[0]) for p in profile] + [(p[1], -p[0]) for p in reversed(profile)]
    else:
        return []
    result = []
    for cz, cy in copies:
        points = [rotate_x(p, rx) if "lathe" not in shape else rotate_x(p, rx - 90) for p in outline]
        result.append([(at[2] + cz + z, at[1] + cy + y) for z, y in points])
    return result


def tone(palette, name):
    value = palette.get(name, name)
    return value if value.startswith("#") else "#808080"


def trace(model: Path):
    data = tomllib.loads(model.read_text())
    palette = data.get("palette", {})
    drawn = []
    for shape in data.get("shape", []):
        colour = tone(palette, shape.get("color", "#808080"))
        for polygon in polygons(shape):
            drawn.append((polygon, colour))
    zs = [z for polygon, _ in drawn for z, _ in polygon]
    ys = [y for polygon, _ in drawn for _, y in polygon]
    left, right, bottom, top = min(zs), max(zs), min(ys), max(ys)
    width = (right - left) * SCALE + 2 * PAD
    height = (top - bottom) * SCALE + 2 * PAD

    def path(polygon):
        return "M" + " L".join(f"{(z - left) * SCALE + PAD:.1f} {(top - y) * SCALE + PAD:.1f}" for z, y in polygon) + "Z"

    comment = data and model.read_text().splitlines()[0].lstrip("# ").strip()
    lines = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width:.0f}" height="{height:.0f}" '
             f'viewBox="0 0 {width:.0f} {height:.0f}">',
             f"  <!-- Traced from models/weapons/{model.stem}: {comment} -->",
             '  <g fill="none" stroke="#0c0e12" stroke-width="7" stroke-linejoin="round">']
    lines += [f'    <path d="{path(p)}"/>' for p, _ in drawn]
    lines += ["  </g>", '  <g stroke="#0c0e12" stroke-width="1" stroke-linejoin="round">']
    lines += [f'    <path d="{path(p)}" fill="{c}"/>' for p, c in drawn]
    lines += ["  </g>", "</svg>"]
    return "\n".join(lines) + "\n"


def main():
    source, target = Path(sys.argv[1]), Path(sys.argv[2])
    target.mkdir(parents=True, exist_ok=True)
    for model in sorted(source.glob("*.toml")):
        (target / f"{model.stem}.svg").write_text(trace(model))


if __name__ == "__main__":
    main()
