#!/usr/bin/python3
"""How well the rows of ours in the camshaft and piston catalogs pass for the
makers' own.

Reads the committed table sources of a checkout (src/catalogs/cams/*_cams.cpp,
src/catalogs/pistons/*_pistons.cpp) and the makers' printed rows (makers/cams,
makers/pistons), which tell each row as the maker's own (given) or ours, and
prints:

  - the direct measures: cam lobe reuse, lobe separation against intake
    duration, near twins; piston height against ratio;
  - the classifier's measure: on the rows no list rule prints (interior rows),
    how well a classifier tells a given row from a row of ours of the same list
    (cams) or block (pistons), with the makers' own floor beside it;
  - the same classifier over every row, for comparison.

Usage: python3 tools/rowtells/rowtells.py [--cams|--pistons] [repo-root]
Not run by CI. Needs numpy and scikit-learn (Debian: python3-sklearn).
"""

import argparse
import glob
import os
import re
import sys

# One thread: the machine is shared, and threads fighting for cores make the
# boosting many times slower.
os.environ.setdefault("OMP_NUM_THREADS", "1")

try:
    import numpy as np
    from scipy.stats import rankdata
    from sklearn.ensemble import HistGradientBoostingClassifier
    from sklearn.metrics import roc_auc_score
    from sklearn.model_selection import GroupKFold
except ImportError:
    # A python of its own (pyenv, venv) may shadow the system one that has the
    # Debian packages: run again under the system python once.
    if os.path.exists("/usr/bin/python3") and os.path.realpath(sys.executable) != os.path.realpath("/usr/bin/python3") \
            and not os.environ.get("ROWTELLS_REEXEC"):
        os.environ["ROWTELLS_REEXEC"] = "1"
        os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
    sys.exit("rowtells: needs numpy and scikit-learn (apt-get install python3-sklearn)")

SEED = 20261215
FOLDS = 5
DRAWS = 20          # seeded draws of the makers' own floor
PERMUTATIONS = 2000  # label shuffles within each list, for the chance of a figure

# ---------------------------------------------------------------------------
# Engine groups of the cam lists, with the rocker ratio each list's valve lifts
# are quoted for.

CAM_GROUPS = ["SBChevy", "BBChevy", "Ford289_302", "Ford351W", "Ford351_400", "FordFE", "Ford429_460", "MoparA",
              "MoparBRB"]
CAM_ROCKER = dict(zip(CAM_GROUPS, [1.5, 1.7, 1.6, 1.6, 1.73, 1.73, 1.73, 1.5, 1.5]))
CAM_FIELD = {"sbChevy": "SBChevy", "bbChevy": "BBChevy", "ford289_302": "Ford289_302", "ford351W": "Ford351W",
             "ford351_400": "Ford351_400", "fordFE": "FordFE", "ford429_460": "Ford429_460", "moparA": "MoparA",
             "moparBRB": "MoparBRB"}
LIFTERS = ["H", "HR", "HM", "M", "R", "S"]

# Deck height (in.) of each piston block's engine, as the program sets it,
# and the engine's stock stroke and rod (in.).
PISTON_DECK = {"SBChevy": 9.025, "BBChevy": 9.8, "Ford289_302": 8.206, "Ford351W": 9.503, "Ford351_400": 10.302,
               "FordFE": 10.17, "Ford429_460": 10.322, "MoparA": 9.6, "MoparB": 9.98, "MoparRB": 10.725,
               "MoparBRB": 9.98}
PISTON_ENGINES = list(PISTON_DECK)
PISTON_STOCK = {"SBChevy": (3.48, 5.7), "BBChevy": (3.76, 6.135), "Ford289_302": (3.0, 5.09),
                "Ford351W": (3.5, 5.956), "Ford351_400": (4.0, 6.58), "FordFE": (3.78, 6.488),
                "Ford429_460": (3.85, 6.605), "MoparA": (3.58, 6.123), "MoparB": (3.38, 6.358),
                "MoparRB": (3.75, 6.768), "MoparBRB": (3.75, 6.768)}


def group_key(name):
    """'SB Chevy', 'Ford FE block', 'Mopar B/RB' -> catalog group key."""
    key = re.sub(r"\s+|block|Block", "", name).replace("-", "_").replace("/", "")
    return next((g for g in CAM_GROUPS if g.lower() == key.lower()), None)


def string_arrays(text):
    """Every `constexpr std::string_view kName[] = { "..", };` of a source, in order."""
    return {m.group(1): re.findall(r'"((?:[^"\\]|\\.)*)"', m.group(2))
            for m in re.finditer(r"constexpr\s+std::string_view\s+(k\w+)\[\]\s*=\s*\{(.*?)\n\};", text, re.S)}


def read_makers(path):
    """A makers/ file: (make, printed whole, [(words, numbers, row text)])."""
    make, whole, rows = None, False, []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            m = re.match(r'^([^"#]*?)\s*"(.*)"\s*$', line)
            if m:
                head = m.group(1).split()
                rows.append((" ".join(t for t in head if not t.isdigit()), [int(t) for t in head if t.isdigit()],
                             m.group(2)))
            elif line.startswith("make "):
                make = line[5:].strip()
            elif line.strip() == "printed whole":
                whole = True
    return make, whole, rows


def makers_of(root, kind, source):
    """The makers' file of a table source (makers/cams/crower.txt for
    crower_cams.cpp, competition_cams.txt for competition_cams.cpp):
    (make, printed whole, rows, its path from the root)."""
    stem = os.path.basename(source)[:-len(".cpp")]
    for name in (stem, stem[:stem.rindex("_")]):
        path = os.path.join(root, "makers", kind, name + ".txt")
        if os.path.exists(path):
            make, whole, rows = read_makers(path)
            if make:
                return make, whole, rows, os.path.relpath(path, root)
    sys.exit(f"rowtells: {source}: no makers/{kind} file names its make and rows")


