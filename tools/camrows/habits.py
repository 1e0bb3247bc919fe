#!/usr/bin/python3
"""Moves the centerline habits of a make's rows of ours toward the make's own.

For each lifter code of the make, the maker's own rows (makers/cams/<make>.txt)
give how often each lobe separation and each centerline form (the exhaust ten
degrees later, the intake some degrees earlier) stands. Our grinds of that
code (tools/camrows/<make>.rows) are moved toward those shares, fewest grinds
first:
  - a separation that our rows hold more often than the maker's own gives
    grinds to a separation they hold less often: the shortest of them go to a
    wider one, the longest to a tighter one (short cams on wide separations);
  - where the make's catalog states how many rows stand at each separation or
    centerline form, a grind of one lifter code and a grind of another trade
    their centerlines, so every count stays as stated.
A grind is moved with every list that holds it; a grind the maker's own rows
also hold stays as it is.

Each candidate move is kept only while every cam catalog test passes: the
moves are tried in batches, the tables written again and the tests run, and a
batch that fails is halved until the move at fault is found and left out.

  habits.py <repository> <make file stem> [--dry-run] [--check "<command>"]

The check command (run in the repository, exit status 0 = pass) defaults to
writing the tables again, building the catalog tests and running them.
Running it again over files it has already moved finds nothing left to move
(or only moves the tests refused before) and writes the same file.
"""

import argparse
import collections
import os
import re
import subprocess
import sys

from cam_files import GROUPS, ROCKER, maker_rows

FIELDS = ["sbChevy", "bbChevy", "ford289_302", "ford351W", "ford351_400", "fordFE", "ford429_460", "moparA",
          "moparBRB"]
ROW = re.compile(r"^\s*(\d+)/(\d+)\s+(\d+)/(\d+)\s+(\d+)/(\d+)\s+(\d+)\s+([A-Z]+)\s*$")

DEFAULT_CHECK = (
    "cmake --build build --target camrows_write >/dev/null && "
    "nice -n 10 ninja -C build -j3 catalogs_tests camhelp_tests >/dev/null && "
    "build/tests/catalogs/catalogs_tests --gtest_brief=1 >/dev/null 2>&1 && "
    "build/tests/camhelp/camhelp_tests --gtest_brief=1 >/dev/null 2>&1")


def fields_of(text):
    m = ROW.match(text)
    if not m:
        sys.exit(f"habits: cannot read cam row \"{text}\"")
    v = [int(x) for x in m.groups()[:7]]
    return dict(idur=v[0], edur=v[1], ilift=v[2], elift=v[3], icl=v[4], ecl=v[5], lsa=v[6], code=m.group(8))


def read_makers(repo, stem):
    """-> (make, {(group, place): text})"""
    make = None
    for line in open(os.path.join(repo, "makers", "cams", stem + ".txt"), encoding="utf-8"):
        if line.startswith("make "):
            make = line[5:].strip()
            break
    return make, {(group, place): text for group, place, text in maker_rows(repo, stem)}


class RowsFile:
    """A make's .rows file: its lines, and for each of our rows its list and line."""

    def __init__(self, path):
        self.path = path
        self.lines = open(path, encoding="utf-8").read().split("\n")
        self.source = None
        self.rows = []  # (group, line index), in file order
        group = None
        for k, line in enumerate(self.lines):
            if not line or line.startswith("#") or line.startswith("//"):
                continue
            if line.startswith("source "):
                self.source = line[7:].strip()
            elif line.startswith("list "):
                if " + " in line:
                    sys.exit("habits: shared lists are not handled")
                group = line[5:].strip()
            elif group and not re.match(r"^(make|function|lifter runs)\b", line):
                self.rows.append((group, k))

    def text(self, lines=None):
        return "\n".join(self.lines if lines is None else lines)


def centerline_tokens(icl, ecl, lsa):
    if icl == ecl == lsa:
        return [str(icl)]
    if (icl + ecl) % 2 == 0 and (icl + ecl) // 2 == lsa:
        return [f"{icl}/{ecl}"]
    return [f"{icl}/{ecl}", str(lsa)]


def with_centerlines(line, form):
    """The short row `line` with its centerlines and separation set to `form`."""
    w = line.split()
    return " ".join(w[:2] + centerline_tokens(*form) + [w[-1]])


