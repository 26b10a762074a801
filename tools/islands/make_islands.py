#!/usr/bin/env python3
"""Writes the nine island layouts of data/IslandSetups/ from the table below.

The layouts are authored data; this script is only the pen. Each island is a
noisy round landmass (its main ground, patches of a second ground, a beach
rim, a river on the larger islands) in a ring of water, cut into 8 x 8
expansion blocks. The output is fixed by the table and the seeds, so running
it again gives the same files; the content check validates what is shipped.

    python3 tools/islands/make_islands.py            # rewrite the layouts
    python3 tools/islands/make_islands.py --check    # fail when a file differs
"""
import json
import math
import os
import random
import sys

BLOCK = 8
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "data", "IslandSetups")

# id, size, main ground, patch ground, patches, river, base happiness, weather
ISLANDS = [
    ("Island01", 40, "G", "S", 1, "stream", 10, "TropicalWeather"),
    ("Island02", 48, "G", "M", 2, "river", 15, "TropicalWeather"),
    ("Island03", 56, "S", "R", 3, "river", 20, "DesertWeather"),
    ("Island04", 56, "G", "M", 3, "river", 25, "RainyWeather"),
    ("Island05", 64, "R", "G", 3, "river", 30, "TropicalWeather"),
    ("Island06", 64, "G", "S", 3, "river", 35, "TropicalWeather"),
    ("Island07", 72, "N", "R", 4, "river", 40, "SnowyWeather"),
    ("Island08", 72, "S", "M", 4, "river", 45, "DesertWeather"),
    ("Island09", 80, "G", "N", 5, "river", 50, "SnowyWeather"),
]


def smooth_noise(rng, n, cells=6):
    """Value noise on a coarse lattice, bilinearly smoothed, range about -1..1."""
    lattice = [[rng.uniform(-1.0, 1.0) for _ in range(cells + 2)] for _ in range(cells + 2)]

    def at(u, v):
        x = u / n * cells
        y = v / n * cells
        i, j = int(x), int(y)
        fx, fy = x - i, y - j
        fx = fx * fx * (3 - 2 * fx)
        fy = fy * fy * (3 - 2 * fy)
        a = lattice[j][i] * (1 - fx) + lattice[j][i + 1] * fx
        b = lattice[j + 1][i] * (1 - fx) + lattice[j + 1][i + 1] * fx
        return a * (1 - fy) + b * fy

    return at