def label_lists(rows):
    """Marks every row with `whole`: its list (a cam list, a piston block)
    holds no row of ours, the maker printed it whole."""
    ours = {r["list"] for r in rows if not r["given"]}
    for r in rows:
        r["whole"] = r["list"] not in ours


def row_class(r):
    """'ours', 'printed' (a given row of a list that holds rows of ours) or 'whole'."""
    return "ours" if not r["given"] else "whole" if r["whole"] else "printed"


# ---------------------------------------------------------------------------
# Cam rows

CAM_ROW = re.compile(r"^\s*(\d+)/(\d+)\s+(\d+)/(\d+)\s+(\d+)/(\d+)\s+(\d+)\s+([A-Z]+)\s*$")


def cam_rows(root):
    rows, report = [], []
    for path in sorted(glob.glob(os.path.join(root, "src", "catalogs", "cams", "*_cams.cpp"))):
        text = open(path, encoding="utf-8").read()
        arrays = string_arrays(text)
        if not arrays:
            sys.exit(f"rowtells: {path}: no lists of rows")
        make, whole, printed, copy = makers_of(root, "cams", path)
        places = {}
        for words, nums, t in printed:
            if group_key(words) is None or not nums:
                sys.exit(f"rowtells: {copy}: cannot read the list and place of \"{t}\"")
            places[(group_key(words), nums[-1])] = t
        groups_of = {}
        for field, arr in re.findall(r"\.(\w+)\s*=\s*(k\w+)", text):
            if field in CAM_FIELD:
                groups_of.setdefault(arr, []).append(CAM_FIELD[field])
        first, found, off = len(rows), set(), 0
        for arr, texts in arrays.items():
            groups = groups_of.get(arr)
            for i, t in enumerate(texts if groups else []):
                m = CAM_ROW.match(t)
                if not m:
                    sys.exit(f"rowtells: {path}: cannot read cam row \"{t}\"")
                at = {(g, i) for g in groups} & places.keys()
                found |= at
                off += sum(places[p] != t for p in at)
                v = [int(x) for x in m.groups()[:7]]
                rows.append(dict(make=make, list=f"{make}|{arr}", group=groups[0], index=i, size=len(texts), text=t,
                                 idur=v[0], edur=v[1], ilift=v[2], elift=v[3], icl=v[4], ecl=v[5], lsa=v[6],
                                 lifter=m.group(8), given=bool(whole or at)))
        mine = rows[first:]
        report.append((make, len(mine), sum(r["given"] for r in mine), off + len(places.keys() - found), copy))
    label_lists(rows)
    return rows, report


def lobes_of(r):
    """The grind's lobes, (duration, valve lift); a single-pattern grind has one."""
    return {(r["idur"], r["ilift"]), (r["edur"], r["elift"])}


def cam_rule_rows(rows):
    """The rows a list prints by a rule of its own: its first and last row, a
    grind that stands more than once in the make's lists (the grinds lists
    share, a grind a list names twice), a row at the list's longest or
    shortest intake or exhaust duration or its highest or lowest intake or
    exhaust lift, and an exhaust shorter than its intake (rows the catalogs
    single out)."""
    times, span = {}, {}
    for r in rows:
        times[(r["make"], r["text"])] = times.get((r["make"], r["text"]), 0) + 1
        for k in ("idur", "edur", "ilift", "elift"):
            lo, hi = span.get((r["list"], k), (r[k], r[k]))
            span[(r["list"], k)] = (min(lo, r[k]), max(hi, r[k]))
    return np.array([r["index"] in (0, r["size"] - 1) or times[(r["make"], r["text"])] > 1
                     or any(r[k] in span[(r["list"], k)] for k in ("idur", "edur", "ilift", "elift"))
                     or r["edur"] < r["idur"] for r in rows])