def table_rows(repo, source):
    """{group: [row texts]} of the committed table source."""
    text = open(os.path.join(repo, "src", "catalogs", "cams", source), encoding="utf-8").read()
    arrays = {}
    for m in re.finditer(r"constexpr\s+std::string_view\s+(k\w+)\[\]\s*=\s*\{(.*?)\n\};", text, re.S):
        arrays[m.group(1)] = re.findall(r'"((?:[^"\\]|\\.)*)"', m.group(2))
    out = {}
    for field, arr in re.findall(r"\.(\w+)\s*=\s*(k\w+)", text):
        if field in FIELDS:
            out[GROUPS[FIELDS.index(field)]] = arrays[arr]
    return out


class Make:
    def __init__(self, repo, stem):
        self.repo = repo
        self.rows_file = RowsFile(os.path.join(repo, "tools", "camrows", stem + ".rows"))
        self.make, self.given = read_makers(repo, stem)
        self.tables = table_rows(repo, self.rows_file.source)
        # Our rows: each .rows line with its table row, in list order.
        self.ours = []  # dict(group, place, line, f)
        by_group = collections.defaultdict(list)
        for group, line in self.rows_file.rows:
            by_group[group].append(line)
        for group, texts in self.tables.items():
            lines = iter(by_group[group])
            for place, t in enumerate(texts):
                if (group, place) in self.given:
                    continue
                self.ours.append(dict(group=group, place=place, line=next(lines), f=fields_of(t)))
        self.given_f = [dict(group=g, place=p, f=fields_of(t)) for (g, p), t in self.given.items()]

    @staticmethod
    def grind_key(f):
        return (f["idur"], f["edur"], f["icl"], f["ecl"], f["lsa"], f["code"])

    def grinds(self):
        """Our grinds free to move: key -> [our rows]; a grind the maker's rows
        also hold (in any list) is left out."""
        given_keys = {self.grind_key(r["f"]) for r in self.given_f}
        out = collections.OrderedDict()
        for r in self.ours:
            k = self.grind_key(r["f"])
            if k not in given_keys:
                out.setdefault(k, []).append(r)
        return out

    def kept_places(self):
        """Places cam_rows_kept.h names for this make: left where they are."""
        path = os.path.join(self.repo, "tests", "catalogs", "cam_rows_kept.h")
        text = open(path, encoding="utf-8").read()
        labels = {"SBChevy": "SB Chevy", "BBChevy": "BB Chevy", "Ford289_302": "Ford 289-302", "Ford351W": "Ford 351W",
                  "Ford351_400": "Ford 351-400", "FordFE": "Ford FE block", "Ford429_460": "Ford 429-460",
                  "MoparA": "Mopar A block", "MoparBRB": "Mopar B/RB"}
        out = set()
        for make, g, i in re.findall(r'\{"([^"]+)",\s*(?:CatalogEngineGroup|G)::(\w+),\s*(\d+)', text):
            if make == self.make:
                out.add((labels[g], int(i)))
        return out


def form_of(f):
    return (f["icl"], f["ecl"], f["lsa"])


def advance(form):
    """How far the intake centerline stands before the separation."""
    return form[2] - form[0]


def equal_intake_bound(make, r):
    """Whether the row's centerlines decide how it stands against a neighbour
    of its lifter code with the same durations and lifts (the make's tests
    count such pairs by their centerlines)."""
    rows = make.tables[r["group"]]
    code = r["f"]["code"]
    same = [p for p, t in enumerate(rows) if fields_of(t)["code"] == code]
    k = same.index(r["place"])
    for q in (k - 1, k + 1):
        if 0 <= q < len(same):
            o = fields_of(rows[same[q]])
            if all(o[x] == r["f"][x] for x in ("idur", "edur", "ilift", "elift")):
                return True
    return False


