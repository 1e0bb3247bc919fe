#!/usr/bin/env python3
"""Moves a make's rows of ours toward the habits of the make's own rows.

    make_habits.py [--dry] <repository folder> <step> <make file> [<make file> ...]

(--dry: print the changes it would try, and try none.)

A make's own rows (makers/cams/<make file>.txt) show, for each lifter code,
how the maker lays out its grinds: which lobe separations it grinds on, how far
its intake centerline stands from the separation and from the exhaust
centerline, on which figures its intake durations end, by how much its dual
patterns split, on which figures its lifts end. A step re-chooses one of these
for our rows (tools/camrows/<make file>.rows) so that our rows hold each
value about as often as the maker's own rows of that lifter code do (a code
with few rows of the maker's own takes the make's whole share):

    centerlines  the lobe separation (our rows keep their order of separations:
                 the widest of ours takes the maker's widest), then the intake
                 centerline's advance and the centerline split, together
    durations    the intake duration's last figure: both lobes move by the
                 same few degrees, a lobe the make's library holds at its new
                 duration takes the library's lift, another keeps its lift
    splits       the exhaust duration of a dual pattern, so that the split
                 follows the maker's; the exhaust lobe the library's where it
                 holds the new duration, else its lift moved along the make's
                 lift per degree
    lifts        the last figure of the lifts of our own lobes, moved by at
                 most three thousandths
    bunch        a grind of ours a small lift step above the grind before it
                 of its lifter code in its list takes that grind's intake lobe
                 (duration and lift, the library's), its exhaust moved by the
                 same degrees, so that several grinds share a lobe and the
                 next step jumps, about as often as the maker's own rows of
                 that lifter code step by nothing to the next

Each grind of ours is one unit, in every list that holds it, so a grind the
lists share stays one text. Every unit's change is kept only while every cam
test of the catalogs still passes (the make's stated counts, bounds, texts and
order, and the rules of every make's rows): the step writes the tables
(camrows_write), builds the tests and runs them, drops the changes of the rows
a failure names, and halves what is left until what stays passes. The same
files and tests give the same rows: the choices are made in a fixed order.
"""

import collections
import os
import re
import subprocess
import sys

from cam_files import GROUPS, ROCKER, maker_rows

FEW = 8  # a lifter code with fewer of the maker's rows takes the make's share


def pair(text):
    a, _, b = text.partition("/")
    return (a, b or a)


def fig(text):
    return None if text == "L" else int(text)


class Row:
    """One of our rows as the .rows file writes it."""

    def __init__(self, line, group):
        w = line.split()
        self.group = group
        d = pair(w[0])
        self.idur, self.edur = int(d[0]), int(d[1])
        l = pair(w[1])
        self.ilift, self.elift = fig(l[0]), fig(l[1])
        c = pair(w[2])
        self.icl, self.ecl = int(c[0]), int(c[1])
        self.lsa = int(w[3]) if len(w) == 5 else (self.icl + self.ecl) // 2
        self.code = w[-1]

    def key(self):
        return (self.idur, self.edur, self.icl, self.ecl, self.lsa, self.code)

    def text(self):
        def two(a, b):
            return str(a) if a == b else f"{a}/{b}"
        lift = lambda v: "L" if v is None else str(v)
        words = [two(self.idur, self.edur), two(lift(self.ilift), lift(self.elift)), two(self.icl, self.ecl)]
        if (self.icl + self.ecl) % 2 or (self.icl + self.ecl) // 2 != self.lsa:
            words.append(str(self.lsa))
        words.append(self.code)
        return " ".join(words)

    def copy(self):
        r = Row.__new__(Row)
        r.__dict__.update(self.__dict__)
        return r


class RowsFile:
    def __init__(self, path):
        self.path = path
        self.lines = open(path, encoding="utf-8").read().split("\n")
        self.rows = {}  # line number -> Row
        self.make = None
        self.shares = {}  # a list's first group -> the groups that share it
        group = None
        for n, line in enumerate(self.lines):
            if not line or line.startswith("#") or line.startswith("//"):
                continue
            if line.startswith("make "):
                self.make = line[5:]
            elif line.startswith("list "):
                group = line[5:].split(" + ")[0]
                if " + " in line:
                    self.shares[group] = [group, line[5:].split(" + ")[1].split(" as ")[0]]
            elif group and line.split()[0][0].isdigit():
                self.rows[n] = Row(line, group)

    def write(self, rows):
        lines = list(self.lines)
        for n, r in rows.items():
            lines[n] = r.text()
        with open(self.path, "w", encoding="utf-8") as out:
            out.write("\n".join(lines))