def cam_features(rows):
    """What an engine builder looks at in a row and its list. Nothing here
    reads a row's label, its place in the list, the list's size, or anything a
    list rule picks its printed rows by."""
    R = rows
    n = len(R)
    names, cols = [], []

    def add(name, values):
        names.append(name)
        cols.append(np.asarray(values, dtype=float))

    rocker = np.array([CAM_ROCKER[r["group"]] for r in R])
    idur, edur, ilift, elift, icl, ecl, lsa = (np.array([r[k] for r in R], float)
                                               for k in ("idur", "edur", "ilift", "elift", "icl", "ecl", "lsa"))
    # The row's own figures.
    add("intake duration", idur)
    add("exhaust duration", edur)
    add("duration split", edur - idur)
    add("intake lift", ilift)
    add("exhaust lift", elift)
    add("lift split", elift - ilift)
    add("intake lobe lift", ilift / rocker)
    add("exhaust lobe lift", elift / rocker)
    add("intake lift per degree", ilift / rocker / idur)
    add("exhaust lift per degree", elift / rocker / edur)
    add("lift split per duration split", np.where(edur != idur, (elift - ilift) / np.where(edur != idur, edur - idur, 1), 0))
    add("intake lift ending", ilift % 10)
    add("exhaust lift ending", elift % 10)
    add("intake duration ending", idur % 10)
    add("exhaust duration ending", edur % 10)
    add("intake lobe lift off a whole thousandth", np.abs(ilift / rocker - np.round(ilift / rocker)))
    add("exhaust lobe lift off a whole thousandth", np.abs(elift / rocker - np.round(elift / rocker)))
    add("intake centerline", icl)
    add("exhaust centerline", ecl)
    add("lobe separation", lsa)
    add("centerline split", ecl - icl)
    add("separation off the centerlines' mean", lsa - (icl + ecl) / 2)
    add("intake advance", lsa - icl)
    add("lifter", [LIFTERS.index(r["lifter"]) if r["lifter"] in LIFTERS else -1 for r in R])
    add("engine group", [CAM_GROUPS.index(r["group"]) for r in R])

    def members_by(key):
        out = {}
        for k, r in enumerate(R):
            out.setdefault(key(r), []).append(k)
        return list(out.values())

    make_lifter = members_by(lambda r: (r["make"], r["lifter"]))
    list_lifter = members_by(lambda r: (r["list"], r["lifter"]))

    # Against the make's grinds of the lifter type: lobe lift over duration
    # (one straight line through all its lobes), separation and intake
    # centerline over the mean duration, and how common each habit is.
    lift_off = np.zeros((n, 2))
    split_off = np.zeros(n)
    for m in make_lifter:
        d = np.concatenate([idur[m], edur[m]])
        lift = np.concatenate([ilift[m], elift[m]]) / np.concatenate([rocker[m], rocker[m]])
        slope, icept = np.polyfit(d, lift, 1) if len(set(d)) > 1 else (0.0, float(np.mean(lift)))
        lift_off[m, 0] = ilift[m] / rocker[m] - (slope * idur[m] + icept)
        lift_off[m, 1] = elift[m] / rocker[m] - (slope * edur[m] + icept)
        split_off[m] = (elift[m] - ilift[m]) / rocker[m] - slope * (edur[m] - idur[m])
    add("intake lift off the make's line", lift_off[:, 0])
    add("exhaust lift off the make's line", lift_off[:, 1])
    add("lift split off the make's slope", split_off)
    for name, v in (("separation", lsa), ("intake centerline", icl)):
        off = np.zeros(n)
        for m in make_lifter:
            d = (idur[m] + edur[m]) / 2
            slope, icept = np.polyfit(d, v[m], 1) if len(set(d)) > 1 else (0.0, float(np.mean(v[m])))
            off[m] = v[m] - (slope * d + icept)
        add(f"{name} off the make's line over duration", off)
    habits = {"lobe separation": lsa, "centerline split": ecl - icl, "duration split": edur - idur,
              "intake advance": lsa - icl, "intake lift ending": ilift % 10, "exhaust lift ending": elift % 10,
              "intake duration ending": idur % 10, "lift split": elift - ilift}
    for name, v in habits.items():
        freq = np.zeros(n)
        for m in make_lifter:
            vals, counts = np.unique(v[m], return_counts=True)
            table = dict(zip(vals, counts))
            freq[m] = [(table[v[k]] - 1) / max(len(m) - 1, 1) for k in m]
        add(f"share of the make's grinds with this {name}", freq)

    # Against the other grinds of its list and lifter type: the lobe library
    # (a lobe duration another grind uses, and at the same lift), the ladder
    # (this exhaust lobe another's intake lobe, or the other way round), how
    # near the nearest other grind stands, and the lift against the lifts of
    # the grinds about this long.
    shared, same_lift, ladder, same_idur = (np.zeros(n) for _ in range(4))
    nearest, gap, lift_near = (np.full(n, np.nan) for _ in range(3))
    for m in list_lifter:
        for k in m:
            others = [j for j in m if R[j]["text"] != R[k]["text"]]
            for d, lift in lobes_of(R[k]):
                lifts = [ol for j in others for od, ol in lobes_of(R[j]) if od == d]
                shared[k] += bool(lifts)
                same_lift[k] += lift in lifts
            ladder[k] = (any(idur[j] == edur[k] and ilift[j] == elift[k] for j in others)
                         + any(edur[j] == idur[k] and elift[j] == ilift[k] for j in others))
            same_idur[k] = sum(idur[j] == idur[k] for j in others)
            if others:
                nearest[k] = min(abs(idur[j] - idur[k]) + abs(edur[j] - edur[k])
                                 + (abs(ilift[j] - ilift[k]) + abs(elift[j] - elift[k])) / 10 for j in others)
            gaps = [abs(idur[j] - idur[k]) for j in others if idur[j] != idur[k]]
            gap[k] = min(gaps) if gaps else np.nan
            lift_near[k] = lift_against(R[k], [R[j] for j in m if j != k])
    add("lobes whose duration another grind shares", shared)
    add("of those, lobes at the other's lift", same_lift)
    add("shared lobe duration at another lift", shared - same_lift)
    add("lobe that is another grind's lobe on the other side", ladder)
    add("grinds of the same intake duration", same_idur)
    add("distance to the nearest other grind", nearest)
    add("degrees to the nearest other intake duration", gap)
    add("lift off its list's grinds of about its duration", lift_near)

    # Against the make's other lists: its lobes there, and its lift against
    # the lifts of their grinds about this long.
    library = {}
    for r in R:
        for d, lift in lobes_of(r):
            library.setdefault((r["make"], r["lifter"], d, round(lift / CAM_ROCKER[r["group"]])), set()).add(r["list"])
    add("lobe used in other lists of the make",
        [sum(len(library[(r["make"], r["lifter"], d, round(lift / CAM_ROCKER[r["group"]]))] - {r["list"]})
             for d, lift in lobes_of(r)) for r in R])
    lift_other = np.full(n, np.nan)
    for m in make_lifter:
        for k in m:
            lift_other[k] = lift_against(R[k], [R[j] for j in m if R[j]["list"] != R[k]["list"]])
    add("lift off the make's other lists", lift_other)
    return np.column_stack(cols), names