def separation_moves(make, frozen_values):
    """Single moves of equal-centerline grinds from a separation our rows hold
    too often to one they hold too seldom, per lifter code."""
    moves = []
    grinds = make.grinds()
    kept = make.kept_places()
    by_code = collections.defaultdict(list)
    for key, rows in grinds.items():
        by_code[key[5]].append((key, rows))
    for code, items in sorted(by_code.items()):
        given = collections.Counter(r["f"]["lsa"] for r in make.given_f if r["f"]["code"] == code)
        ours = collections.Counter(r["f"]["lsa"] for r in make.ours if r["f"]["code"] == code)
        n_given, n_ours = sum(given.values()), sum(ours.values())
        if n_given < 3 or n_ours == 0:
            continue
        target = {v: given[v] * n_ours / n_given for v in set(given) | set(ours)}
        surplus = {v: ours[v] - target[v] for v in target}
        # The separations each list's rows of this code span.
        spans = {}
        for g, texts in make.tables.items():
            seps = [fields_of(t)["lsa"] for t in texts if fields_of(t)["code"] == code]
            if seps:
                spans[g] = (min(seps), max(seps))
        for b in sorted(target, key=lambda v: surplus[v]):
            if surplus[b] > -0.5 or b in frozen_values:
                continue
            sources = sorted((a for a in target if surplus[a] >= 0.5 and a not in frozen_values),
                             key=lambda a: (abs(a - b), a))
            for a in sources:
                cands = [(key, rows) for key, rows in items
                         if key[4] == a and key[2] == key[3] == a
                         and all(spans[r["group"]][0] <= b <= spans[r["group"]][1] for r in rows)
                         and not any((r["group"], r["place"]) in kept for r in rows)
                         and not any(equal_intake_bound(make, r) for r in rows)]
                # Shortest first to a wider separation, longest first to a tighter one.
                cands.sort(key=lambda kr: (kr[0][0] + kr[0][1]) * (1 if b > a else -1))
                for key, rows in cands:
                    if surplus[b] > -0.5 or surplus[a] < 0.5:
                        break
                    if any(m["key"] == key for m in moves):
                        continue
                    moves.append(dict(key=key, rows=rows, form=(b, b, b),
                                      what=f"{code.strip()} {key[0]}/{key[1]} separation {a} -> {b}"))
                    surplus[b] += len(rows)
                    surplus[a] -= len(rows)
    return [[m] for m in moves]


def separation_trades(make, frozen_values):
    """Where the catalog states the rows per separation: a grind of one lifter
    code goes a -> b while a grind of another code with as many rows goes
    b -> a, where the first code holds a too often and b too seldom, and the
    second the other way round; every count stays."""
    grinds = make.grinds()
    kept = make.kept_places()
    codes = sorted({r["f"]["code"] for r in make.ours})
    surplus = {}
    spans = {}
    for code in codes:
        given = collections.Counter(r["f"]["lsa"] for r in make.given_f if r["f"]["code"] == code)
        ours = collections.Counter(r["f"]["lsa"] for r in make.ours if r["f"]["code"] == code)
        n_given, n_ours = sum(given.values()), sum(ours.values())
        if n_given < 3:
            continue
        surplus[code] = collections.defaultdict(float, {v: ours[v] - given[v] * n_ours / n_given
                                                        for v in set(given) | set(ours)})
        for g, texts in make.tables.items():
            seps = [fields_of(t)["lsa"] for t in texts if fields_of(t)["code"] == code]
            if seps:
                spans[(g, code)] = (min(seps), max(seps))

    def movable(code, value, to):
        out = [(k, rows) for k, rows in grinds.items()
               if k[5] == code and k[2] == k[3] == k[4] == value
               and all(spans[(r["group"], code)][0] <= to <= spans[(r["group"], code)][1] for r in rows)
               and not any((r["group"], r["place"]) in kept or equal_intake_bound(make, r) for r in rows)]
        out.sort(key=lambda kr: (kr[0][0] + kr[0][1]) * (1 if to > value else -1))
        return out

    trades, used = [], set()
    values = sorted({v for c in surplus for v in surplus[c]} - frozen_values)
    while True:
        best = None
        for A in surplus:
            for B in surplus:
                if A == B:
                    continue
                for a in values:
                    for b in values:
                        if a == b:
                            continue
                        gain = min(surplus[A][a], -surplus[A][b], surplus[B][b], -surplus[B][a])
                        if gain >= 0.5 and (best is None or gain > best[0]):
                            xs = [x for x in movable(A, a, b) if x[0] not in used]
                            ys = [y for y in movable(B, b, a) if y[0] not in used]
                            pair = next(((x, y) for x in xs for y in ys if len(x[1]) == len(y[1])), None)
                            if pair:
                                best = (gain, A, B, a, b, pair)
        if best is None:
            return trades
        _, A, B, a, b, ((kx, rx), (ky, ry)) = best
        used.update((kx, ky))
        n = len(rx)
        surplus[A][a] -= n
        surplus[A][b] += n
        surplus[B][b] -= n
        surplus[B][a] += n
        trades.append([dict(key=kx, rows=rx, form=(b, b, b), what=f"{A.strip()} {kx[0]}/{kx[1]} separation {a} -> {b}"),
                       dict(key=ky, rows=ry, form=(a, a, a), what=f"{B.strip()} {ky[0]}/{ky[1]} separation {b} -> {a}")])