def given_rows(root, stem):
    rows = []
    for group, _, text in maker_rows(root, stem):
        w = text.split()
        d, l, c = pair(w[0]), pair(w[1]), pair(w[2])
        rows.append(dict(group=group, idur=int(d[0]), edur=int(d[1]), ilift=int(l[0]), elift=int(l[1]),
                         icl=int(c[0]), ecl=int(c[1]), lsa=int(w[3]), code=w[4]))
    return rows


class Library:
    """The make's lobes as the generator keeps them: the maker's own first
    (the lift most of its rows give), then our written lobes at new durations."""

    def __init__(self, given, rows):
        counts = collections.defaultdict(collections.Counter)
        order = collections.defaultdict(list)
        for g in given:
            for d, l in ((g["idur"], g["ilift"]), (g["edur"], g["elift"])):
                k = (g["code"], ROCKER[g["group"]], d)
                if l not in counts[k]:
                    order[k].append(l)
                counts[k][l] += 1
        self.lobes = {k: max(order[k], key=lambda l: (counts[k][l], -order[k].index(l))) for k in counts}
        for r in rows:
            for d, l in ((r.idur, r.ilift), (r.edur, r.elift)):
                if l is not None and not any((r.code, o, d) in self.lobes for o in set(ROCKER.values())):
                    self.lobes.setdefault((r.code, ROCKER[r.group], d), l)

    def lift(self, code, rocker, d):
        if (code, rocker, d) in self.lobes:
            return self.lobes[(code, rocker, d)]
        for o in ROCKER.values():  # the groups in table order
            if (code, o, d) in self.lobes:
                return int(round(self.lobes[(code, o, d)] * rocker / o + 1e-9))
        return None

    def holds(self, code, d):
        return any((code, o, d) in self.lobes for o in set(ROCKER.values()))


def figures(r, lib):
    """A row's figures, its lifts from the library where it leaves them there."""
    rk = ROCKER[r.group]
    il = r.ilift if r.ilift is not None else lib.lift(r.code, rk, r.idur)
    el = r.elift if r.elift is not None else lib.lift(r.code, rk, r.edur)
    return (r.idur, r.edur, il, el, r.icl, r.ecl, r.lsa)


def shares(values):
    c = collections.Counter(values)
    n = sum(c.values())
    return {v: k / n for v, k in c.items()}


def quotas(share, total):
    """Whole counts of each value for `total` rows, largest remainders first."""
    raw = {v: s * total for v, s in share.items()}
    out = {v: int(x) for v, x in raw.items()}
    left = total - sum(out.values())
    for v in sorted(raw, key=lambda v: (-(raw[v] - out[v]), v))[:left]:
        out[v] += 1
    return out


def pool_share(given, code, value):
    own = [value(g) for g in given if g["code"] == code]
    if len(own) < FEW:
        own = [value(g) for g in given]
    return shares(own)


def slope_of(given, code):
    """The make's lift per degree over its rows of the code: valve lift over
    the rocker ratio in hundredths (times a list's ratio, the valve lift)."""
    pts = [(d, l / ROCKER[g["group"]]) for g in given if g["code"] == code
           for d, l in ((g["idur"], g["ilift"]), (g["edur"], g["elift"]))]
    if len(pts) < 4:
        pts = [(d, l / ROCKER[g["group"]]) for g in given for d, l in ((g["idur"], g["ilift"]), (g["edur"], g["elift"]))]
    n = len(pts)
    mx = sum(p[0] for p in pts) / n
    my = sum(p[1] for p in pts) / n
    sxx = sum((p[0] - mx) ** 2 for p in pts)
    return sum((p[0] - mx) * (p[1] - my) for p in pts) / sxx if sxx else 0.0


def units_of(rows):
    """Our grinds, each with every row (line number) that writes it."""
    units = collections.OrderedDict()
    for n, r in sorted(rows.items()):
        units.setdefault(r.key(), []).append(n)
    return units


# ---- the steps: each gives, per unit, a change (a function of the row) ----

def units_by_code(rows, counted=lambda k: True):
    """Our grinds, and those of each lifter code (the counted ones), in order."""
    units = units_of(rows)
    by_code = collections.defaultdict(list)
    for k in units:
        if counted(k):
            by_code[k[5]].append(k)
    return units, sorted(by_code.items())