def lift_against(r, pool):
    """The row's lobe lift less the mean lobe lift of the pool's lobes within 6
    degrees of its duration (thousandths), over its lobes that have any."""
    res = []
    for d, lift in lobes_of(r):
        near = [ol / CAM_ROCKER[o["group"]] for o in pool for od, ol in lobes_of(o) if abs(od - d) <= 6]
        if near:
            res.append(lift / CAM_ROCKER[r["group"]] - sum(near) / len(near))
    return sum(res) / len(res) if res else np.nan


# ---------------------------------------------------------------------------
# The cams' direct measures

def lobe_reuse(rows):
    """Per (make, class): [lobes whose duration another grind of the list and
    lifter type uses, of those the lobes at one of those grinds' lifts]. A lobe
    of ours is held against every other grind of its list; a maker's, against
    the maker's other rows."""
    groups = {}
    for r in rows:
        groups.setdefault((r["list"], r["lifter"]), []).append(r)
    out = {}
    for members in groups.values():
        for r in members:
            others = [o for o in members if o["text"] != r["text"] and (o["given"] or not r["given"])]
            for d, lift in lobes_of(r):
                lifts = [ol for o in others for od, ol in lobes_of(o) if od == d]
                if lifts:
                    for key in ((r["make"], row_class(r)), ("all", row_class(r))):
                        c = out.setdefault(key, [0, 0])
                        c[0] += 1
                        c[1] += lift in lifts
    return out


def separation_r(rows):
    """Per (make, class): (r, rows) of lobe separation against intake duration
    within a list and lifter type: both taken from their means over the class's
    rows of the list and lifter type, then one correlation over the rest."""
    groups = {}
    for r in rows:
        for key in ((r["make"], row_class(r)), ("all", row_class(r))):
            groups.setdefault(key, {}).setdefault((r["list"], r["lifter"]), []).append((r["idur"], r["lsa"]))
    out = {}
    for key, by_list in groups.items():
        dx, dy = [], []
        for pts in by_list.values():
            if len(pts) > 1:
                p = np.array(pts, float)
                dx.extend(p[:, 0] - p[:, 0].mean())
                dy.extend(p[:, 1] - p[:, 1].mean())
        dx, dy = np.array(dx), np.array(dy)
        den = np.sqrt(np.sum(dx * dx) * np.sum(dy * dy))
        out[key] = (float(np.sum(dx * dy) / den) if den > 0 else np.nan, len(dx))
    return out


def near_twins(rows, interior):
    """Per (make, class): [interior rows, of those the rows with another row of
    their list within 2 deg of both durations, .008 in. of both lifts and 1 deg
    of separation]."""
    lists = {}
    for r in rows:
        lists.setdefault(r["list"], []).append(r)
    out = {}
    for r, inner in zip(rows, interior):
        if not inner:
            continue
        twin = any(o is not r and abs(o["idur"] - r["idur"]) <= 2 and abs(o["edur"] - r["edur"]) <= 2
                   and abs(o["ilift"] - r["ilift"]) <= 8 and abs(o["elift"] - r["elift"]) <= 8
                   and abs(o["lsa"] - r["lsa"]) <= 1 for o in lists[r["list"]])
        for key in ((r["make"], row_class(r)), ("all", row_class(r))):
            c = out.setdefault(key, [0, 0])
            c[0] += 1
            c[1] += twin
    return out


def share(c):
    return f"{100 * c[1] / c[0]:.0f} % of {c[0]}" if c and c[0] else "-"


def print_cam_measures(rows, interior):
    makes = sorted({r["make"] for r in rows}) + ["all"]

    def table(values, text):
        print(f"  {'make':<24}{'ours':>16}{'makers printed':>18}{'printed whole':>18}")
        for m in makes:
            print(f"  {m:<24}" + "".join(f"{text(values.get((m, c))):>{w}}"
                                         for c, w in (("ours", 16), ("printed", 18), ("whole", 18))))

    print("\nCam lobe reuse: of the lobes (a grind's intake or exhaust) whose duration another grind of the list")
    print("and lifter type also uses, the share at one of those grinds' lifts. Ours against every grind of the")
    print("list; the makers' printed rows (lists that hold rows of ours) against the maker's own rows")
    print("(bar for ours: 55 % pooled, 40 % in every make printed in part)")
    table(lobe_reuse(rows), share)

    print("\nCam lobe separation against intake duration within a list and lifter type: correlation r (rows)")
    print("(bar for ours: -0.35 pooled, -0.5 in every make)")
    table(separation_r(rows), lambda v: f"{v[0]:+.2f} ({v[1]})" if v and v[1] > 2 and not np.isnan(v[0]) else "-")

    twins = near_twins(rows, interior)
    print("\nCam near twins among the rows no list rule prints: the share with another row of their list within")
    print("2 deg of both durations, .008 in. of both lifts and 1 deg of separation (bar: ours at most 1.5 times")
    print("the makers')")
    table(twins, share)
    ours = twins.get(("all", "ours"), [0, 0])
    makers = [sum(twins.get(("all", c), [0, 0])[k] for c in ("printed", "whole")) for k in (0, 1)]
    if ours[0] and makers[1]:
        a, b = ours[1] / ours[0], makers[1] / makers[0]
        print(f"  ours {100 * a:.1f} %, the makers' own (printed and whole) {100 * b:.1f} % of {makers[0]}: "
              f"ratio {a / b:.2f}")