def form_swaps(make):
    """Split centerline forms whose intake advance our rows of one lifter code
    hold more often than the maker's own, traded with an equal-centerline
    grind of a code that holds that advance less often (same separation, same
    number of rows)."""
    grinds = make.grinds()
    kept = make.kept_places()
    codes = sorted({r["f"]["code"] for r in make.ours})
    share = {}
    for code in codes:
        given = collections.Counter(advance(form_of(r["f"])) for r in make.given_f
                                    if r["f"]["code"] == code and r["f"]["icl"] != r["f"]["ecl"])
        n_given = sum(1 for r in make.given_f if r["f"]["code"] == code)
        ours = collections.Counter(advance(form_of(r["f"])) for r in make.ours
                                   if r["f"]["code"] == code and r["f"]["icl"] != r["f"]["ecl"])
        n_ours = sum(1 for r in make.ours if r["f"]["code"] == code)
        share[code] = (given, n_given, ours, n_ours)
    forms = sorted({form_of(r["f"]) for r in make.ours + make.given_f if r["f"]["icl"] != r["f"]["ecl"]})
    free = lambda rows: not any((r["group"], r["place"]) in kept or equal_intake_bound(make, r) for r in rows)
    swaps, used = [], set()
    for form in forms:
        surplus = {}
        for code in codes:
            given, n_given, ours, n_ours = share[code]
            if n_given == 0:
                surplus[code] = ours[advance(form)]  # no rows of its own: none of this advance
            else:
                surplus[code] = ours[advance(form)] - given[advance(form)] * n_ours / n_given
        for src in sorted(codes, key=lambda c: -surplus[c]):
            for dst in sorted(codes, key=lambda c: surplus[c]):
                if src == dst:
                    continue
                splits = [(k, rows) for k, rows in grinds.items()
                          if k[5] == src and (k[2], k[3], k[4]) == form and k not in used and free(rows)]
                equals = [(k, rows) for k, rows in grinds.items()
                          if k[5] == dst and k[2] == k[3] == k[4] == form[2] and k not in used and free(rows)]
                for k, rows in splits:
                    if surplus[src] < 0.5 or surplus[dst] > -0.5:
                        break
                    partner = next(((k2, r2) for k2, r2 in equals if len(r2) == len(rows) and k2 not in used), None)
                    if partner is None:
                        continue
                    k2, r2 = partner
                    used.update((k, k2))
                    swaps.append([dict(key=k, rows=rows, form=(form[2], form[2], form[2]),
                                       what=f"{src.strip()} {k[0]}/{k[1]} {form[0]}/{form[1]} -> equal"),
                                  dict(key=k2, rows=r2, form=form,
                                       what=f"{dst.strip()} {k2[0]}/{k2[1]} equal -> {form[0]}/{form[1]}")])
                    surplus[src] -= len(rows)
                    surplus[dst] += len(rows)
    return swaps




def pair_tokens(token):
    return token.split("/") if "/" in token else [token, token]


def with_lift(line, side, lift):
    """The short row `line` with the lift of one lobe (0 intake, 1 exhaust) written out as `lift`."""
    w = line.split()
    lifts = pair_tokens(w[1])
    lifts[side] = str(lift)
    w[1] = lifts[0] if lifts[0] == lifts[1] and lifts[0] != "L" else "/".join(lifts)
    return " ".join(w)