def spread(counts, order, units):
    """Hands out the values (each its count of rows) in their order over the
    grinds in theirs: each grind takes the value at the middle of its rows."""
    seq = [v for v, n in counts for _ in range(n)]
    out, at = {}, 0
    for k in order:
        n = len(units[k])
        out[k] = seq[min(at + n // 2, len(seq) - 1)]
        at += n
    return out


def step_centerlines(rows, given, lib):
    changes = {}
    units, by_code = units_by_code(rows)
    for code, keys in by_code:
        total = sum(len(units[k]) for k in keys)
        # Separations: ours keep their order, widest first, short cams before long.
        q = quotas(pool_share(given, code, lambda g: g["lsa"]), total)
        lsa = spread([(v, q[v]) for v in sorted(q, reverse=True)],
                     sorted(keys, key=lambda k: (-k[4], k[0] + k[1], k)), units)
        # Advance and centerline split, together, as the maker pairs them.
        form = pool_share(given, code, lambda g: (g["lsa"] - g["icl"], g["ecl"] - g["icl"]))
        form = {f: s for f, s in form.items() if f[1] >= 0}
        tot = sum(form.values())
        form = {f: s / tot for f, s in form.items()}
        q = quotas(form, total)
        forms = spread([(f, q[f]) for f in sorted(q, key=lambda f: (f[1], f[0]))],
                       sorted(keys, key=lambda k: (k[3] - k[2], k[4] - k[2], k[0] + k[1], k)), units)
        for k, (adv, split) in forms.items():
            s = lsa[k]
            icl, ecl = s - adv, s - adv + split
            if (icl, ecl, s) != (k[2], k[3], k[4]):
                changes[k] = (lambda icl, ecl, s: lambda r: _set(r, icl=icl, ecl=ecl, lsa=s))(icl, ecl, s)
    return units, changes


def _set(r, **kw):
    r = r.copy()
    r.__dict__.update(kw)
    return r


def moved_lift(r, lib, slope, old_d, new_d, lift):
    """The lift of a lobe moved from old_d to new_d degrees: the library's where
    it holds that duration, else the old lift moved along the make's slope."""
    if lib.holds(r.code, new_d):
        return None
    rk = ROCKER[r.group]
    old = lift if lift is not None else lib.lift(r.code, rk, old_d)
    return int(round(old + slope * rk * (new_d - old_d)))


def step_durations(rows, given, lib):
    changes = {}
    units, by_code = units_by_code(rows)
    for code, keys in by_code:
        total = sum(len(units[k]) for k in keys)
        q = quotas(pool_share(given, code, lambda g: g["idur"] % 10), total)
        left = dict(q)
        # The rows already on an ending the maker grinds keep it first.
        plan = {}
        for k in sorted(keys, key=lambda k: (k[0], k)):
            e = k[0] % 10
            if left.get(e, 0) >= len(units[k]):
                left[e] -= len(units[k])
                plan[k] = 0
        for k in sorted(keys, key=lambda k: (k[0], k)):
            if k in plan:
                continue
            best = None
            for delta in (1, -1, 2, -2, 3, -3, 4, -4):
                e = (k[0] + delta) % 10
                if left.get(e, 0) > 0:
                    best = delta
                    break
            if best is None:
                continue
            left[(k[0] + best) % 10] -= len(units[k])
            plan[k] = best
        for k, delta in plan.items():
            if delta == 0:
                continue

            def change(r, delta=delta):
                ni, ne = r.idur + delta, r.edur + delta
                return _set(r, idur=ni, edur=ne,
                            ilift=moved_lift(r, lib, 0.0, r.idur, ni, r.ilift),
                            elift=moved_lift(r, lib, 0.0, r.edur, ne, r.elift))
            changes[k] = change
    return units, changes


def step_splits(rows, given, lib):
    changes = {}
    units, by_code = units_by_code(rows, lambda k: k[0] != k[1])
    for code, keys in by_code:
        slope = slope_of(given, code)
        total = sum(len(units[k]) for k in keys)
        share = pool_share([g for g in given if g["idur"] != g["edur"]] or given, code,
                           lambda g: g["edur"] - g["idur"])
        share = {s: v for s, v in share.items() if s > 0}
        if not share:
            continue
        tot = sum(share.values())
        q = quotas({s: v / tot for s, v in share.items()}, total)
        splits = spread([(s, q[s]) for s in sorted(q)], sorted(keys, key=lambda k: (k[1] - k[0], k[0], k)), units)
        for k, split in splits.items():
            if split == k[1] - k[0]:
                continue

            def change(r, split=split, slope=slope):
                ne = r.idur + split
                return _set(r, edur=ne, elift=moved_lift(r, lib, slope, r.edur, ne, r.elift))
            changes[k] = change
    return units, changes


def step_lifts(rows, given, lib):
    changes = {}
    units, by_code = units_by_code(rows)
    for code, keys in by_code:
        share = pool_share(given, code, lambda g: g["ilift"] % 10)
        figures = [(k, n, side) for k in sorted(keys) for n in units[k] for side in ("ilift", "elift")
                   if getattr(rows[n], side) is not None]
        q = quotas(share, len(figures))
        left = dict(q)
        plan = {}
        for k, n, side in figures:
            v = getattr(rows[n], side)
            if left.get(v % 10, 0) > 0:
                left[v % 10] -= 1
                plan[(n, side)] = v
        for k, n, side in figures:
            if (n, side) in plan:
                continue
            v = getattr(rows[n], side)
            for delta in (1, -1, 2, -2, 3, -3):
                if left.get((v + delta) % 10, 0) > 0:
                    left[(v + delta) % 10] -= 1
                    plan[(n, side)] = v + delta
                    break
        # A change is of a whole unit: each of its rows' lifts as planned.
        for k in keys:
            new = {(n, side): plan[(n, side)] for n in units[k] for side in ("ilift", "elift")
                   if (n, side) in plan and plan[(n, side)] != getattr(rows[n], side)}
            if new:
                changes[k] = ("lines", new)
    return units, changes


def given_steps(given_lists, code):
    """The maker's lift steps from each of its rows of the code to the next of
    that code in the list, where both are the maker's own."""
    out = []
    for rows in given_lists.values():
        same = [rows[i] for i in sorted(rows) if rows[i]["code"] == code]
        out += [b["ilift"] - a["ilift"] for a, b in zip(same, same[1:])]
    return out


def step_bunch(rows, given, lib, layout):
    """Per lifter code, as many of our grinds as bring our share of lift steps
    of nothing up to the maker's take the intake lobe of the grind before
    them in their list, those a few thousandths above it first."""
    changes = {}
    units, by_code = units_by_code(rows)
    before, given_lists = layout
    for code, keys in by_code:
        steps = given_steps(given_lists, code)
        if len(steps) < FEW:
            steps = [s for c in {g["code"] for g in given} for s in given_steps(given_lists, c)]
        if not steps:
            continue
        want = sum(s == 0 for s in steps) / len(steps)
        slope = slope_of(given, code)
        cands = []
        ours = have = 0
        for k in keys:
            n = units[k][0]
            r = rows[n]
            prev = before(n)
            ours += len(units[k])
            if prev is None:
                continue
            pd, pl = prev
            rk = ROCKER[r.group]
            own = figures(r, lib)
            if own[2] == pl:
                have += len(units[k])
            if own[2] == pl or pd > r.idur or lib.lift(code, rk, pd) != pl:
                continue
            cands.append((abs(own[2] - pl) + abs(r.idur - pd), k, pd))
        need = int(round(want * ours)) - have
        for _, k, pd in sorted(cands)[:max(need, 0)]:
            def change(r, pd=pd, slope=slope):
                delta = pd - r.idur
                ne = r.edur + delta
                return _set(r, idur=pd, edur=ne, ilift=None,
                            elift=None if r.idur == r.edur else moved_lift(r, lib, slope, r.edur, ne, r.elift))
            changes[k] = change
    return units, changes


STEPS = {"centerlines": step_centerlines, "durations": step_durations, "splits": step_splits, "lifts": step_lifts,
         "bunch": step_bunch}


def apply(rows, units, changes, keys):
    out = dict(rows)
    for k in keys:
        ch = changes[k]
        for n in units[k]:
            if isinstance(ch, tuple):
                r = rows[n].copy()
                for (ln, side), v in ch[1].items():
                    if ln == n:
                        setattr(r, side, v)
                out[n] = r
            else:
                out[n] = ch(rows[n])
    return out


# ---- the check: the tables written, the cam tests built and run ----

TESTS = "Catalogs*Cam*:CraneCams*:CrowerCams*:IskyCams*:EdelbrockCams*:Cam*Search*:CamSelector*:CrossRefFill*"

# Rows of ours the cam help's window tests find by their text or place (the
# search's suggestion, the cross reference's row): they stay as they are.
FROZEN = {("Ultradyne", "SB Chevy", 5), ("Ultradyne", "SB Chevy", 10)}


def passes(root, build, files, plans, log):
    """Writes every make file with its rows, writes the tables, builds and
    runs the tests; the failures' text, or "" when all pass."""
    for f, rows in plans.items():
        f.write(rows)
    def run(cmd):
        return subprocess.run(cmd, cwd=root, capture_output=True, text=True)
    r = run(["cmake", "--build", build, "--target", "camrows_write"])
    if r.returncode:
        return "camrows: " + r.stdout[-2000:] + r.stderr[-2000:]
    r = run(["nice", "-n", "10", "ninja", "-C", build, "-j3", "catalogs_tests", "camhelp_tests"])
    if r.returncode:
        return "build: " + r.stdout[-3000:]
    out = ""
    for exe in ("tests/catalogs/catalogs_tests", "tests/camhelp/camhelp_tests"):
        r = run([os.path.join(build, exe), "--gtest_brief=1", "--gtest_filter=" + TESTS])
        if r.returncode:
            out += r.stdout
    log.write(out[-3000:] + "\n" if out else "pass\n")
    log.flush()
    return out


def named(failure, make, group, index):
    return f"{make} / {group} #{index}" in failure


def layout(root, f, stem, given, lib, where):
    """For the bunch step: the intake duration and lift of the grind before
    each row of ours among its lifter code in the first list that holds it,
    and each list's own rows of the maker by place."""
    given_lists = collections.defaultdict(dict)
    for group, place, text in maker_rows(root, stem):
        w = text.split()
        d, l = pair(w[0]), pair(w[1])
        given_lists[group][place] = dict(code=w[-1], idur=int(d[0]), ilift=int(l[0]))
    lists = collections.defaultdict(dict)
    for g, rows in given_lists.items():
        for i, r in rows.items():
            lists[g][i] = (r["code"], r["idur"], r["ilift"])
    for n, r in f.rows.items():
        fg = figures(r, lib)
        for _, g, idx in where[(f, n)]:
            lists[g][idx] = (r.code, fg[0], fg[2])

    def before(n):
        _, g, idx = where[(f, n)][0]
        code = f.rows[n].code
        prev = [lists[g][i] for i in sorted(lists[g]) if i < idx and lists[g][i][0] == code]
        return prev[-1][1:] if prev else None
    return before, given_lists


def main():
    dry = "--dry" in sys.argv
    if dry:
        sys.argv.remove("--dry")
    if len(sys.argv) < 4 or sys.argv[2] not in STEPS:
        sys.exit("usage: make_habits.py [--dry] <repository folder> centerlines|durations|splits|lifts|bunch <make file>...")
    root, step = sys.argv[1], sys.argv[2]
    build = os.path.join(root, "build")
    log = open(os.path.join(build, "make_habits.log"), "a")
    files, base, cands = [], {}, []
    for stem in sys.argv[3:]:
        f = RowsFile(os.path.join(root, "tools", "camrows", stem + ".rows"))
        files.append(f)
        base[f] = f.rows
    # Each row of ours at its list place, for failures that name rows.
    where = {}
    for f, stem in zip(files, sys.argv[3:]):
        sizes, taken = {}, collections.defaultdict(set)
        for line in open(os.path.join(root, "makers", "cams", stem + ".txt"), encoding="utf-8"):
            m = re.match(r"list (.+) (\d+)$", line.strip())
            if m:
                sizes[m.group(1)] = int(m.group(2))
        for group, place, _ in maker_rows(root, stem):
            taken[group].add(place)
        free = {g: [i for i in range(sizes.get(g, 0)) if i not in taken[g]] for g in GROUPS}
        seen = collections.Counter()
        for n, r in sorted(f.rows.items()):
            idx = free[r.group][seen[r.group]]
            seen[r.group] += 1
            where[(f, n)] = [(f.make, g, idx) for g in f.shares.get(r.group, [r.group])]

    for f, stem in zip(files, sys.argv[3:]):
        given = given_rows(root, stem)
        lib = Library(given, f.rows.values())
        if step == "bunch":
            units, changes = step_bunch(f.rows, given, lib, layout(root, f, stem, given, lib, where))
        else:
            units, changes = STEPS[step](f.rows, given, lib)
        for k in changes:
            cands.append((f, units, changes, k))

    def places(c):
        f, units, _, k = c
        return [p for n in units[k] for p in where[(f, n)]]

    # Each list's lifter groups hold their stated spans: a change keeps every
    # figure of a row within its group's span, and a row that alone reaches an
    # end of the span keeps that figure.
    FIELDS = ("idur", "edur", "ilift", "elift", "icl", "ecl", "lsa")
    spans = collections.defaultdict(list)  # (file, group, code) -> figures of each row
    for f, stem in zip(files, sys.argv[3:]):
        lib = Library(given_rows(root, stem), f.rows.values())
        for g in given_rows(root, stem):
            spans[(f, g["group"], g["code"])].append(tuple(g[x] for x in FIELDS))
        for n, r in f.rows.items():
            spans[(f, r.group, r.code)].append(figures(r, lib))
        f.lib = lib

    # Each list in its order, our rows at the places the maker's leave: a row
    # of ours that stands in order of intake duration among its lifter code's
    # neighbours stays in order.
    lists = collections.defaultdict(dict)  # (file, group) -> place -> (code, intake duration)
    for f, stem in zip(files, sys.argv[3:]):
        for group, place, text in maker_rows(root, stem):
            w = text.split()
            lists[(f, group)][place] = (w[-1], int(pair(w[0])[0]))
        for n, r in f.rows.items():
            for _, g, idx in where[(f, n)]:
                lists[(f, g)][idx] = (r.code, r.idur)

    def neighbours(f, n):
        out = []
        for _, g, idx in where[(f, n)]:
            rows = lists[(f, g)]
            code = f.rows[n].code
            before = [rows[i][1] for i in sorted(rows) if i < idx and rows[i][0] == code]
            after = [rows[i][1] for i in sorted(rows) if i > idx and rows[i][0] == code]
            out.append((before[-1] if before else None, after[0] if after else None))
        return out

    def in_order(d, around):
        return all((b is None or b <= d) and (a is None or d <= a) for b, a in around)

    def within_spans(c):
        f, units, changes, k = c
        new = apply(f.rows, units, changes, [k])
        for n in units[k]:
            old, now = figures(f.rows[n], f.lib), figures(new[n], f.lib)
            if None in now:
                return False
            around = neighbours(f, n)
            if in_order(old[0], around) and not in_order(now[0], around):
                return False
            rows = spans[(f, f.rows[n].group, f.rows[n].code)]
            for i in range(len(FIELDS)):
                vals = [r[i] for r in rows]
                lo, hi = min(vals), max(vals)
                if not lo <= now[i] <= hi:
                    return False
                if now[i] != old[i] and old[i] in (lo, hi) and vals.count(old[i]) == 1:
                    return False
        return True

    kept = []

    def plan_with(extra):
        plans = {f: f.rows for f in files}
        for c in kept + extra:
            f, units, changes, k = c
            plans[f] = apply(plans[f], units, changes, [k])
        return plans

    def attempt(batch):
        """Keeps what of the batch passes together with what is kept."""
        if not batch:
            return
        fail = passes(root, build, files, plan_with(batch), log)
        if not fail:
            kept.extend(batch)
            print(f"kept {len(batch)} (now {len(kept)})", flush=True)
            return
        # Each make's rows are checked on their own: the makes a failure does
        # not name are tried apart from those it names.
        def makes_named(c):
            return c[0].make in fail or c[0].make.replace(" ", "") in fail
        apart = [c for c in batch if not makes_named(c)]
        if apart and len(apart) < len(batch):
            print(f"{len(apart)} of makes not named tried apart", flush=True)
            attempt(apart)
            attempt([c for c in batch if makes_named(c)])
            return
        # The rows a failure names cannot move; the rest is tried again.
        blamed = [c for c in batch if any(named(fail, *p) for p in places(c))]
        if blamed and len(blamed) < len(batch):
            rest = [c for c in batch if c not in blamed]
            print(f"dropped {len(blamed)} named, {len(rest)} again", flush=True)
            attempt(rest)
            return
        if len(batch) == 1:
            print("dropped 1", flush=True)
            return
        half = len(batch) // 2
        attempt(batch[:half])
        attempt(batch[half:])

    cands = [c for c in cands if not any(p in FROZEN for p in places(c)) and within_spans(c)]
    print(f"{len(cands)} changes to try", flush=True)
    if dry:
        for f, units, changes, k in cands:
            new = apply(f.rows, units, changes, [k])
            n = units[k][0]
            print(f"  {f.make} / {f.rows[n].group}: {f.rows[n].text()}  ->  {new[n].text()}")
        return
    attempt(cands)
    final = passes(root, build, files, plan_with([]), log)
    if final:
        sys.exit("make_habits: what was kept does not pass:\n" + final[-2000:])
    print(f"{len(kept)} of {len(cands)} changes kept")


if __name__ == "__main__":
    main()