# ---------------------------------------------------------------------------
# Piston rows

PISTON_ROW = re.compile(r"^\s*(\d+\.\d+)\s+(\d+\.\d+)\s+(-?\d+(?:\.\d+)?)cc\s+(\d+(?:\.\d+)?)(:1)?\s*$")


def block_engine(entry):
    """The engine of a `kBlocks` entry: `ForSBChevy(...)`, `ForKey(k::FordFE, ...)`."""
    m = re.search(r"For(SBChevy|BBChevy|MoparBRB)\b", entry) or re.search(r"k::(SBChevy|BBChevy|\w+)", entry)
    return m.group(1) if m and m.group(1) in PISTON_DECK else "SBChevy"


def piston_rows(root):
    rows, report = [], []
    for path in sorted(glob.glob(os.path.join(root, "src", "catalogs", "pistons", "*_pistons.cpp"))):
        text = open(path, encoding="utf-8").read()
        arrays = string_arrays(text)
        m = re.search(r"constexpr\s+PistonBlock\s+kBlocks\[\]\s*=\s*\{(.*?)\n\};", text, re.S)
        if not m:
            sys.exit(f"rowtells: {path}: no kBlocks")
        make, _, printed, copy = makers_of(root, "pistons", path)
        places = {(nums[0], nums[1]): t for _, nums, t in printed if len(nums) == 2}
        blocks = [(e.group(2), block_engine(e.group(1)))
                  for e in re.finditer(r"\{\s*(For\w+\(.*?\))\s*,\s*(k\w+)\s*\}", m.group(1), re.S)]
        first, found, off = len(rows), set(), 0
        for b, (name, engine) in enumerate(blocks):
            texts = arrays.get(name, [])
            for i, t in enumerate(texts):
                given = (b, i) in places
                if given:
                    found.add((b, i))
                    off += places[(b, i)] != t
                mm = PISTON_ROW.match(t)
                if mm:
                    bore, height, dome, ratio = (float(mm.group(k)) for k in (1, 2, 3, 4))
                else:  # a row a column short: bore and height only
                    parts = t.split()
                    bore, height, dome, ratio = float(parts[0]), float(parts[1]), np.nan, np.nan
                rows.append(dict(make=make, list=f"{make}|{name}", block=b, engine=engine, index=i, size=len(texts),
                                 text=t, bore=bore, height=height, dome=dome, ratio=ratio,
                                 given=given))
        mine = rows[first:]
        report.append((make, len(mine), sum(r["given"] for r in mine), off + len(places.keys() - found), copy))
    label_lists(rows)
    return rows, report


def piston_rule_rows(rows):
    """The rows a block prints by a rule of its own: its first and last row, a
    row at the block's lowest or highest ratio (the ends of its stated span),
    and a piston (bore, height and dome) the block lists more than once."""
    times, span = {}, {}
    for r in rows:
        key = (r["list"], r["bore"], r["height"], r["dome"])
        times[key] = times.get(key, 0) + 1
        if not np.isnan(r["ratio"]):
            lo, hi = span.get(r["list"], (r["ratio"], r["ratio"]))
            span[r["list"]] = (min(lo, r["ratio"]), max(hi, r["ratio"]))
    return np.array([r["index"] in (0, r["size"] - 1) or times[(r["list"], r["bore"], r["height"], r["dome"])] > 1
                     or r["ratio"] in span.get(r["list"], ()) for r in rows])


def piston_height_pairs(rows):
    """Per make and class: (pairs of one block with the same bore and dome and
    heights .050 in. or more apart, of those the pairs whose ratios are 0.5 or
    more apart). A pair is the makers' when both rows are, ours when both are
    ours, 'mixed' otherwise."""
    by_key = {}
    for r in rows:
        if not np.isnan(r["dome"]):
            by_key.setdefault((r["list"], r["bore"], r["dome"]), []).append(r)
    out = {}
    for members in by_key.values():
        for a, p in enumerate(members):
            for q in members[a + 1:]:
                if abs(p["height"] - q["height"]) < 0.050 - 1e-9:
                    continue
                cls = "makers" if p["given"] and q["given"] else "ours" if not (p["given"] or q["given"]) else "mixed"
                for key in ((p["make"], cls), ("all", cls)):
                    c = out.setdefault(key, [0, 0])
                    c[0] += 1
                    c[1] += abs(p["ratio"] - q["ratio"]) >= 0.5 - 1e-9
    return out


def print_piston_measures(rows):
    pairs = piston_height_pairs(rows)
    print("\nPiston height and ratio: pairs of one block with the same bore and dome and heights .050 in. or more")
    print("apart; the share whose ratios are 0.5 or more apart (makers' = both rows given, ours = both ours)")
    print(f"  {'make':<24}{'makers':>16}{'ours':>16}{'mixed':>16}")
    for m in sorted({r["make"] for r in rows}) + ["all"]:
        print(f"  {m:<24}" + "".join(f"{share(pairs.get((m, c))):>16}" for c in ("makers", "ours", "mixed")))


def swept_cc(bore, stroke):
    return np.pi / 4 * bore * bore * stroke * 16.387064