def lift_endings(make):
    """Lobes of ours written out whose lift ends in a figure our rows of the
    lifter code end in more often than the maker's own, moved by at most three
    thousandths to an ending they end in less often. A lobe (its lifter code,
    list's rocker ratio, duration and lift) moves in every row of ours that
    writes it out, so the grinds that share it keep sharing it."""
    kept = make.kept_places()
    given_lobes = set()
    for r in make.given_f:
        f = r["f"]
        given_lobes.add((f["code"], ROCKER[r["group"]], f["idur"], f["ilift"]))
        given_lobes.add((f["code"], ROCKER[r["group"]], f["edur"], f["elift"]))
    units = collections.OrderedDict()  # lobe -> [(line, side)]
    blocked = set()
    for r in make.ours:
        f = r["f"]
        w = make.rows_file.lines[r["line"]].split()
        lifts = pair_tokens(w[1])
        for side, (dur, lift) in enumerate(((f["idur"], f["ilift"]), (f["edur"], f["elift"]))):
            key = (f["code"], ROCKER[r["group"]], dur, lift)
            if lifts[side] == "L" or (r["group"], r["place"]) in kept or key in given_lobes:
                blocked.add(key)
                continue
            units.setdefault(key, []).append((r["line"], side))
    moves = []
    for code in sorted({k[0] for k in units}):
        given = collections.Counter()
        for r in make.given_f:
            if r["f"]["code"] == code:
                given[r["f"]["ilift"] % 10] += 1
                given[r["f"]["elift"] % 10] += 1
        ours = collections.Counter()
        for r in make.ours:
            if r["f"]["code"] == code:
                ours[r["f"]["ilift"] % 10] += 1
                ours[r["f"]["elift"] % 10] += 1
        n_given, n_ours = sum(given.values()), sum(ours.values())
        if n_given < 6:
            continue
        surplus = {e: ours[e] - given[e] * n_ours / n_given for e in range(10)}
        for key, where in units.items():
            if key[0] != code or key in blocked:
                continue
            lift = key[3]
            e = lift % 10
            if surplus[e] < 0.5:
                continue
            options = [lift + d for d in (1, -1, 2, -2, 3, -3) if surplus[(lift + d) % 10] <= -0.5]
            if not options:
                continue
            new = options[0]
            surplus[e] -= len(where)
            surplus[new % 10] += len(where)
            moves.append([dict(lifts=[(line, side, new) for line, side in where],
                               what=f"{code.strip()} {key[2]} degrees at {key[1] / 100:.2f}: lift {lift} -> {new}")])
    return moves


def with_durations(line, idur, edur):
    w = line.split()
    w[0] = str(idur) if idur == edur else f"{idur}/{edur}"
    return " ".join(w)


def duration_endings(make):
    """Grinds of ours whose intake duration ends in a figure our rows of the
    lifter code end in more often than the maker's own, moved by a degree or
    two (both lobes alike, so the split stays) to an ending they end in less
    often. Only a grind whose lobes are written out and shared with no other
    grind moves, to a duration the make's own lobes do not have, and only
    where it stays between its neighbours' intake durations."""
    kept = make.kept_places()
    grinds = make.grinds()
    given_durs = {(r["f"]["code"], d) for r in make.given_f for d in (r["f"]["idur"], r["f"]["edur"])}
    lobe_users = collections.Counter()
    for r in make.ours:
        f = r["f"]
        lobe_users[(r["group"], f["code"], f["idur"], f["ilift"])] += 1
        if f["edur"] != f["idur"] or f["elift"] != f["ilift"]:
            lobe_users[(r["group"], f["code"], f["edur"], f["elift"])] += 1
    moves = []
    for code in sorted({k[5] for k in grinds}):
        given = collections.Counter(r["f"]["idur"] % 10 for r in make.given_f if r["f"]["code"] == code)
        ours = collections.Counter(r["f"]["idur"] % 10 for r in make.ours if r["f"]["code"] == code)
        n_given, n_ours = sum(given.values()), sum(ours.values())
        if n_given < 6:
            continue
        surplus = {e: ours[e] - given[e] * n_ours / n_given for e in range(10)}
        for key, rows in grinds.items():
            if key[5] != code or surplus[key[0] % 10] < 0.5:
                continue
            if any((r["group"], r["place"]) in kept for r in rows):
                continue
            lines = [make.rows_file.lines[r["line"]].split() for r in rows]
            if any("L" in w[1] for w in lines):
                continue
            if any(lobe_users[(r["group"], code, r["f"]["idur"], r["f"]["ilift"])] > 1 or
                   lobe_users[(r["group"], code, r["f"]["edur"], r["f"]["elift"])] > 1 for r in rows):
                continue
            for d in (1, -1, 2, -2):
                ni, ne = key[0] + d, key[1] + d
                if surplus[ni % 10] > -0.5 or (code, ni) in given_durs or (code, ne) in given_durs:
                    continue
                ok = True
                for r in rows:
                    texts = make.tables[r["group"]]
                    same = [p for p, t in enumerate(texts) if fields_of(t)["code"] == code]
                    k = same.index(r["place"])
                    lo = fields_of(texts[same[k - 1]])["idur"] if k > 0 else -1
                    hi = fields_of(texts[same[k + 1]])["idur"] if k + 1 < len(same) else 999
                    if not (lo < ni < hi and lo < key[0] < hi):
                        ok = False
                if not ok:
                    continue
                surplus[key[0] % 10] -= len(rows)
                surplus[ni % 10] += len(rows)
                moves.append([dict(durs=[(r["line"], ni, ne) for r in rows],
                                   what=f"{code.strip()} {key[0]}/{key[1]} -> {ni}/{ne}")])
                break
    return moves


