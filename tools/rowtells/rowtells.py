#!/usr/bin/python3
"""How well the rows of ours in the camshaft and piston catalogs pass for the
makers' own.

Reads the committed table sources of a checkout (src/catalogs/cams/*_cams.cpp,
src/catalogs/pistons/*_pistons.cpp), labels every row as the maker's own
(given) or ours from the source's own comment, checks that against the makers'
printed rows (makers/cams, makers/pistons when present, else the copies under
tests/catalogs), and then:

  - trains a gradient-boosting classifier on what an engine builder would look
    at in a row and its list, cross-validated with whole lists held out, and
    prints the area under the curve per make and pooled, with the features the
    classifier leans on;
  - prints two direct measures: cam lobe reuse and piston height against ratio;
  - prints the floor: what the makers' own rows (the makes printed whole) score
    when labelled as a partly printed list labels its rows.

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

# ---------------------------------------------------------------------------
# Engine groups of the cam lists, in the catalog's order, with the rocker
# ratio each list's valve lifts are quoted for.

CAM_GROUPS = ["SBChevy", "BBChevy", "Ford289_302", "Ford351W", "Ford351_400", "FordFE", "Ford429_460", "MoparA",
              "MoparBRB"]
CAM_ROCKER = dict(zip(CAM_GROUPS, [1.5, 1.7, 1.6, 1.6, 1.73, 1.73, 1.73, 1.5, 1.5]))
CAM_FIELD = {"sbChevy": "SBChevy", "bbChevy": "BBChevy", "ford289_302": "Ford289_302", "ford351W": "Ford351W",
             "ford351_400": "Ford351_400", "fordFE": "FordFE", "ford429_460": "Ford429_460", "moparA": "MoparA",
             "moparBRB": "MoparBRB"}
# The lists' names as the sources' comments write them.
CAM_LIST_NAME = (r"(SB Chevy|BB Chevy|Ford 289-302|Ford 351W|Ford 351-400|Ford FE block|Ford FE|Ford 429-460|"
                 r"Mopar A block|Mopar A|Mopar B/RB)")
LIFTERS = ["H", "HR", "HM", "M", "R", "S"]

# Deck height (in.) of each piston block's engine, as the program sets it.
PISTON_DECK = {"SBChevy": 9.025, "BBChevy": 9.8, "Ford289_302": 8.206, "Ford351W": 9.503, "Ford351_400": 10.302,
               "FordFE": 10.17, "Ford429_460": 10.322, "MoparA": 9.6, "MoparB": 9.98, "MoparRB": 10.725,
               "MoparBRB": 9.98}
PISTON_ENGINES = list(PISTON_DECK)
# The stock stroke and rod (in.) of each block's engine, for what a row's
# figures imply about the engine it is for.
PISTON_STOCK = {"SBChevy": (3.48, 5.7), "BBChevy": (3.76, 6.135), "Ford289_302": (3.0, 5.09),
                "Ford351W": (3.5, 5.956), "Ford351_400": (4.0, 6.58), "FordFE": (3.78, 6.488),
                "Ford429_460": (3.85, 6.605), "MoparA": (3.58, 6.123), "MoparB": (3.38, 6.358),
                "MoparRB": (3.75, 6.768), "MoparBRB": (3.75, 6.768)}


def group_key(name):
    """'SB Chevy', 'Ford FE block', 'CatalogEngineGroup::MoparBRB' -> catalog group key."""
    name = name.split("::")[-1]
    key = re.sub(r"\s+|block|Block", "", name).replace("-", "_").replace("/", "")
    for g in CAM_GROUPS:
        if g.lower() == key.lower():
            return g
    return None


def head_comment(text):
    lines = []
    for line in text.splitlines():
        if line.startswith("#include"):
            break
        if line.startswith("//"):
            lines.append(line[2:].strip())
    return " ".join(lines)


def number_set(numbers):
    """'0, 6, 23, 75-78' -> {0, 6, 23, 75, 76, 77, 78}"""
    out = set()
    for part in re.split(r"[,\s]+(?:and\s+)?", numbers.strip()):
        part = part.strip()
        if not part:
            continue
        m = re.fullmatch(r"(\d+)-(\d+)", part)
        if m:
            out.update(range(int(m.group(1)), int(m.group(2)) + 1))
        elif part.isdigit():
            out.add(int(part))
    return out


def string_arrays(text):
    """Every `constexpr std::string_view kName[] = { "..", };` of a source, in order."""
    arrays = {}
    for m in re.finditer(r"constexpr\s+std::string_view\s+(k\w+)\[\]\s*=\s*\{(.*?)\n\};", text, re.S):
        arrays[m.group(1)] = re.findall(r'"((?:[^"\\]|\\.)*)"', m.group(2))
    return arrays


def quoted_make(text):
    m = re.search(r'The "([^"]+)"', text)
    return m.group(1) if m else None


# ---------------------------------------------------------------------------
# Makers' printed rows: makers/<kind>/*.txt (lines `<list> <place> "<row>"`),
# or the older copies under tests/catalogs.

def read_makers_txt(path):
    make, whole, rows = None, None, []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            m = re.match(r'^(.*?)\s*"(.*)"\s*$', line)
            if m:
                head = m.group(1).split()
                nums = [int(t) for t in head if t.isdigit()]
                words = [t for t in head if not t.isdigit()]
                rows.append((" ".join(words), nums, m.group(2)))
                continue
            if line.startswith("make "):
                make = line[5:].strip()
            elif line.strip() == "printed whole":
                whole = True
            elif line.strip() == "printed in part":
                whole = False
    return make, whole, rows


def printed_cam_rows(root):
    """make -> (whole, {(group, place): text}, source of the copy)"""
    out = {}
    folder = os.path.join(root, "makers", "cams")
    if os.path.isdir(folder):
        for path in sorted(glob.glob(os.path.join(folder, "*.txt"))):
            make, whole, rows = read_makers_txt(path)
            places = {}
            for words, nums, text in rows:
                g = group_key(words)
                if g is None or not nums:
                    raise SystemExit(f"rowtells: {path}: cannot read the list and place of \"{text}\"")
                places[(g, nums[-1])] = text
            out[make] = (whole, places, os.path.relpath(path, root))
        return out
    for path in sorted(glob.glob(os.path.join(root, "tests", "catalogs", "cam_rows_printed_*.h"))):
        text = open(path, encoding="utf-8").read()
        m = re.search(r'PrintedCamMake\s+k\w+\{"([^"]+)",\s*(true|false)', text)
        if not m:
            continue
        places = {}
        for g, i, row in re.findall(r'\{CatalogEngineGroup::(\w+),\s*(\d+),\s*"([^"]*)"\}', text):
            places[(g, int(i))] = row
        out[m.group(1)] = (m.group(2) == "true", places, os.path.relpath(path, root))
    return out


def printed_piston_rows(root, sources):
    """make -> ({(block, place): text} with 0-based block and place, source of the copy).
    `sources`: make -> list of blocks (lists of row texts), to settle how a
    makers/ file counts its blocks and places."""
    out = {}
    folder = os.path.join(root, "makers", "pistons")
    if os.path.isdir(folder):
        for path in sorted(glob.glob(os.path.join(folder, "*.txt"))):
            make, _, rows = read_makers_txt(path)
            blocks = sources.get(make)
            if make is None or blocks is None:
                continue
            best = None
            for b0 in (0, 1):
                for p0 in (0, 1):
                    places = {(nums[0] - b0, nums[-1] - p0): text for _, nums, text in rows if len(nums) >= 2}
                    hits = sum(1 for (b, i), t in places.items()
                               if 0 <= b < len(blocks) and 0 <= i < len(blocks[b]) and blocks[b][i] == t)
                    if best is None or hits > best[0]:
                        best = (hits, places)
            out[make] = (best[1] if best else {}, os.path.relpath(path, root))
        return out
    path = os.path.join(root, "tests", "catalogs", "piston_makers_rows.h")
    if not os.path.exists(path):
        return out
    text = open(path, encoding="utf-8").read()
    arrays = {}
    for m in re.finditer(r"MakersPistonRow\s+(k\w+)\[\]\s*=\s*\{(.*?)\n\};", text, re.S):
        arrays[m.group(1)] = {(int(b), int(i)): row for b, i, row in
                              re.findall(r'\{(\d+),\s*(\d+),\s*"([^"]*)"\}', m.group(2))}
    for make, arr in re.findall(r'\{"([^"]+)",\s*&piston_tables::\w+,\s*\w+,\s*(k\w+)\}', text):
        out[make] = (arrays.get(arr, {}), os.path.relpath(path, root))
    return out


# ---------------------------------------------------------------------------
# Cam rows

CAM_ROW = re.compile(r"^\s*(\d+)/(\d+)\s+(\d+)/(\d+)\s+(\d+)/(\d+)\s+(\d+)\s+([A-Z]+)\s*$")


def cam_rows(root):
    printed = printed_cam_rows(root)
    rows, report = [], []
    for path in sorted(glob.glob(os.path.join(root, "src", "catalogs", "cams", "*_cams.cpp"))):
        text = open(path, encoding="utf-8").read()
        make = quoted_make(text)
        arrays = string_arrays(text)
        if not make or not arrays:
            continue
        fields = dict(re.findall(r"\.(\w+)\s*=\s*(k\w+)", text))
        groups_of = {}
        for field, arr in fields.items():
            if field in CAM_FIELD:
                groups_of.setdefault(arr, []).append(CAM_FIELD[field])
        comment = head_comment(text)
        # The comment's own word on which rows are the maker's.
        stated = None
        if re.search(r"Every row is the maker's own", comment):
            stated = "all"
        else:
            m = re.search(r"The maker's own list rows \(0-based\):(.*?)\.\s*Every other row", comment)
            if m:
                stated = {}
                for part in m.group(1).split(";"):
                    mm = re.match(CAM_LIST_NAME + r"\s+(\d[\d,\s-]*(?:and\s+\d+)?)\s*$", part.strip())
                    if not mm or not group_key(mm.group(1)):
                        raise SystemExit(f"rowtells: {path}: cannot read the maker's rows of \"{part.strip()}\"")
                    stated[group_key(mm.group(1))] = number_set(mm.group(2))
            elif re.search(r"names the maker's rows by place", comment):
                stated = "printed"
        whole, places, copy = printed.get(make, (None, {}, None))
        if stated in (None, "printed") and copy is None:
            raise SystemExit(f"rowtells: {path}: neither its comment nor a makers' copy names the maker's rows")
        n_given = n_mismatch = n_disagree = 0
        for arr, texts in arrays.items():
            groups = groups_of.get(arr)
            if not groups:
                continue
            list_id = f"{make}|{arr}"
            for i, t in enumerate(texts):
                m = CAM_ROW.match(t)
                if not m:
                    raise SystemExit(f"rowtells: {path}: cannot read cam row \"{t}\"")
                in_printed = whole is True or any((g, i) in places for g in groups)
                if stated == "all":
                    given = True
                elif isinstance(stated, dict):
                    given = any(i in stated.get(g, ()) for g in groups)
                else:
                    given = in_printed
                if copy is not None and given != in_printed:
                    n_disagree += 1
                for g in groups:
                    if (g, i) in places and places[(g, i)] != t:
                        n_mismatch += 1
                n_given += given
                v = [int(x) for x in m.groups()[:7]]
                rows.append(dict(make=make, list=list_id, group=groups[0], index=i, size=len(texts), text=t,
                                 idur=v[0], edur=v[1], ilift=v[2], elift=v[3], icl=v[4], ecl=v[5], lsa=v[6],
                                 lifter=m.group(8), given=bool(given)))
        n = sum(1 for r in rows if r["make"] == make)
        report.append((make, n, n_given, n - n_given, copy or "-", n_disagree, n_mismatch,
                       "comment" if stated not in (None, "printed") else "copy"))
    return rows, report


def lobes_of(r):
    return ((r["idur"], r["ilift"]), (r["edur"], r["elift"]))


def cam_lobe_reuse(rows, against_all=False):
    """Per (make, given): [rows that share a lobe duration with another grind of
    their list and lifter type, of those the rows whose lift at that duration
    equals another's exactly]. A maker's row is held against the maker's other
    rows and a row of ours against ours; with against_all, against every row."""
    by_list = {}
    for r in rows:
        by_list.setdefault((r["list"], r["lifter"]), []).append(r)
    out = {}
    for members in by_list.values():
        for r in members:
            others = [o for o in members if o["text"] != r["text"] and (against_all or o["given"] == r["given"])]
            shared = same = False
            for d, lift in lobes_of(r):
                lifts = [ol for o in others for od, ol in lobes_of(o) if od == d]
                if lifts:
                    shared = True
                    same = same or lift in lifts
            if shared:
                c = out.setdefault((r["make"], r["given"]), [0, 0])
                c[0] += 1
                c[1] += same
    return out


def cam_features(rows):
    names = []
    cols = []

    def add(name, values):
        names.append(name)
        cols.append(np.asarray(values, dtype=float))

    R = rows
    rocker = np.array([CAM_ROCKER[r["group"]] for r in R])
    idur = np.array([r["idur"] for r in R], float)
    edur = np.array([r["edur"] for r in R], float)
    ilift = np.array([r["ilift"] for r in R], float)
    elift = np.array([r["elift"] for r in R], float)
    icl = np.array([r["icl"] for r in R], float)
    ecl = np.array([r["ecl"] for r in R], float)
    lsa = np.array([r["lsa"] for r in R], float)

    # The row's own figures.
    add("intake duration", idur)
    add("exhaust duration", edur)
    add("duration split", edur - idur)
    add("single pattern", idur == edur)
    add("intake lift", ilift)
    add("exhaust lift", elift)
    add("lift split", elift - ilift)
    add("same lifts", ilift == elift)
    add("intake lobe lift", ilift / rocker)
    add("exhaust lobe lift", elift / rocker)
    add("intake lift per degree", ilift / rocker / idur)
    add("exhaust lift per degree", elift / rocker / edur)
    add("lift split per duration split", np.where(edur != idur, (elift - ilift) / np.where(edur != idur, edur - idur, 1), 0))
    add("intake lift ending", ilift % 10)
    add("exhaust lift ending", elift % 10)
    add("intake lift ends in 0 or 5", ilift % 5 == 0)
    add("exhaust lift ends in 0 or 5", elift % 5 == 0)
    add("intake duration ending", idur % 10)
    add("exhaust duration ending", edur % 10)
    add("durations even", (idur % 2 == 0) & (edur % 2 == 0))
    add("intake centerline", icl)
    add("exhaust centerline", ecl)
    add("lobe separation", lsa)
    add("centerline split", ecl - icl)
    add("separation off the centerlines' mean", lsa - (icl + ecl) / 2)
    add("separation ending", lsa % 10)
    add("lifter", [LIFTERS.index(r["lifter"]) if r["lifter"] in LIFTERS else -1 for r in R])
    add("rocker ratio", rocker)
    add("engine group", [CAM_GROUPS.index(r["group"]) for r in R])
    add("intake advance (separation less intake centerline)", lsa - icl)
    add("exhaust to intake lift", elift / ilift)
    add("exhaust to intake duration", edur / idur)
    # A valve lift is a lobe lift in thousandths times the rocker ratio: how
    # far the lift over the rocker ratio stands from a whole thousandth.
    add("intake lobe lift off a whole thousandth", np.abs(ilift / rocker - np.round(ilift / rocker)))
    add("exhaust lobe lift off a whole thousandth", np.abs(elift / rocker - np.round(elift / rocker)))

    # Lobe lift against duration over the make's rows of the lifter type: a
    # straight line through them, and each lobe's distance from it.
    fit_resid = np.zeros((len(R), 2))
    split_resid = np.zeros(len(R))
    by_make_lifter = {}
    for k, r in enumerate(R):
        by_make_lifter.setdefault((r["make"], r["lifter"]), []).append(k)
    for members in by_make_lifter.values():
        d = np.concatenate([idur[members], edur[members]])
        lift = np.concatenate([ilift[members] / rocker[members], elift[members] / rocker[members]])
        if len(set(d)) > 1:
            slope, icept = np.polyfit(d, lift, 1)
        else:
            slope, icept = 0.0, float(np.mean(lift))
        for k in members:
            fit_resid[k, 0] = ilift[k] / rocker[k] - (slope * idur[k] + icept)
            fit_resid[k, 1] = elift[k] / rocker[k] - (slope * edur[k] + icept)
            split_resid[k] = (elift[k] - ilift[k]) / rocker[k] - slope * (edur[k] - idur[k])
    add("intake lift off the make's line", fit_resid[:, 0])
    add("exhaust lift off the make's line", fit_resid[:, 1])
    add("lift off the make's line, larger", np.max(np.abs(fit_resid), axis=1))
    add("lift split off the make's slope", split_resid)

    # Separation and intake centerline against duration over the make's rows
    # of the lifter type: a make widens its separation with duration in its own
    # way.
    for name, v in (("separation", lsa), ("intake centerline", icl)):
        resid = np.zeros(len(R))
        for members in by_make_lifter.values():
            d = (idur[members] + edur[members]) / 2
            if len(set(d)) > 1:
                slope, icept = np.polyfit(d, v[members], 1)
            else:
                slope, icept = 0.0, float(np.mean(v[members]))
            resid[members] = v[members] - (slope * d + icept)
        add(f"{name} off the make's line over duration", resid)

    # How common each of the row's habits is among the make's rows of its
    # lifter type: a habit of the maker's that our rows lack shows as a rare
    # value on the maker's rows, and the other way round.
    habits = {
        "lobe separation": lsa, "centerline split": ecl - icl, "duration split": edur - idur,
        "intake advance": lsa - icl, "intake lift ending": ilift % 10, "exhaust lift ending": elift % 10,
        "intake duration ending": idur % 10, "lift split": elift - ilift,
    }
    for name, v in habits.items():
        freq = np.zeros(len(R))
        for members in by_make_lifter.values():
            vals, counts = np.unique(v[members], return_counts=True)
            table = dict(zip(vals, counts))
            for k in members:
                freq[k] = (table[v[k]] - 1) / max(len(members) - 1, 1)
        add(f"share of the make's grinds with this {name}", freq)

    # The ladder: a lobe of this grind that is another grind's lobe on the
    # other side (this exhaust lobe is another's intake lobe, or the other way
    # round), in the list and lifter type; and the gap in degrees to the
    # nearest other intake duration there.
    ladder = np.zeros(len(R))
    gap = np.zeros(len(R))
    by_list_lifter = {}
    for k, r in enumerate(R):
        by_list_lifter.setdefault((r["list"], r["lifter"]), []).append(k)
    for members in by_list_lifter.values():
        for k in members:
            others = [m for m in members if R[m]["text"] != R[k]["text"]]
            ladder[k] = (any(idur[m] == edur[k] and ilift[m] == elift[k] for m in others)
                         + any(edur[m] == idur[k] and elift[m] == ilift[k] for m in others))
            gaps = [abs(idur[m] - idur[k]) for m in others if idur[m] != idur[k]]
            gap[k] = min(gaps) if gaps else np.nan
    # The nearest other grind of the list and lifter type, in degrees and
    # hundredths of lift: ours spread evenly, the makers' bunch.
    nearest = np.full(len(R), np.nan)
    for members in by_list_lifter.values():
        for k in members:
            dist = [abs(idur[m] - idur[k]) + abs(edur[m] - edur[k]) + (abs(ilift[m] - ilift[k])
                    + abs(elift[m] - elift[k])) / 10 for m in members if R[m]["text"] != R[k]["text"]]
            if dist:
                nearest[k] = min(dist)
    add("distance to the nearest other grind", nearest)
    add("lobe that is another grind's lobe on the other side (tell)", ladder)
    add("degrees to the nearest other intake duration", gap)

    # The row in its list.
    by_list = {}
    for k, r in enumerate(R):
        by_list.setdefault(r["list"], []).append(k)
    by_make = {}
    for k, r in enumerate(R):
        by_make.setdefault(r["make"], []).append(k)
    text_lists = {}
    for r in R:
        text_lists.setdefault((r["make"], r["text"]), set()).add(r["list"])

    n = len(R)
    pos = np.zeros(n)
    pos_in_lifter = np.zeros(n)
    lifter_count = np.zeros(n)
    list_size = np.zeros(n)
    lists_sharing_text = np.zeros(n)
    same_dur_other = np.zeros(n)
    same_dur_same_lift = np.zeros(n)
    same_lobe_other_lists = np.zeros(n)
    prev_idur_step = np.zeros(n)
    next_idur_step = np.zeros(n)
    prev_lift_step = np.zeros(n)
    next_lift_step = np.zeros(n)
    lift_resid = np.zeros(n)
    lift_resid_make = np.zeros(n)
    near_given = np.zeros(n)
    near_given_place = np.zeros(n)
    dup_in_list = np.zeros(n)
    out_of_order = np.zeros(n)
    same_idur_count = np.zeros(n)

    # Lobe library of each make and lifter: (duration, lobe lift in thousandths
    # rounded) -> number of lists using it.
    lobe_lists = {}
    for k, r in enumerate(R):
        for d, lift in lobes_of(r):
            key = (r["make"], r["lifter"], d, round(lift / CAM_ROCKER[r["group"]]))
            lobe_lists.setdefault(key, set()).add(r["list"])

    for members in by_list.values():
        size = len(members)
        for j, k in enumerate(members):
            r = R[k]
            pos[k] = j / max(size - 1, 1)
            list_size[k] = size
            same = [m for m in members if R[m]["lifter"] == r["lifter"]]
            pos_in_lifter[k] = same.index(k) / max(len(same) - 1, 1)
            lifter_count[k] = len(same)
            lists_sharing_text[k] = len(text_lists[(r["make"], r["text"])]) - 1
            dup_in_list[k] = sum(1 for m in members if m != k and R[m]["text"] == r["text"])
            others = [m for m in same if R[m]["text"] != r["text"]]
            shared = 0
            agree = 0
            for d, lift in lobes_of(r):
                lifts = [ol for m in others for od, ol in lobes_of(R[m]) if od == d]
                if lifts:
                    shared += 1
                    agree += lift in lifts
            same_dur_other[k] = shared
            same_dur_same_lift[k] = agree
            same_idur_count[k] = sum(1 for m in others if R[m]["idur"] == r["idur"])
            rk = CAM_ROCKER[r["group"]]
            same_lobe_other_lists[k] = sum(
                len(lobe_lists[(r["make"], r["lifter"], d, round(lift / rk))] - {r["list"]}) for d, lift in lobes_of(r))
            # Steps to the neighbours of the same lifter.
            p = same.index(k)
            if p > 0:
                q = R[same[p - 1]]
                prev_idur_step[k] = r["idur"] - q["idur"]
                prev_lift_step[k] = r["ilift"] - q["ilift"]
                out_of_order[k] += r["idur"] < q["idur"]
            else:
                prev_idur_step[k] = np.nan
                prev_lift_step[k] = np.nan
            if p + 1 < len(same):
                q = R[same[p + 1]]
                next_idur_step[k] = q["idur"] - r["idur"]
                next_lift_step[k] = q["ilift"] - r["ilift"]
                out_of_order[k] += r["idur"] > q["idur"]
            else:
                next_idur_step[k] = np.nan
                next_lift_step[k] = np.nan
            # Lift against the lift of the list's other grinds of that lifter
            # at about that duration.
            lift_resid[k] = local_residual(r, [R[m] for m in same if m != k])
            # Distance to the nearest other given row of the list.
            given_others = [m for m in members if m != k and R[m]["given"]]
            if given_others:
                near_given[k] = min(abs(R[m]["idur"] - r["idur"]) + abs(R[m]["edur"] - r["edur"])
                                    + abs(R[m]["ilift"] - r["ilift"]) / 10 + abs(R[m]["elift"] - r["elift"]) / 10
                                    + 10 * (R[m]["lifter"] != r["lifter"]) for m in given_others)
                near_given_place[k] = min(abs(members.index(m) - j) for m in given_others)
            else:
                near_given[k] = np.nan
                near_given_place[k] = np.nan
    for members in by_make.values():
        for k in members:
            r = R[k]
            pool = [R[m] for m in members if R[m]["lifter"] == r["lifter"] and R[m]["list"] != r["list"]]
            lift_resid_make[k] = local_residual(r, pool)

    add("place in list", pos)
    add("place among its lifter type", pos_in_lifter)
    add("rows of its lifter type", lifter_count)
    add("list size", list_size)
    add("other lists with this grind", lists_sharing_text)
    add("same grind twice in list", dup_in_list)
    add("lobes whose duration another grind shares (tell)", same_dur_other)
    add("of those, lobes at the other's lift (tell)", same_dur_same_lift)
    add("shared lobe duration at another lift (tell)", same_dur_other - same_dur_same_lift)
    add("grinds of the same intake duration", same_idur_count)
    add("lobe used in other lists of the make", same_lobe_other_lists)
    add("duration step from previous", prev_idur_step)
    add("duration step to next", next_idur_step)
    add("lift step from previous", prev_lift_step)
    add("lift step to next", next_lift_step)
    add("out of order", out_of_order)
    add("lift off its list's neighbours", lift_resid)
    add("lift off the make's other lists", lift_resid_make)
    add("distance to nearest given row", near_given)
    add("places to nearest given row", near_given_place)
    return np.column_stack(cols), names


def local_residual(r, pool):
    """Intake-lobe lift of a row less the mean lobe lift of the pool's lobes
    within 6 degrees of its duration (lift per rocker, thousandths)."""
    rk = CAM_ROCKER[r["group"]]
    res = []
    for d, lift in lobes_of(r):
        near = [ol / CAM_ROCKER[o["group"]] for o in pool for od, ol in lobes_of(o) if abs(od - d) <= 6]
        if near:
            res.append(lift / rk - sum(near) / len(near))
    return sum(res) / len(res) if res else np.nan


# ---------------------------------------------------------------------------
# Piston rows

PISTON_ROW = re.compile(r"^\s*(\d+\.\d+)\s+(\d+\.\d+)\s+(-?\d+(?:\.\d+)?)cc\s+(\d+(?:\.\d+)?)(:1)?\s*$")


# The crank strokes (in.) an engine builder knows for each engine: the stock
# ones the program lists and the usual stroker cranks.
ENGINE_STROKES = {
    "SBChevy": [3.0, 3.25, 3.48, 3.56, 3.75, 3.875, 4.0, 4.125], "BBChevy": [3.76, 4.0, 4.25, 4.375, 4.5, 4.75],
    "Ford289_302": [2.87, 3.0, 3.25, 3.4], "Ford351W": [3.5, 3.85, 4.0, 4.1, 4.17],
    "Ford351_400": [3.5, 4.0, 4.17], "FordFE": [3.5, 3.78, 3.98, 4.125, 4.25], "Ford429_460": [3.59, 3.85, 4.15, 4.3, 4.5],
    "MoparA": [3.31, 3.58, 3.79, 4.0], "MoparB": [3.38, 3.75, 4.15], "MoparRB": [3.7, 3.75, 4.15, 4.25, 4.5],
    "MoparBRB": [3.38, 3.7, 3.75, 4.15, 4.25, 4.5],
}

ROD_ENGINE = {"SbSmall": ["SBChevy"], "SbBig": ["SBChevy"], "BbChevy": ["BBChevy"], "F289": ["Ford289_302"],
              "F351W": ["Ford351W"], "F351": ["Ford351_400"], "FordFe": ["FordFE"], "F429": ["Ford429_460"],
              "MoparA": ["MoparA"], "MoparB": ["MoparB", "MoparBRB"], "MoparRb": ["MoparRB", "MoparBRB"]}


def catalog_rods(root):
    """engine -> the rod lengths (in.) the program's rod catalog lists for it."""
    rods = {}
    path = os.path.join(root, "src", "pickers", "rod_catalog.cpp")
    if os.path.exists(path):
        text = open(path, encoding="utf-8").read()
        for name, body in re.findall(r"constexpr\s+std::string_view\s+k(\w+?)\[\]\s*=\s*\{(.*?)\};", text, re.S):
            for suffix in sorted(ROD_ENGINE, key=len, reverse=True):
                if name.endswith(suffix):
                    for engine in ROD_ENGINE[suffix]:
                        rods.setdefault(engine, set()).update(float(x) for x in re.findall(r'"\s*(\d\.\d+)', body))
                    break
    for engine, (_, rod) in PISTON_STOCK.items():
        rods.setdefault(engine, set()).add(rod)
    return {e: sorted(v) for e, v in rods.items()}


def block_engine(line):
    m = re.search(r"For(SBChevy|BBChevy|MoparBRB)\b", line)
    if m:
        return m.group(1)
    m = re.search(r"k::(\w+)", line)
    if m:
        key = m.group(1)
        if key.startswith("SBChevy"):
            return "SBChevy"
        if key.startswith("BBChevy"):
            return "BBChevy"
        return key if key in PISTON_DECK else "SBChevy"
    return "SBChevy"


def piston_sources(root):
    """make -> (path, comment, [(block name, engine, [row texts])])"""
    out = {}
    for path in sorted(glob.glob(os.path.join(root, "src", "catalogs", "pistons", "*_pistons.cpp"))):
        text = open(path, encoding="utf-8").read()
        make = quoted_make(text)
        arrays = string_arrays(text)
        m = re.search(r"constexpr\s+PistonBlock\s+kBlocks\[\]\s*=\s*\{(.*?)\n\};", text, re.S)
        if not make or not m:
            continue
        blocks = []
        for line in m.group(1).splitlines():
            mm = re.search(r"(k\w+)\}\s*,?\s*$", line.strip())
            if mm and mm.group(1) in arrays:
                blocks.append((mm.group(1), block_engine(line), arrays[mm.group(1)]))
        out[make] = (path, head_comment(text), blocks)
    return out


def piston_rows(root):
    sources = piston_sources(root)
    rods = catalog_rods(root)
    printed = printed_piston_rows(root, {m: [b[2] for b in s[2]] for m, s in sources.items()})
    rows, report = [], []
    for make, (path, comment, blocks) in sources.items():
        stated = None
        if re.search(r"Maker's own rows: every row", comment):
            stated = "all"
        else:
            m = re.search(r"Maker's own rows:(.*?)\(rows counted from 1\)", comment)
            if m:
                stated = {}
                for part in m.group(1).split(";"):
                    part = part.strip()
                    mm = re.match(r"blocks?\s+([\d,\s-]+)\s+in full$", part)
                    if mm:
                        for b in number_set(mm.group(1)):
                            stated[b - 1] = "all"
                        continue
                    mm = re.match(r"block\s+(\d+)\s+rows\s+([\d,\s-]+)$", part)
                    if not mm:
                        raise SystemExit(f"rowtells: {path}: cannot read the maker's rows of \"{part}\"")
                    stated[int(mm.group(1)) - 1] = {i - 1 for i in number_set(mm.group(2))}
        places, copy = printed.get(make, ({}, None))
        if stated is None and copy is None:
            raise SystemExit(f"rowtells: {path}: neither its comment nor a makers' copy names the maker's rows")
        n_given = n_disagree = n_mismatch = 0
        first = len(rows)
        for b, (name, engine, texts) in enumerate(blocks):
            for i, t in enumerate(texts):
                if stated == "all":
                    given = True
                elif isinstance(stated, dict):
                    s = stated.get(b, ())
                    given = s == "all" or i in s
                else:
                    given = (b, i) in places
                if copy is not None:
                    n_disagree += given != ((b, i) in places)
                    n_mismatch += (b, i) in places and places[(b, i)] != t
                m = PISTON_ROW.match(t)
                if m:
                    bore, height, dome, ratio = (float(m.group(k)) for k in (1, 2, 3, 4))
                    ratio_text = m.group(4) + (m.group(5) or "")
                else:
                    parts = t.split()
                    bore, height = float(parts[0]), float(parts[1])
                    dome, ratio, ratio_text = np.nan, np.nan, ""
                n_given += given
                rows.append(dict(make=make, list=f"{make}|{name}", block=b, engine=engine, index=i, size=len(texts),
                                 text=t, bore=bore, height=height, dome=dome, ratio=ratio, ratio_text=ratio_text,
                                 rods=rods.get(engine, []), given=bool(given)))
        n = len(rows) - first
        if copy is not None:
            n_mismatch += sum(1 for (b, i) in places if b >= len(blocks) or i >= len(blocks[b][2]))
        report.append((make, n, n_given, n - n_given, copy or "-", n_disagree, n_mismatch,
                       "comment" if stated is not None else "copy"))
    return rows, report


def piston_height_pairs(rows):
    """Per make and class: (pairs of one block with the same bore and dome and
    heights .050 in. or more apart, of those the pairs whose ratios are 0.5 or
    more apart). A pair is the makers' when both rows are, ours when both are
    ours, 'mixed' otherwise."""
    by_key = {}
    for r in rows:
        if np.isnan(r["dome"]):
            continue
        by_key.setdefault((r["list"], r["bore"], r["dome"]), []).append(r)
    out = {}
    for members in by_key.values():
        for a in range(len(members)):
            for b in range(a + 1, len(members)):
                p, q = members[a], members[b]
                if abs(p["height"] - q["height"]) < 0.050 - 1e-9:
                    continue
                cls = "makers" if p["given"] and q["given"] else "ours" if not (p["given"] or q["given"]) else "mixed"
                c = out.setdefault((p["make"], cls), [0, 0])
                c[0] += 1
                c[1] += abs(p["ratio"] - q["ratio"]) >= 0.5 - 1e-9
    return out


def by_engine_rows(rows):
    out = {}
    for k, r in enumerate(rows):
        out.setdefault(r["engine"], []).append(k)
    return out


def swept_cc(bore, stroke):
    return np.pi / 4 * bore * bore * stroke * 16.387064


def piston_features(rows):
    names, cols = [], []

    def add(name, values):
        names.append(name)
        cols.append(np.asarray(values, dtype=float))

    R = rows
    bore = np.array([r["bore"] for r in R])
    height = np.array([r["height"] for r in R])
    dome = np.array([r["dome"] for r in R])
    ratio = np.array([r["ratio"] for r in R])
    deck = np.array([PISTON_DECK[r["engine"]] for r in R])

    add("bore", bore)
    add("compression height", height)
    add("dome (cc)", dome)
    add("ratio", ratio)
    add("bore ending (thousandths)", np.round(bore * 1000) % 10)
    add("height ending (thousandths)", np.round(height * 1000) % 10)
    add("height ending (hundredths)", np.round(height * 1000) % 100)
    add("dome tenths", np.round(np.abs(dome) * 10) % 10)
    add("dome whole cc", np.round(np.abs(dome) * 10) % 10 == 0)
    add("dish", dome < 0)
    add("ratio tenths", np.round(ratio * 10) % 10)
    add("ratio in two decimals", [len(r["ratio_text"].split(".")[-1].split(":")[0]) == 2 for r in R])
    add("rod and half stroke (deck less height)", deck - height)
    add("engine", [PISTON_ENGINES.index(r["engine"]) for r in R])
    # The chamber volume above the piston, for the stroke of the engine's
    # stock rows, that the quoted ratio implies: swept / (ratio - 1) + dome.
    # What the ratio implies about the engine: the volume above the piston at
    # top dead centre (chamber, gasket and deck) that the quoted ratio needs,
    # for the engine's stock stroke, and for the stroke that the stock rod
    # puts at the deck with this compression height.
    stock_stroke = np.array([PISTON_STOCK[r["engine"]][0] for r in R])
    stock_rod = np.array([PISTON_STOCK[r["engine"]][1] for r in R])
    fitted_stroke = np.clip(2 * (deck - stock_rod - height), 2.0, 5.5)
    headroom = np.maximum(ratio - 1, 0.1)
    above_stock = swept_cc(bore, stock_stroke) / headroom + dome
    above_fitted = swept_cc(bore, fitted_stroke) / headroom + dome
    add("stroke the stock rod puts at the deck", fitted_stroke)
    add("volume above the piston, stock stroke (cc)", above_stock)
    add("volume above the piston, fitted stroke (cc)", above_fitted)

    by_list = {}
    for k, r in enumerate(R):
        by_list.setdefault(r["list"], []).append(k)
    n = len(R)
    pos = np.zeros(n)
    size = np.zeros(n)
    same_bore = np.zeros(n)
    same_bore_dome_other_height = np.zeros(n)
    ratio_apart_other_height = np.zeros(n)
    max_ratio_gap_other_height = np.zeros(n)
    ratio_resid = np.zeros(n)
    near_given = np.zeros(n)
    near_given_place = np.zeros(n)
    heights_in_block = np.zeros(n)
    dup = np.zeros(n)
    for members in by_list.values():
        heights = {R[m]["height"] for m in members}
        for j, k in enumerate(members):
            r = R[k]
            pos[k] = j / max(len(members) - 1, 1)
            size[k] = len(members)
            share = 1 / max(len(members) - 1, 1)
            heights_in_block[k] = len(heights) / len(members)
            same_bore[k] = share * sum(1 for m in members if m != k and R[m]["bore"] == r["bore"])
            dup[k] = sum(1 for m in members if m != k and R[m]["text"] == r["text"])
            pair = [m for m in members if m != k and R[m]["bore"] == r["bore"] and R[m]["dome"] == r["dome"]
                    and abs(R[m]["height"] - r["height"]) >= 0.050 - 1e-9]
            same_bore_dome_other_height[k] = len(pair)
            ratio_apart_other_height[k] = sum(1 for m in pair if abs(R[m]["ratio"] - r["ratio"]) >= 0.5 - 1e-9)
            max_ratio_gap_other_height[k] = max((abs(R[m]["ratio"] - r["ratio"]) for m in pair), default=np.nan)
            # Ratio against the block's other rows of about this dome and bore.
            near = [R[m]["ratio"] for m in members if m != k and abs(R[m]["dome"] - r["dome"]) <= 3
                    and abs(R[m]["bore"] - r["bore"]) <= 0.06]
            ratio_resid[k] = r["ratio"] - np.mean(near) if near else np.nan
            given_others = [m for m in members if m != k and R[m]["given"]]
            if given_others:
                near_given[k] = min(abs(R[m]["bore"] - r["bore"]) * 100 + abs(R[m]["height"] - r["height"]) * 100
                                    + abs(R[m]["dome"] - r["dome"]) for m in given_others)
                near_given_place[k] = min(abs(members.index(m) - j) for m in given_others)
            else:
                near_given[k] = np.nan
                near_given_place[k] = np.nan
    # A row worked out for one engine: for each rod the catalog lists for the
    # engine, the stroke that puts this piston at the deck with it, and the
    # volume above the piston its ratio then needs. Rows of one block worked
    # out with one chamber and gasket find a rod that gives the block's volume.
    rod_volumes = []
    for k, r in enumerate(R):
        vols = []
        for rod in r["rods"]:
            stroke = 2 * (deck[k] - rod - height[k])
            if 2.5 <= stroke <= 5.0:
                vols.append(swept_cc(bore[k], stroke) / headroom[k] + dome[k])
        rod_volumes.append(vols)
    # Does the height suit a real build: a rod the catalog lists and a crank
    # stroke the engine takes that put the piston at the deck (in. off).
    build_fit = np.full(n, np.nan)
    for k, r in enumerate(R):
        build_fit[k] = min((abs(deck[k] - rod - stroke / 2 - height[k]) for rod in r["rods"]
                            for stroke in ENGINE_STROKES[r["engine"]]), default=np.nan)
    add("deck clearance of the nearest real build (in.)", build_fit)

    # The volume above the piston against the trade's: the median of the
    # engine's rows in every other list.
    for name, v in (("stock stroke", above_stock), ("fitted stroke", above_fitted)):
        dev = np.full(n, np.nan)
        for members in by_engine_rows(R).values():
            for k in members:
                others = [v[m] for m in members if R[m]["list"] != R[k]["list"] and not np.isnan(v[m])]
                if others and not np.isnan(v[k]):
                    dev[k] = v[k] - np.median(others)
        add(f"volume above the piston off the trade's, {name}", dev)

    # The same piston in other lists, any make: its whole text, or its bore,
    # height and dome at another ratio.
    text_lists, piston_lists = {}, {}
    for r in R:
        text_lists.setdefault(r["text"].strip(), set()).add(r["list"])
        piston_lists.setdefault((r["engine"], r["bore"], r["height"], r["dome"]), []).append(r)
    add("other lists with this text", [len(text_lists[r["text"].strip()] - {r["list"]}) for r in R])
    add("other lists with this piston at another ratio",
        [len({o["list"] for o in piston_lists[(r["engine"], r["bore"], r["height"], r["dome"])]
              if o["list"] != r["list"] and o["ratio"] != r["ratio"]}) for r in R])

    near_block = np.full(n, np.nan)
    for members in by_list.values():
        ref = [above_fitted[m] for m in members if not np.isnan(above_fitted[m])]
        if not ref:
            continue
        centre = np.median(ref)
        for k in members:
            if rod_volumes[k] and not np.isnan(dome[k]):
                # the block's volume from its other rows: the median of their
                # rods' volumes nearest the block's centre
                others = [min(rod_volumes[m], key=lambda v: abs(v - centre)) for m in members
                          if m != k and rod_volumes[m] and not np.isnan(dome[m])]
                if others:
                    target = np.median(others)
                    near_block[k] = min(abs(v - target) for v in rod_volumes[k]) / max(target, 1)
    add("listed rod's volume off the block's (share)", near_block)

    # The same volumes against the block's other rows: a block of rows all
    # worked out for one chamber and gasket shows one volume.
    for name, v in (("stock stroke", above_stock), ("fitted stroke", above_fitted)):
        dev = np.zeros(n)
        spread = np.zeros(n)
        for members in by_list.values():
            for k in members:
                others = [v[m] for m in members if m != k and not np.isnan(v[m])]
                dev[k] = v[k] - np.median(others) if others else np.nan
                spread[k] = np.std(others) if len(others) > 1 else np.nan
        add(f"volume above the piston off the block's, {name}", dev)
        add(f"spread of the block's volumes, {name}", spread)
    # How often the row's figures recur in its block.
    for name, key in (("dome", "dome"), ("ratio", "ratio"), ("height", "height")):
        cnt = np.zeros(n)
        for members in by_list.values():
            for k in members:
                cnt[k] = sum(1 for m in members if m != k and R[m][key] == R[k][key]) / max(len(members) - 1, 1)
        add(f"share of the block's rows with this {name}", cnt)
    # How common each figure is in the trade: the share of the rows of the
    # engine in every other list (all makes) that quote it. A list's own rows
    # stay out, so a list's size or makeup does not show.
    by_engine = by_engine_rows(R)
    for name, v in (("height", height), ("dome", dome), ("bore", bore), ("ratio", ratio)):
        v = [None if np.isnan(x) else x for x in v]  # a row without a dome or ratio counts as one value
        freq = np.full(n, np.nan)
        for members in by_engine.values():
            counts, per_list, total, per_list_total = {}, {}, len(members), {}
            for m in members:
                counts[v[m]] = counts.get(v[m], 0) + 1
                per_list[(R[m]["list"], v[m])] = per_list.get((R[m]["list"], v[m]), 0) + 1
                per_list_total[R[m]["list"]] = per_list_total.get(R[m]["list"], 0) + 1
            for k in members:
                rest = total - per_list_total[R[k]["list"]]
                if rest:
                    freq[k] = (counts[v[k]] - per_list[(R[k]["list"], v[k])]) / rest
        add(f"share of the engine's rows in other lists with this {name}", freq)
    add("place in block", pos)
    add("block size", size)
    add("heights in block per row", heights_in_block)
    add("share of the block's rows with this bore", same_bore)
    add("same row twice in block", dup)
    add("same bore and dome at another height (tell)", same_bore_dome_other_height)
    add("of those, ratio 0.5 or more apart (tell)", ratio_apart_other_height)
    add("widest ratio gap at another height", max_ratio_gap_other_height)
    add("ratio off the block's like rows", ratio_resid)
    add("distance to nearest given row", near_given)
    add("places to nearest given row", near_given_place)
    return np.column_stack(cols), names


# ---------------------------------------------------------------------------
# Classifier

# Features of a row's list rather than of the row: where it stands, and how
# many rows its list holds. The makers' rows sit where the makers' lists put
# them (the first and last row of a list are the maker's, for the stated
# bounds, so a given row's nearest other given row is often the far end of its
# list), and the lists printed in full are the small ones, while every long
# list is mostly ours; so these features mostly find those places and sizes,
# which no generator can change. The headline figure leaves them out and the
# second column shows what they add.
LAYOUT_FEATURES = {
    "place in list", "place among its lifter type", "list size", "rows of its lifter type",
    "places to nearest given row", "distance to nearest given row", "grinds of the same intake duration",
    "place in block", "block size", "heights in block per row", "share of the block's rows with this bore",
    "share of the block's rows with this dome", "share of the block's rows with this ratio",
    "share of the block's rows with this height", "spread of the block's volumes, stock stroke",
    "spread of the block's volumes, fitted stroke",
}


# Families of features, for what gives our rows away: the first pattern a
# feature's name matches names its family.
FAMILIES = [
    ("lifter, rocker ratio, engine", r"^lifter$|^rocker ratio$|^engine"),
    ("lobe library: lobes and grinds shared in the list and the make (tell)",
     r"^lobes? (whose|that|used)|^of those, lobes|^shared lobe|this grind|same grind twice"),
    ("lift against duration: the lift rule", r"lift off|lift split off|lift per degree|lift split per"),
    ("steps to the next and previous grind", r"step|out of order|nearest other intake duration|nearest other grind"),
    ("the make's habits: how common the row's figures are", r"share of the make's"),
    ("the trade's habits: how common the piston's figures are in other lists",
     r"share of the engine's rows|other lists with this (text|piston)"),
    ("a real build: a listed rod and a known crank at the deck", r"nearest real build"),
    ("separation and centerline against duration", r"off the make's line over duration"),
    ("centerlines and separation", r"centerline|separation|advance"),
    ("lift figures and endings", r"lift"),
    ("duration figures and endings", r"duration|single pattern"),
    ("the engine the ratio implies (volume above the piston, stroke)", r"volume|stroke|rod and half"),
    ("height and ratio pairs at one bore and dome (tell)", r"another height|ratio 0.5 or more apart"),
    ("ratio against the block's like rows", r"like rows"),
    ("bore", r"^bore"),
    ("compression height", r"height"),
    ("dome", r"dome|dish"),
    ("ratio", r"ratio"),
]


def family_of(name):
    for family, pattern in FAMILIES:
        if re.search(pattern, name):
            return family
    return name


def boosting():
    return HistGradientBoostingClassifier(max_iter=300, learning_rate=0.05, max_leaf_nodes=15, min_samples_leaf=10,
                                          l2_regularization=1.0, random_state=SEED)


def held_out_predictions(X, y, groups, models=None):
    pred = np.zeros(len(y))
    for train, test in GroupKFold(n_splits=FOLDS).split(X, y, groups):
        clf = boosting().fit(X[train], y[train])
        pred[test] = clf.predict_proba(X[test])[:, 1]
        if models is not None:
            models.append((clf, test))
    return pred


def held_out_importance(X, y, models, columns, repeats=3):
    """Drop in the pooled held-out AUC when the given columns are shuffled
    together within each held-out fold."""
    rng = np.random.default_rng(SEED)
    base = np.zeros(len(y))
    for clf, test in models:
        base[test] = clf.predict_proba(X[test])[:, 1]
    base_auc = roc_auc_score(y, base)
    drops = []
    for _ in range(repeats):
        pred = np.zeros(len(y))
        for clf, test in models:
            Xt = X[test].copy()
            order = rng.permutation(len(test))
            Xt[:, columns] = Xt[order][:, columns]
            pred[test] = clf.predict_proba(Xt)[:, 1]
        drops.append(base_auc - roc_auc_score(y, pred))
    return float(np.mean(drops))


def auc_text(y, pred):
    return f"{roc_auc_score(y, pred):.3f}" if 0 < np.sum(y) < len(y) else "n/a"


def evaluate(X, y, groups, makes, inner, names, title):
    keep = [k for k, n in enumerate(names) if n not in LAYOUT_FEATURES]
    models = []
    pred = held_out_predictions(X[:, keep], y, groups, models)
    pred_layout = held_out_predictions(X, y, groups)
    print(f"\n{title}: area under the curve, whole lists held out ({FOLDS} folds by list);"
          f" 1 = ours told apart, 0.5 = chance")
    print(f"  {'make':<24}{'given':>7}{'ours':>7}{'AUC':>8}{'inner rows':>12}{'with layout':>13}")

    def line(label, sel):
        return (f"  {label:<24}{int(np.sum(y[sel] == 0)):>7}{int(np.sum(y[sel] == 1)):>7}{auc_text(y[sel], pred[sel]):>8}"
                f"{auc_text(y[sel & inner], pred[sel & inner]):>12}{auc_text(y[sel], pred_layout[sel]):>13}")

    for make in sorted(set(makes), key=lambda m: -np.sum(makes == m)):
        print(line(make, makes == make))
    print(line("pooled", np.ones(len(y), bool)))
    print("  AUC: on the row's figures and its neighbours. Inner rows: the same, leaving out the first and last row")
    print("  of every list (the maker's, for the stated bounds). With layout: adding the row's place in its list and")
    print("  the list's size.")

    # What gives our rows away: the drop in the held-out AUC when a family of
    # features, or one feature, is shuffled among the rows of each held-out fold.
    Xk = X[:, keep]
    knames = [names[k] for k in keep]
    families = {}
    for k, name in enumerate(knames):
        families.setdefault(family_of(name), []).append(k)
    print("  what gives our rows away (drop in AUC when shuffled in the held-out lists):")
    fam = sorted(((held_out_importance(Xk, y, models, cols), f) for f, cols in families.items()), reverse=True)
    for drop, f in fam:
        print(f"    {drop:6.3f}  {f}")
    print("  the single features it leans on most:")
    single = sorted(((held_out_importance(Xk, y, models, [k]), knames[k]) for k in range(len(knames))), reverse=True)
    for drop, name in single[:12]:
        print(f"    {drop:6.3f}  {name}")
    return pred


def given_kinds(rows):
    """Per make, the kinds of its rows: {True} for a make printed whole,
    {True, False} for one partly printed."""
    kinds = {}
    for r in rows:
        kinds.setdefault(r["make"], set()).add(r["given"])
    return kinds


def selection_floor(kind, rows, X, names, rule):
    """What the makers' own rows would score: the makes printed whole (every
    row the maker's) labelled as a partly printed list labels its rows. The
    rows the rule picks (the rows a partly printed list gives for its stated
    bounds and shared grinds) are "given", and so are others drawn at random,
    as many as keep the rule's share of the given rows that of the partly
    printed makes; every other row counts as "ours". A generator whose rows
    were the makers' own would score about this, so the headline can go little
    below it. X and names: the headline's features of every row."""
    kinds = given_kinds(rows)
    at = [k for k, r in enumerate(rows) if kinds[r["make"]] == {True}]
    whole = [rows[k] for k in at]
    partly = [r for r in rows if len(kinds[r["make"]]) == 2 and r["given"]]
    if not whole or not partly:
        return
    by_rule = sum(1 for r in partly if rule(r)) / len(partly)
    keep = [k for k, n in enumerate(names) if n not in LAYOUT_FEATURES]
    X = X[at][:, keep]
    groups = np.array([r["list"] for r in whole])
    picked = np.array([rule(r) for r in whole])
    extra = int(round(picked.sum() * (1 - by_rule) / max(by_rule, 1e-9)))
    rest = np.where(~picked)[0]

    def auc(y):
        return roc_auc_score(y, held_out_predictions(X, y, groups))

    alone = auc(np.where(picked, 0, 1))
    draws = []
    for draw in range(3):
        y = np.where(picked, 0, 1)
        y[np.random.default_rng(SEED + draw).choice(rest, size=min(extra, len(rest)), replace=False)] = 0
        draws.append(auc(y))
    makes = sorted({r["make"] for r in whole})
    print(f"\n{kind}: the floor, what the makers' own rows would score ({', '.join(makes)}: {len(whole)} rows,")
    print("  labelled as a partly printed list labels its rows; same classifier and folds)")
    print(f"  given by the rule alone ({int(picked.sum())} rows):{alone:>40.3f}")
    print(f"  and others at random, the rule's share {100 * by_rule:.0f} % as in the partly printed makes:"
          f"{np.mean(draws):>7.3f}  ({', '.join(f'{d:.3f}' for d in draws)})")
    return alone


def generator_bound(kind, rows, X, names, pred, rule, rule_auc, fixed):
    """The headline taken apart by the kind of given row, and what a generator
    whose rows were the makers' own would score. The pooled AUC is the mean,
    over the given rows, of the share of our rows scored as more likely ours,
    so it is the weighted mean of the AUC of each kind of given row against
    all of ours. For rows that were the makers' own: the rows a partly printed
    list gives by the rule stay told apart about as the floor's rule alone
    finds (rule_auc); the makes printed whole stay told apart about as well as
    the classifier tells their rows from the partly printed makes' own; every
    other given row as well as the features no generator changes (fixed: the
    list's engine, the lifter types the maker's counts set) tell it, and never
    below chance."""
    if rule_auc is None:
        return
    kinds = given_kinds(rows)
    y = np.array([0 if r["given"] else 1 for r in rows])
    cls = np.array(["ours" if not r["given"] else "whole" if kinds[r["make"]] == {True} else "rule" if rule(r)
                    else "other" for r in rows])
    keep = [k for k, n in enumerate(names) if n not in LAYOUT_FEATURES]
    groups = np.array([r["list"] for r in rows])
    given = y == 0
    whole_y = (cls[given] == "whole").astype(int)
    whole_apart = roc_auc_score(whole_y, held_out_predictions(X[given][:, keep], whole_y, groups[given]))
    fixed_pred = held_out_predictions(X[:, [names.index(f) for f in fixed]], y, groups)
    sel = (cls == "other") | (cls == "ours")
    by_makeup = max(0.5, roc_auc_score(y[sel], fixed_pred[sel]))
    labels = {"whole": "the makes printed whole", "rule": "the rows the rule gives (partly printed makes)",
              "other": "the other given rows (partly printed makes)"}
    bound_of = {"whole": whole_apart, "rule": rule_auc, "other": by_makeup}
    print(f"\n{kind}: the headline by kind of given row, and what rows that were the makers' own would score")
    print(f"  {'given rows':<50}{'rows':>6}{'AUC now':>9}{'makers own':>12}")
    n = {c: int(np.sum(cls == c)) for c in labels}
    for c, label in labels.items():
        sel = (cls == c) | (cls == "ours")
        print(f"  {label:<50}{n[c]:>6}{auc_text(y[sel], pred[sel]):>9}{bound_of[c]:>12.3f}")
    pooled = sum(n[c] * bound_of[c] for c in labels) / max(sum(n.values()), 1)
    partly = (n["rule"] * rule_auc + n["other"] * by_makeup) / max(n["rule"] + n["other"], 1)
    print(f"  makers' own rows would score about {pooled:.3f} pooled and {partly:.3f} over the partly printed makes")
    print("  (makers' own: for the makes printed whole, how well the classifier tells their rows from the partly")
    print("  printed makes' own given rows; for the rule's rows, the floor's rule alone; for the others, the AUC")
    print(f"  of the row's {', '.join(fixed)} alone, which the maker's list sets and no generator changes)")


def cam_rule(rows):
    """The rows a partly printed cam list gives: the first and last of each
    list, and a grind three or more of its make's lists share."""
    lists = {}
    for r in rows:
        lists.setdefault((r["make"], r["text"]), set()).add(r["list"])
    return lambda r: r["index"] in (0, r["size"] - 1) or len(lists[(r["make"], r["text"])]) >= 3


def piston_rule(r):
    """The rows a partly printed piston block gives: its first and last."""
    return r["index"] in (0, r["size"] - 1)


def inner_rows(rows):
    """Rows that are neither the first nor the last of their list."""
    return np.array([0 < r["index"] < r["size"] - 1 for r in rows])


def print_report(kind, report):
    print(f"{kind}: rows per make (labels from the source's comment, checked against the makers' copy)")
    print(f"  {'make':<24}{'rows':>6}{'given':>7}{'ours':>6}  {'disagree':>8}{'text off':>9}  {'labels':<8}  copy")
    for make, n, g, o, copy, dis, mis, how in report:
        print(f"  {make:<24}{n:>6}{g:>7}{o:>6}  {dis:>8}{mis:>9}  {how:<8}  {copy}")
    bad = [r for r in report if r[5] or r[6]]
    if bad:
        print("  WARNING: the comment and the makers' copy disagree (or a copied text differs) for: "
              + ", ".join(r[0] for r in bad))


def share(c):
    return f"{c[1]} of {c[0]} ({100 * c[1] / c[0]:.0f} %)" if c and c[0] else "-"


def run_cams(root):
    rows, report = cam_rows(root)
    print_report("Cams", report)
    reuse = cam_lobe_reuse(rows)
    reuse_all = cam_lobe_reuse(rows, against_all=True)
    print("\nCam lobe reuse: of the rows that share a lobe duration with another grind of their list and lifter")
    print("type, the rows whose lift at that duration equals the other's exactly (makers' rows against the")
    print("maker's, ours against ours; last column: ours against every row of the list)")
    print(f"  {'make':<24}{'makers':>20}{'ours':>20}{'ours, all rows':>20}")
    tot = {k: [0, 0] for k in ("m", "o", "a")}
    for make in sorted({r["make"] for r in rows}):
        cells = (reuse.get((make, True)), reuse.get((make, False)), reuse_all.get((make, False)))
        for k, c in zip(("m", "o", "a"), cells):
            if c:
                tot[k][0] += c[0]
                tot[k][1] += c[1]
        print(f"  {make:<24}" + "".join(f"{share(c):>20}" for c in cells))
    print(f"  {'all':<24}" + "".join(f"{share(tot[k]):>20}" for k in ("m", "o", "a")))
    X, names = cam_features(rows)
    y = np.array([0 if r["given"] else 1 for r in rows])
    pred = evaluate(X, y, np.array([r["list"] for r in rows]), np.array([r["make"] for r in rows]), inner_rows(rows),
                    names, "Cams")
    rule = cam_rule(rows)
    generator_bound("Cams", rows, X, names, pred, rule, selection_floor("Cams", rows, X, names, rule),
                    ["lifter", "rocker ratio", "engine group"])


def run_pistons(root):
    rows, report = piston_rows(root)
    print_report("Pistons", report)
    pairs = piston_height_pairs(rows)
    print("\nPiston height and ratio: pairs of one block with the same bore and dome and heights .050 in. or more")
    print("apart; the pairs whose ratios are 0.5 or more apart (makers' = both rows given, ours = both ours)")
    print(f"  {'make':<24}{'makers':>20}{'ours':>20}{'mixed':>20}")
    tot = {c: [0, 0] for c in ("makers", "ours", "mixed")}
    for make in sorted({r["make"] for r in rows}):
        for cls in tot:
            c = pairs.get((make, cls))
            if c:
                tot[cls][0] += c[0]
                tot[cls][1] += c[1]
        print(f"  {make:<24}" + "".join(f"{share(pairs.get((make, c))):>20}" for c in tot))
    print(f"  {'all':<24}" + "".join(f"{share(tot[c]):>20}" for c in tot))
    X, names = piston_features(rows)
    y = np.array([0 if r["given"] else 1 for r in rows])
    pred = evaluate(X, y, np.array([r["list"] for r in rows]), np.array([r["make"] for r in rows]), inner_rows(rows),
                    names, "Pistons")
    generator_bound("Pistons", rows, X, names, pred, piston_rule,
                    selection_floor("Pistons", rows, X, names, piston_rule), ["engine"])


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