def piston_features(rows):
    """What an engine builder looks at in a piston row: its figures, the
    engine they imply, the block's other rows and the trade's rows for the
    engine. Nothing here reads a row's label, its place in the block, the
    block's size, the way its ratio is printed, or anything a block's rule
    picks its printed rows by."""
    R = rows
    n = len(R)
    names, cols = [], []

    def add(name, values):
        names.append(name)
        cols.append(np.asarray(values, dtype=float))

    bore, height, dome, ratio = (np.array([r[k] for r in R]) for k in ("bore", "height", "dome", "ratio"))
    deck = np.array([PISTON_DECK[r["engine"]] for r in R])
    add("bore", bore)
    add("compression height", height)
    add("dome (cc)", dome)
    add("ratio", ratio)
    add("bore ending (thousandths)", np.round(bore * 1000) % 10)
    add("height ending (thousandths)", np.round(height * 1000) % 10)
    add("height ending (hundredths)", np.round(height * 1000) % 100)
    add("dome tenths", np.round(np.abs(dome) * 10) % 10)
    add("ratio tenths", np.round(ratio * 10) % 10)
    add("engine", [PISTON_ENGINES.index(r["engine"]) for r in R])
    add("rod and half stroke (deck less height)", deck - height)
    # What the ratio implies about the engine: the volume above the piston at
    # top dead centre (chamber, gasket and deck) that the ratio needs, for the
    # engine's stock stroke and for the stroke the stock rod puts at the deck
    # with this compression height.
    stock_stroke = np.array([PISTON_STOCK[r["engine"]][0] for r in R])
    stock_rod = np.array([PISTON_STOCK[r["engine"]][1] for r in R])
    fitted_stroke = np.clip(2 * (deck - stock_rod - height), 2.0, 5.5)
    headroom = np.maximum(ratio - 1, 0.1)
    above_stock = swept_cc(bore, stock_stroke) / headroom + dome
    above_fitted = swept_cc(bore, fitted_stroke) / headroom + dome
    add("stroke the stock rod puts at the deck", fitted_stroke)
    add("volume above the piston, stock stroke (cc)", above_stock)
    add("volume above the piston, fitted stroke (cc)", above_fitted)

    blocks, engines = {}, {}
    for k, r in enumerate(R):
        blocks.setdefault(r["list"], []).append(k)
        engines.setdefault(r["engine"], []).append(k)
    # Against the block's other rows: pairs at one bore and dome and another
    # height, the ratio against the rows of about this bore and dome, and the
    # volumes above the piston (a block worked out for one chamber and gasket
    # shows one volume).
    other_height, apart, widest, ratio_off = np.zeros(n), np.zeros(n), np.full(n, np.nan), np.full(n, np.nan)
    vol_off = {name: np.full(n, np.nan) for name in ("stock stroke", "fitted stroke")}
    for m in blocks.values():
        for k in m:
            pair = [j for j in m if j != k and bore[j] == bore[k] and dome[j] == dome[k]
                    and abs(height[j] - height[k]) >= 0.050 - 1e-9]
            other_height[k] = len(pair)
            apart[k] = sum(abs(ratio[j] - ratio[k]) >= 0.5 - 1e-9 for j in pair)
            widest[k] = max((abs(ratio[j] - ratio[k]) for j in pair), default=np.nan)
            near = [ratio[j] for j in m if j != k and abs(dome[j] - dome[k]) <= 3 and abs(bore[j] - bore[k]) <= 0.06]
            ratio_off[k] = ratio[k] - np.mean(near) if near else np.nan
            for name, v in (("stock stroke", above_stock), ("fitted stroke", above_fitted)):
                others = [v[j] for j in m if j != k and not np.isnan(v[j])]
                vol_off[name][k] = v[k] - np.median(others) if others else np.nan
    add("same bore and dome at another height", other_height)
    add("of those, ratio 0.5 or more apart", apart)
    add("widest ratio gap at another height", widest)
    add("ratio off the block's like rows", ratio_off)
    for name, v in vol_off.items():
        add(f"volume above the piston off the block's, {name}", v)
    # Against the trade: the engine's rows in every other list (all makes).
    for name, v in (("stock stroke", above_stock), ("fitted stroke", above_fitted)):
        dev = np.full(n, np.nan)
        for m in engines.values():
            for k in m:
                others = [v[j] for j in m if R[j]["list"] != R[k]["list"] and not np.isnan(v[j])]
                if others and not np.isnan(v[k]):
                    dev[k] = v[k] - np.median(others)
        add(f"volume above the piston off the trade's, {name}", dev)
    for name, v in (("height", height), ("dome", dome), ("bore", bore), ("ratio", ratio)):
        v = [None if np.isnan(x) else x for x in v]
        freq = np.full(n, np.nan)
        for m in engines.values():
            rest = {}
            for k in m:
                rest.setdefault(R[k]["list"], []).append(v[k])
            for k in m:
                pool = [x for lst, xs in rest.items() if lst != R[k]["list"] for x in xs]
                if pool:
                    freq[k] = pool.count(v[k]) / len(pool)
        add(f"share of the engine's rows in other lists with this {name}", freq)
    pistons = {}
    for r in R:
        pistons.setdefault((r["engine"], r["bore"], r["height"], r["dome"]), []).append(r)
    add("other lists with this piston at another ratio",
        [len({o["list"] for o in pistons[(r["engine"], r["bore"], r["height"], r["dome"])]
              if o["list"] != r["list"] and o["ratio"] != r["ratio"]}) for r in R])
    return np.column_stack(cols), names


# ---------------------------------------------------------------------------
# The classifier and the measure over pairs of one list