def start_block(n):
    c = (n // BLOCK) // 2
    return c, c


def make_cells(n, main, patch, patches, river, rng):
    noise = smooth_noise(rng, n)
    half = n / 2.0
    grid = [["." for _ in range(n)] for _ in range(n)]
    for v in range(n):
        for u in range(n):
            du, dv = (u + 0.5 - half) / half, (v + 0.5 - half) / half
            r = math.hypot(du, dv) + 0.12 * noise(u, v)
            if r < 0.74:
                grid[v][u] = main
            elif r < 0.84:
                grid[v][u] = "B"
            elif r < 1.04:
                grid[v][u] = "W"
    # Patches of the second ground, kept off the starting block so the first
    # buildings always find the main ground.
    sbu, sbv = start_block(n)
    for _ in range(patches):
        for _attempt in range(50):
            cu, cv = rng.randrange(n // 5, n - n // 5), rng.randrange(n // 5, n - n // 5)
            if abs(cu // BLOCK - sbu) > 1 or abs(cv // BLOCK - sbv) > 1:
                break
        radius = rng.uniform(n * 0.07, n * 0.12)
        for v in range(n):
            for u in range(n):
                if grid[v][u] == main and math.hypot(u - cu, v - cv) + 1.5 * noise(v, u) < radius:
                    grid[v][u] = patch
    # A river two cells wide from the north coast inwards: the water where
    # boats sail and roads and paths cross on bridges. It runs in the block
    # column beside the start (east or west by the seed), so the starting
    # blocks stay dry; the stream of the first island ends in the middle.
    side = rng.choice([-1, 1])
    column = (sbu + side) * BLOCK
    length = n // 2 + 2 if river == "stream" else n
    u = float(column + 3)
    for v in range(length):
        u = min(max(u + rng.uniform(-0.7, 0.7), column + 1.0), column + 5.0)
        for w in (int(u), int(u) + 1):
            if grid[v][w] in (main, patch, "B"):
                grid[v][w] = "W"
    return ["".join(row) for row in grid]


def block_cells(cells, bu, bv, n):
    return [cells[v][u] for v in range(bv * BLOCK, min(n, (bv + 1) * BLOCK))
            for u in range(bu * BLOCK, min(n, (bu + 1) * BLOCK))]


def local_position(u, v):
    # The centre of cell (u, v) in the island view's local units.
    gu, gv = u - 0.5, v - 0.5
    return round(50.0 * (gu - gv), 1), round(-25.0 * (gu + gv) - 50.0, 1)


def make_layout(entry):
    island, n, main, patch, patches, river, happiness, weather = entry
    rng = random.Random(int(island[-2:]) * 7919)
    cells = make_cells(n, main, patch, patches, river, rng)
    sbu, sbv = start_block(n)
    # The starting block is the main ground everywhere, so the airship
    # platform and the first buildings always fit.
    rows = [list(r) for r in cells]
    for v in range(sbv * BLOCK, (sbv + 1) * BLOCK):
        for u in range(sbu * BLOCK, (sbu + 1) * BLOCK):
            rows[v][u] = main
    cells = ["".join(r) for r in rows]

    expansions = []
    blocks = n // BLOCK
    for bv in range(blocks):
        for bu in range(blocks):
            ground = block_cells(cells, bu, bv, n)
            available = [c for c in ground if c != "."]
            if not available:
                continue
            land = [c for c in available if c not in ("W",)]
            entry_json = {"index": {"u": bu, "v": bv}}
            if (bu, bv) == (sbu, sbv):
                entry_json["initiallyUnlocked"] = True
                entry_json["sceneryItemCount"] = 2
            elif (bu, bv) == (sbu, sbv + 1):
                # The second block opens with the first, so the start has room.
                entry_json["automaticallyUnlocked"] = True
                entry_json["sceneryItemCount"] = 4
            else:
                entry_json["sceneryItemCount"] = min(12, len(land) // 5)
            if not land:
                entry_json["hasExpansionChest"] = False
            expansions.append(entry_json)

    # The airship platform (3 x 3, placed by its far corner) in the middle of
    # the starting block; the camera starts there.
    pu = sbu * BLOCK + 5
    pv = sbv * BLOCK + 5
    specials = [{"type": "AirshipPlatformLand", "index": {"u": pu, "v": pv}}]
    if island == "Island01":
        # The currencies trader's dock (2 x 2, placed by its far corner) at
        # the shore east of the start: its land half on the beach, its
        # other half on the water where the trader's boat moors.
        best = None
        for v in range(1, n):
            for u in range(n // 2, n - 1):
                if all(cells[w][u] == "B" and cells[w][u + 1] == "W" for w in (v - 1, v)):
                    d = abs(v - n // 2)
                    if best is None or d < best[0]:
                        best = (d, u + 1, v)
        specials.append({"type": "CurrenciesTrader", "index": {"u": best[1], "v": best[2]}})

    water = [(u, v) for v in range(n) for u in range(n) if cells[v][u] == "W"
             and 0 < u < n - 1 and 0 < v < n - 1 and cells[v][u - 1] != "." and cells[v][u + 1] != "."
             and math.hypot(u - n / 2, v - n / 2) > n * 0.42]
    fishing = []
    for (u, v) in rng.sample(water, min(len(water), 4 + n // 20)):
        x, y = local_position(u, v)
        fishing.append({"x": x, "y": y, "z": 0})

    per_row, pictures = background_images(island, n)
    return {
        "island": island,
        "baseHappiness": happiness,
        "size": {"u": n, "v": n},
        "cells": cells,
        "offset": {"x": 0, "y": 0},
        "expansions": expansions,
        "xBackgroundImages": per_row,
        "backgroundImages": pictures,
        "islandBounds": {
            "center": {"x": 0, "y": -25 * n - 50, "z": 0},
            "extents": {"x": 50 * n + 200, "y": 25 * n + 150, "z": 0},
        },
        "specialBuildings": specials,
        "fishingLocations": fishing,
        "weatherTemplate": weather,
        "particlesTemplate": "Seagulls",
    }


# The painted background (harborfell-artgen paints the pictures the layout
# lists): 1024-unit squares over the grid and six cells of sea around it,
# as many per row and rows as the island view needs to cover that area.
PICTURE = 1024
SEA_MARGIN = 6


def background_images(island, n):
    columns = math.ceil(100 * (n + 2 * SEA_MARGIN) / PICTURE)
    rows = math.ceil(50 * (n + 2 * SEA_MARGIN + 1) / PICTURE)
    names = ["%s_Background_%02d.jpg" % (island, i) for i in range(columns * rows)]
    return columns, names


def to_text(layout):
    # One cell row per line, everything else one value per line: diffs of a
    # hand edit stay readable.
    text = json.dumps(layout, indent=2)
    return text + "\n"


def main():
    check = "--check" in sys.argv[1:]
    os.makedirs(OUT, exist_ok=True)
    differs = []
    for entry in ISLANDS:
        path = os.path.join(OUT, entry[0] + ".json")
        text = to_text(make_layout(entry))
        if check:
            old = open(path, encoding="utf-8").read() if os.path.exists(path) else ""
            if old != text:
                differs.append(path)
        else:
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    for path in differs:
        print(path + ": differs from the generator's output", file=sys.stderr)
    return 1 if differs else 0


if __name__ == "__main__":
    sys.exit(main())