def apply(rows_file, candidates):
    lines = list(rows_file.lines)
    for cand in candidates:
        for m in cand:
            for r in m.get("rows", []):
                lines[r["line"]] = with_centerlines(lines[r["line"]], m["form"])
            for line, idur, edur in m.get("durs", []):
                lines[line] = with_durations(lines[line], idur, edur)
            for line, side, lift in m.get("lifts", []):
                lines[line] = with_lift(lines[line], side, lift)
    return lines


def passes(repo, rows_file, lines, check):
    with open(rows_file.path, "w", encoding="utf-8") as f:
        f.write(rows_file.text(lines))
    return subprocess.run(check, shell=True, cwd=repo).returncode == 0


def bisect(repo, rows_file, candidates, check, log):
    """The candidates kept: each batch tried on top of those kept before it."""
    kept = []

    def attempt(batch):
        if not batch:
            return
        if passes(repo, rows_file, apply(rows_file, kept + batch), check):
            kept.extend(batch)
            log(f"kept {len(batch)}: " + "; ".join(m["what"] for c in batch for m in c))
            return
        if len(batch) == 1:
            log("refused: " + "; ".join(m["what"] for m in batch[0]))
            return
        half = len(batch) // 2
        attempt(batch[:half])
        attempt(batch[half:])

    attempt(candidates)
    return kept


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("repo")
    ap.add_argument("stem")
    ap.add_argument("--moves", default="separations,forms", help="separations, forms, lifts, durations (comma-separated)")
    ap.add_argument("--pinned-counts", action="store_true",
                    help="the make's tests state the rows per separation: trade separations in pairs")
    ap.add_argument("--frozen", default="", help="separations no move may come from or go to (comma-separated)")
    ap.add_argument("--dry-run", action="store_true")
    ap.add_argument("--check", default=DEFAULT_CHECK)
    args = ap.parse_args()
    make = Make(args.repo, args.stem)
    frozen = {int(v) for v in args.frozen.split(",") if v}
    candidates = []
    if "forms" in args.moves:
        candidates += form_swaps(make)
    if "separations" in args.moves:
        candidates += (separation_trades(make, frozen) if args.pinned_counts else separation_moves(make, frozen))
    if "lifts" in args.moves:
        candidates += lift_endings(make)
    if "durations" in args.moves:
        candidates += duration_endings(make)
    for c in candidates:
        print("candidate: " + "; ".join(f"{m['what']} ({len(m.get('rows') or m.get('lifts') or m.get('durs'))} rows)" for m in c))
    if args.dry_run or not candidates:
        return
    original = make.rows_file.text()
    kept = bisect(args.repo, make.rows_file, candidates, args.check, lambda s: print(s, flush=True))
    final = make.rows_file.text(apply(make.rows_file, kept))
    with open(make.rows_file.path, "w", encoding="utf-8") as f:
        f.write(final)
    if not passes(args.repo, make.rows_file, final.split("\n"), args.check):
        with open(make.rows_file.path, "w", encoding="utf-8") as f:
            f.write(original)
        sys.exit("habits: the kept moves together fail the check; the file is as it was")
    print(f"kept {sum(len(c) for c in kept)} moves of {sum(len(c) for c in candidates)}")


if __name__ == "__main__":
    main()