# Families of features, for what gives our rows away: the first pattern a
# feature's name matches names its family.
FAMILIES = [
    ("lobe library: lobe durations and lobes shared in the list and the make",
     r"^lobes? |^of those, lobes|^shared lobe|same intake duration"),
    ("lift against duration", r"lift off|lift split off|lift per degree|lift split per|whole thousandth"),
    ("spacing: the nearest other grind", r"nearest other"),
    ("the make's habits: how common the row's figures are", r"share of the make's"),
    ("separation and centerline against duration", r"off the make's line over duration"),
    ("centerlines and separation", r"centerline|separation|advance"),
    ("lift figures and endings", r"lift"),
    ("duration figures and endings", r"duration"),
    ("lifter and engine group", r"^lifter$|^engine group$"),
    ("the trade's habits: how common the piston's figures are in other lists", r"share of the engine's rows|other lists"),
    ("the engine the ratio implies (volume above the piston, stroke)", r"volume|stroke"),
    ("height and ratio pairs at one bore and dome", r"another height|0.5 or more apart"),
    ("ratio against the block's like rows", r"like rows"),
    ("bore", r"^bore"),
    ("compression height", r"height"),
    ("dome", r"dome"),
    ("ratio and engine", r"ratio|^engine$"),
]


def boosting():
    return HistGradientBoostingClassifier(max_iter=200, learning_rate=0.05, max_leaf_nodes=15, min_samples_leaf=10,
                                          l2_regularization=1.0, random_state=SEED)


def held_out(X, y, groups, models=None):
    """Held-out predictions (chance of being ours), whole lists held out."""
    pred = np.zeros(len(y))
    for train, test in GroupKFold(n_splits=FOLDS).split(X, y, groups):
        clf = boosting().fit(X[train], y[train])
        pred[test] = clf.predict_proba(X[test])[:, 1]
        if models is not None:
            models.append((clf, test))
    return pred


def list_pairs(y, lists, measured):
    """[(row indices, their labels)] of every list among the measured rows
    that holds both kinds."""
    out = []
    for lst in np.unique(lists[measured]):
        at = np.where((lists == lst) & measured)[0]
        if 0 < y[at].sum() < len(at):
            out.append((at, y[at]))
    return out


def pair_auc(pred, pairs, keep=None):
    """Over the pairs (given row, row of ours) of one list: the share in which
    ours scores as more likely ours (ties half); and the number of pairs."""
    wins = total = 0.0
    for k, (at, yy) in enumerate(pairs):
        if keep is not None and not keep[k]:
            continue
        ranks = rankdata(pred[at])
        ours = int(yy.sum())
        wins += ranks[yy == 1].sum() - ours * (ours + 1) / 2
        total += ours * (len(yy) - ours)
    return (wins / total if total else np.nan), int(total)


def pair_chance(pred, pairs, keep, observed, rng):
    """The chance that labels shuffled within each list score the observed
    figure or more with the same predictions (one-sided)."""
    wins = np.zeros(PERMUTATIONS)
    total = 0.0
    for k, (at, yy) in enumerate(pairs):
        if not keep[k]:
            continue
        ranks = rankdata(pred[at])
        ours = int(yy.sum())
        shuffled = rng.permuted(np.tile(yy, (PERMUTATIONS, 1)), axis=1)
        wins += (shuffled * ranks).sum(axis=1) - ours * (ours + 1) / 2
        total += ours * (len(yy) - ours)
    return float(np.mean(wins / total >= observed - 1e-12)) if total else np.nan


def interior_pairs(X, y, lists, interior, measured, models=None):
    """Held-out predictions for the interior rows (trained on all of them
    with the labels y, whole lists held out), and the pairs of one list among
    the measured ones. Indices are into the interior rows."""
    at = np.where(interior)[0]
    pred = held_out(X[at], y[at], lists[at], models)
    return at, pred, list_pairs(y[at], lists[at], measured[at])


def gives_away(X, pred, pairs, names, models, pooled, rng):
    """The drop in the pooled pair AUC when a family of features is shuffled
    among the held-out rows of each fold."""
    families = {}
    for k, name in enumerate(names):
        families.setdefault(next((f for f, p in FAMILIES if re.search(p, name)), name), []).append(k)
    drops = []
    for family, columns in families.items():
        d = []
        for _ in range(3):
            shuffled = np.zeros(len(pred))
            for clf, test in models:
                Xt = X[test].copy()
                Xt[:, columns] = Xt[rng.permutation(len(test))][:, columns]
                shuffled[test] = clf.predict_proba(Xt)[:, 1]
            d.append(pooled - pair_auc(shuffled, pairs)[0])
        drops.append((float(np.mean(d)), family))
    print("  what gives our rows away (drop in the pooled AUC when shuffled in the held-out rows):")
    for drop, family in sorted(drops, reverse=True):
        print(f"    {drop:6.3f}  {family}")


