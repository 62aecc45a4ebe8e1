#!/usr/bin/env python3
"""Writes assets/pictures/theme_forms.tsv: for each picture named below, one row per colour theme
(NAME_t1 .. NAME_t12), a copy of the picture's own row baked from that theme's palette row. The app
draws the form of the current theme (app/theme_pictures.hpp). Run it again after a change to one of
these rows or to the themes' order in assets/palettes/themes.tsv."""
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[3]
PICTURES = ROOT / "assets" / "pictures"
THEMED = [
    # The pressed keys' glow and the flashes over pressed keys.
    "basik_tus", "basik_3", "le_kara", "siyah_tus_bas", "isik_le_kara", "isik_le_siyah",
    # The lamps: accent pads, auto-bass and note-name switches, bend lamp, black-key mode button.
    "ritim_atak_dogme", "ritim_atak_dogme_ing", "ritim_atak_dogme2", "bas_acilis", "bas_aacik", "nota_acik",
    "sprite6", "yuka_pic1", "yuka_pic2", "yuka_pic3", "asa_pic1", "asa_pic2", "asa_pic3",
    "acik_tr_b", "acik_ing__b",
    # The black-key chooser's lit button and its title's rule.
    "bemol_ac", "bemol_baslik",
]


def rows():
    found = {}
    for path in sorted(PICTURES.glob("*.tsv")):
        if path.name == "theme_forms.tsv":
            continue
        for line in path.read_text(encoding="utf-8").splitlines():
            cells = line.split("\t")
            if line.startswith("#") or not cells[0]:
                continue
            found[cells[0]] = cells
    return found


def themes():
    names = []
    for line in (ROOT / "assets" / "palettes" / "themes.tsv").read_text(encoding="utf-8").splitlines():
        if line and not line.startswith("#"):
            names.append(line.split("\t")[0])
    return names[1:]  # the first row is theme 0, the pictures themselves


def main():
    found = rows()
    out = ["# Made by tools/bake/pictures/theme_forms.py: the pictures that follow the colour theme, one",
           "# row per theme (NAME_tN for renk N, from the Nth theme row of assets/palettes/themes.tsv)."]
    for name in THEMED:
        cells = found[name]
        params = [c for c in cells[7:] if c and not c.startswith("palette=")]
        for n, theme in enumerate(themes(), start=1):
            out.append("\t".join([f"{name}_t{n}"] + cells[1:7] + params + [f"palette={theme}"]))
    (PICTURES / "theme_forms.tsv").write_text("\n".join(out) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
