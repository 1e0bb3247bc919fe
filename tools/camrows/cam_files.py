"""What the habit steps beside the cam generator share: the engine groups of
the cam lists in table order, each group's rocker ratio, and the maker's own
rows of a make as makers/cams/<make file>.txt lists them."""

import os
import re

GROUPS = ["SB Chevy", "BB Chevy", "Ford 289-302", "Ford 351W", "Ford 351-400", "Ford FE block", "Ford 429-460",
          "Mopar A block", "Mopar B/RB"]
ROCKER = dict(zip(GROUPS, [150, 170, 160, 160, 173, 173, 173, 150, 150]))


def maker_rows(root, stem):
    """The maker's own rows of the make: (group, place, row text), in file order."""
    out = []
    for line in open(os.path.join(root, "makers", "cams", stem + ".txt"), encoding="utf-8"):
        m = re.match(r'(.+?) (\d+) "(.*)"$', line.rstrip("\n"))
        if m and m.group(1) in GROUPS:
            out.append((m.group(1), int(m.group(2)), m.group(3)))
    return out