def measure(kind, rows, X, names, rule, unit):
    """The classifier's measure over interior pairs, what gives our rows away,
    the makers' own floor and the all-rows figure."""
    y = np.array([0 if r["given"] else 1 for r in rows])
    lists = np.array([r["list"] for r in rows])
    makes = np.array([r["make"] for r in rows])
    whole = np.array([r["whole"] for r in rows])
    interior = ~rule
    rng = np.random.default_rng(SEED)

    models = []
    at, pred, pairs = interior_pairs(X, y, lists, interior, ~whole, models)
    pair_make = np.array([makes[at][idx[0]] for idx, _ in pairs])
    all_pred = held_out(X, y, lists)
    print(f"\n{kind}: interior rows (no list rule prints them), pairs (given row, row of ours) of one {unit};")
    print(f"  area under the curve, whole {unit}s held out ({FOLDS} folds); 1 = ours told apart, 0.5 = chance")
    print(f"  (bar: pooled at most 0.65). Chance: how often labels shuffled within each {unit} score as high.")
    print(f"  {'make':<24}{'given':>7}{'ours':>7}{'pairs':>8}{'AUC':>8}{'chance':>8}{'all rows':>10}")

    def line(label, keep, sel):
        auc, n = pair_auc(pred, pairs, keep)
        chance = pair_chance(pred, pairs, keep, auc, rng) if n else np.nan
        ours = sum(int(np.sum(yy)) for k, (_, yy) in enumerate(pairs) if keep[k])
        given = sum(len(yy) for k, (_, yy) in enumerate(pairs) if keep[k]) - ours
        every = roc_auc_score(y[sel], all_pred[sel]) if 0 < y[sel].sum() < sel.sum() else np.nan
        print(f"  {label:<24}{given:>7}{ours:>7}{n:>8}{fmt(auc):>8}{fmt(chance):>8}{fmt(every):>10}")
        return auc, chance

    for m in sorted(set(makes[~whole])):
        line(m, pair_make == m, makes == m)
    pooled, chance = line("pooled", np.ones(len(pairs), bool), np.ones(len(rows), bool))
    print(f"  given, ours: interior rows of the {unit}s that hold both. All rows: the same classifier on every row")
    print(f"  of every {unit}, the {unit}s printed whole too, one AUC over all rows (no bar).")

    # What gives our rows away: the drop in the pooled measure when a family
    # of features is shuffled among the held-out rows of each fold; only where
    # the measure stands apart from chance.
    if chance < 0.05:
        gives_away(X[at], pred, pairs, names, models, pooled, rng)
    else:
        print("  the pooled figure does not stand apart from chance: nothing to take apart.")

    # The makers' own floor: the lists printed whole, labelled as a list that
    # holds rows of ours labels its rows. The rule's rows are given (they stay
    # out of the interior), and of the interior rows a like share is given at
    # random, the rest counted as ours; the same classifier, trained as above,
    # then scores the pairs of those lists.
    inner = np.where(interior & whole)[0]
    share_given = float(np.sum((y == 0) & interior & ~whole)) / max(int(np.sum(interior & ~whole)), 1)
    n_given = max(1, int(round(share_given * len(inner))))
    floors, floor_pairs = [], []
    for draw in range(DRAWS):
        yd = y.copy()
        yd[inner] = 1
        yd[np.random.default_rng(SEED + 1 + draw).choice(inner, size=n_given, replace=False)] = 0
        _, pd, pp = interior_pairs(X, yd, lists, interior, whole)
        auc, n = pair_auc(pd, pp)
        if n:
            floors.append(auc)
            floor_pairs.append(n)
    print(f"\n{kind}: the makers' own floor, on the {unit}s printed whole ({len(inner)} interior rows in "
          f"{len(set(lists[inner]))} {unit}s): the")
    print(f"  rule's rows given, and {n_given} interior row{'s' if n_given > 1 else ''} given at random "
          f"({100 * share_given:.1f} %, the share given in the {unit}s")
    print(f"  that hold rows of ours); same classifier and measure, {DRAWS} seeded draws:")
    if floors:
        print(f"  AUC {np.mean(floors):.3f} mean, {min(floors):.3f} to {max(floors):.3f} over the {len(floors)} draws "
              f"with pairs ({np.mean(floor_pairs):.0f} pairs a draw)")


def fmt(v):
    return "n/a" if v is None or np.isnan(v) else f"{v:.3f}"


def print_report(kind, report):
    print(f"{kind}: rows per make, labelled by the makers' printed rows")
    print(f"  {'make':<24}{'rows':>6}{'given':>7}{'ours':>6}{'off':>5}  makers' rows")
    for make, n, g, off, copy in report:
        print(f"  {make:<24}{n:>6}{g:>7}{n - g:>6}{off:>5}  {copy}")
    print("  off: printed rows whose text differs from the table's row at their place, or whose place the table")
    print("  lacks; should be 0.")
    bad = [r[0] for r in report if r[3]]
    if bad:
        print("  WARNING: the makers' rows and the table differ for: " + ", ".join(bad))


def rule_report(kind, rows, rule):
    c = {}
    for r, picked in zip(rows, rule):
        key = (row_class(r), bool(picked))
        c[key] = c.get(key, 0) + 1
    print(f"\n{kind}: rows a list rule prints / interior rows: ours {c.get(('ours', True), 0)} / "
          f"{c.get(('ours', False), 0)}, makers' printed {c.get(('printed', True), 0)} / "
          f"{c.get(('printed', False), 0)}, printed whole {c.get(('whole', True), 0)} / {c.get(('whole', False), 0)}")


def run_cams(root):
    rows, report = cam_rows(root)
    print_report("Cams", report)
    rule = cam_rule_rows(rows)
    rule_report("Cams", rows, rule)
    print_cam_measures(rows, ~rule)
    X, names = cam_features(rows)
    measure("Cams", rows, X, names, rule, "list")


def run_pistons(root):
    rows, report = piston_rows(root)
    print_report("Pistons", report)
    rule = piston_rule_rows(rows)
    rule_report("Pistons", rows, rule)
    print_piston_measures(rows)
    X, names = piston_features(rows)
    measure("Pistons", rows, X, names, rule, "block")


def main():
    ap = argparse.ArgumentParser(description="How well our catalog rows pass for the makers' own.")
    ap.add_argument("--cams", action="store_true", help="cams only")
    ap.add_argument("--pistons", action="store_true", help="pistons only")
    ap.add_argument("root", nargs="?", default=os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..")),
                    help="repository root (default: this script's own checkout)")
    a = ap.parse_args()
    both = not (a.cams or a.pistons)
    if both or a.cams:
        run_cams(a.root)
    if both:
        print()
    if both or a.pistons:
        run_pistons(a.root)


if __name__ == "__main__":
    main()
