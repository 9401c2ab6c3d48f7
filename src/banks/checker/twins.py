"""Relations between records that ask the same question: twins in other banks (TWINS of the
expectation), the repeated block of a bank, and records sharing a question or explanation text.
A twin must equal its twin in every shared field except the declared differences, and the facts that
two expectation files give for such records must agree (cross_self_test)."""

import re

from .common import NBSP, Constraint, field_value

# --------------------------------------------------------------------------------------------

# How far a declared difference still lets two texts share facts (see Expectation.facts)
KEEPS = {
    None: {"form", "length", "chars", "structure"},
    "case": {"form", "length", "chars", "structure"},
    "nbsp-end": {"form", "structure"},
    "nbsp-end-there": {"form", "structure"},
    "one-char": {"form", "structure"},
    "punctuation": {"form", "structure"},
}


def edges(expectations, module, r):
    """[(module, record, {field: difference kind})] of the records that ask r's question."""
    x = expectations.get(module)
    out = []
    if x is None:
        return out
    for other, m in x.twin_of.items():
        if r in m and other in expectations:
            out.append((other, m[r], dict(x.e.TWINS[other]["differences"].get(r, {}))))
    if r in x.block:
        p, first = x.block[r]
        base = r if first else p
        q = {"question": "differs"} if base in x.e.REPEATED_BLOCK.get("question_differs", {}) else {}
        out.append((module, p, q))
    return out


def related(expectations, module, r):
    """Every record of any bank that asks r's question, directly or through other twins, with the
    fields it shares with r unchanged: [(module, record, set of fields)]."""
    all_fields = set(SAME_FIELDS_ALL)
    shared = {(module, r): all_fields}
    todo = [(module, r)]
    while todo:
        node = todo.pop()
        for m2, r2, diffs in edges(expectations, *node):
            s = shared[node] & (all_fields - set(diffs))
            old = shared.get((m2, r2), set())
            if not s <= old:
                shared[(m2, r2)] = old | s
                todo.append((m2, r2))
    found = [(m, rr, s) for (m, rr), s in shared.items() if (m, rr) != (module, r) and s]
    return sorted(found, key=lambda t: (-len(t[2]), t[0], t[1]))


SAME_FIELDS_ALL = ("question", "type", "answers", "flags", "explanation", "reference", "clue")


def twin_side_constraints(expectations, module, r):
    """[(module, record, shared fields, [Constraint])]: the constraints that records asking the
    same question in other banks (or in this bank's repeated block) put on r's shared fields."""
    out = []
    for m2, r2, s in related(expectations, module, r):
        out.append((m2, r2, s, expectations[m2].constraints(r2, only=s)))
    return out


def cross_self_test(expectations):
    """The expectation files agree with each other: their twin lists are mutual, and every fact of a
    record that its twin (or block partner, or group member) shares is the same on both sides."""
    errs = []
    for m, x in expectations.items():
        for other, mp in x.twin_of.items():
            y = expectations.get(other)
            if y is None:
                continue
            back = y.twin_of.get(m)
            if back is None:
                errs.append("%s names twins in %s, which names none back" % (m, other))
                continue
            if {v: k for k, v in mp.items()} != back:
                errs.append("%s and %s disagree on their twin pairs" % (m, other))
                continue
            tx, ty = x.e.TWINS[other], y.e.TWINS[m]
            for here, there in sorted(mp.items()):
                dx, dy = tx["differences"].get(here, {}), ty["differences"].get(there, {})
                if set(dx) != set(dy):
                    errs.append("%s %d / %s %d: differences declared %s / %s" % (m, here, other, there, sorted(dx), sorted(dy)))
                    continue
                for f in dx:
                    if not compatible(dx[f], dy[f]):
                        errs.append("%s %d / %s %d: %s differs as %s / %s" % (m, here, other, there, f, dx[f], dy[f]))
            if tx.get("same_category") != ty.get("same_category"):
                errs.append("%s and %s disagree on whether twins keep their category" % (m, other))
            elif tx.get("same_category"):
                cx = {(k, mp[k]): v for k, v in tx.get("category_differences", {}).items()}
                cy = {(back[k], k): (v[1], v[0]) for k, v in ty.get("category_differences", {}).items()}
                if cx != cy:
                    errs.append("%s and %s disagree on twin categories" % (m, other))
                for here, there in mp.items():
                    want = cx.get((here, there))
                    got = (x.category_of[here], y.category_of[there])
                    if (want and got != want) or (not want and got[0] != got[1]):
                        errs.append("%s %d / %s %d: categories %d/%d" % (m, here, other, there, got[0], got[1]))
    # texts shared within one bank are shared by the twins in the other
    for m, x in expectations.items():
        for other, mp in x.twin_of.items():
            y = expectations.get(other)
            if y is None:
                continue
            diffs = x.e.TWINS[other]["differences"]
            for field, gx, gy in (("question", x.q_groups, y.q_groups), ("explanation", x.e_groups, y.e_groups)):
                plain = sorted(r for r in mp if field not in diffs.get(r, {}))
                for i, a in enumerate(plain):
                    for b in plain[i + 1:]:
                        here = b in gx.get(a, [])
                        there = mp[b] in gy.get(mp[a], [])
                        if here != there:
                            errs.append("%s %d and %d %s their %s; their twins %s %d and %d %s" % (
                                m, a, b, "share" if here else "do not share", field, other, mp[a], mp[b],
                                "do not" if here else "do"))
    # facts shared along every relation
    done = set()
    for m, x in expectations.items():
        for r in range(1, x.count + 1):
            rels = [(m2, r2, d) for m2, r2, d in edges(expectations, m, r)]
            rels += [(m, o, {f: "differs" for f in SAME_FIELDS_ALL if f != "question"}) for o in x.q_groups.get(r, []) if o != r]
            rels += [(m, o, {f: "differs" for f in SAME_FIELDS_ALL if f != "explanation"}) for o in x.e_groups.get(r, []) if o != r]
            for m2, r2, diffs in rels:
                key = tuple(sorted([(m, r), (m2, r2)])) + (tuple(sorted(diffs)),)
                if key in done:
                    continue
                done.add(key)
                errs += compare_facts(x, r, expectations[m2], r2, diffs)
    return list(dict.fromkeys(errs))


def compatible(a, b):
    pairs = {("nbsp-end", "nbsp-end-there"), ("nbsp-end-there", "nbsp-end"), ("emptied", "emptied-there"),
             ("emptied-there", "emptied")}
    if a == b and a in {k for k, _ in pairs}:
        return False        # each side names the other's form of one difference
    if a == b or "differs" in (a, b) or (a, b) in pairs:
        return True
    if a.startswith("appended") and b.startswith("appended"):
        ka, ra = a.split(":")
        kb, rb = b.split(":")
        return ra == rb and {ka, kb} == {"appended", "appended-there"}
    if a.startswith("slots:") and b.startswith("slots:"):
        x, y = a[6:].split("/"), b[6:].split("/")
        return x == y[::-1]
    return a.split(":")[0] == b.split(":")[0]


def compare_facts(x, r, y, s, diffs):
    errs = []
    fx = {name: (fields, aspect, v) for name, fields, aspect, v in x.facts(r)}
    fy = {name: (fields, aspect, v) for name, fields, aspect, v in y.facts(s)}
    for name in sorted(set(fx) & set(fy)):
        fields, aspect, a = fx[name]
        b = fy[name][2]
        if x.generation != y.generation and aspect == "length":
            # lengths of the two generations' forms compared as plain text
            a, b = x.plain_length(r, name, a), y.plain_length(s, name, b)
        if a is None or b is None:
            continue
        if any(aspect not in KEEPS.get(diffs.get(f), set()) for f in fields):
            continue
        if aspect == "length" and isinstance(a, tuple) and len(a) == 2 and isinstance(b, tuple) and len(b) == 2:
            if max(a[0], b[0]) > min(a[1], b[1]):
                errs.append("%s %d / %s %d: %s %d-%d cannot meet %d-%d" % (x.module, r, y.module, s, name, a[0], a[1], b[0], b[1]))
            continue
        if name == "type and flags" and (a[2] is None or b[2] is None):
            a, b = a[:2], b[:2]           # flagged slots fixed on one side only
        if isinstance(a, tuple) and isinstance(b, tuple) and len(a) == len(b) and name == "fill-in answers":
            if any(p is not None and q is not None and p != q for p, q in zip(a, b)):
                errs.append("%s %d / %s %d: %s %r / %r" % (x.module, r, y.module, s, name, a, b))
            continue
        if a != b:
            errs.append("%s %d / %s %d: %s %r / %r" % (x.module, r, y.module, s, name, a, b))
    return errs


def differs_as(a, b, how):
    """Whether a (here) and b (there) differ in the declared way."""
    if how == "differs":
        return a != b
    if how == "case":
        return a != b and str(a).lower() == str(b).lower()
    if how == "one-char":
        if a == b or abs(len(a) - len(b)) > 1:
            return False
        if len(a) == len(b):
            return sum(1 for x, y in zip(a, b) if x != y) == 1
        s, t = (a, b) if len(a) < len(b) else (b, a)
        return any(t[:i] + t[i + 1:] == s for i in range(len(t)))
    if how == "nbsp-end":
        return a == b + NBSP
    if how == "nbsp-end-there":
        return b == a + NBSP
    if how.startswith("common:"):
        return a != b and len(set(a) & set(b)) == int(how[7:])
    if how == "one-replaced":
        return len(a) == len(b) and sum(1 for x, y in zip(a, b) if x != y) == 1
    if how.startswith("slots:"):
        x, y = how[6:].split("/")
        return a == [int(v) for v in x.split(",")] and b == [int(v) for v in y.split(",")]
    if how == "emptied":
        return a == "" and b != ""
    if how == "emptied-there":
        return b == "" and a != ""
    if how == "punctuation":
        return a != b and strip_punctuation(a) == strip_punctuation(b)
    if how.startswith("appended:") or how.startswith("appended-there:"):
        # answers: the longer list is the shorter one with N answers added after it ("+one-replaced":
        # and one of the shared answers reworded)
        kind, rest = how.split(":")
        n, _plus, also = rest.partition("+")
        longer, shorter = (a, b) if kind == "appended" else (b, a)
        if len(longer) != len(shorter) + int(n):
            return False
        changed = sum(1 for x, y in zip(longer, shorter) if x != y)
        return changed == (1 if also == "one-replaced" else 0)
    raise ValueError(how)


def strip_punctuation(t):
    return re.sub(r"[.?!:;,\"-]", "", t)


# ---- the constraints a twin puts on a record --------------------------------------------------

def twin_constraints(x, r):
    """The constraints that tie record r to its twins in other banks, or that it has none."""
    out = []
    e = x.e
    for other, m in x.twin_of.items():
        if r not in m:
            continue
        there = m[r]
        t = e.TWINS[other]
        diffs = t["differences"].get(r, {})
        cat_note = ""
        if t.get("same_category"):
            cd = t.get("category_differences", {}).get(r)
            cat_note = "; category %d there" % cd[1] if cd else "; same category"
        d = "twin of %s record %d: the same %s%s%s" % (
            other, there, ", ".join(f for f in e.SAME_FIELDS if f not in diffs),
            "".join("; %s: %s" % (f, how) for f, how in diffs.items()), cat_note)
        out.append(Constraint("twin %s" % other, d,
                              lambda rec, ctx, other=other, there=there, diffs=diffs, t=t:
                              _twin_test(x, r, rec, ctx, other, there, diffs, t)))
    if r in x.no_twin:
        out.append(Constraint("no twin", "no other bank asks this question",
                              lambda rec, ctx: _no_twin_test(x, r, rec, ctx)))
    return out

def _twin_test(x, r, rec, ctx, other, there, diffs, t):
    ob = ctx["banks"].get(other)
    if ob is None or there not in ob.records:
        ctx["pending"].append("twin %s record %d not yet present" % (other, there))
        return None
    orec = ob.records[there]
    ogen = ob.definition["generation"]
    bad = []
    for f in x.e.SAME_FIELDS:
        a, b = field_value(rec, f, x.generation), field_value(orec, f, ogen)
        how = diffs.get(f)
        if how is None:
            if a != b:
                bad.append("%s differs" % f)
        elif not differs_as(a, b, how):
            bad.append("%s is not %s" % (f, how))
    if t.get("same_category"):
        want = t.get("category_differences", {}).get(r)
        if want:
            if (rec["category"], orec["category"]) != want:
                bad.append("categories %d/%d, expected %d/%d" % (rec["category"], orec["category"], *want))
        elif rec["category"] != orec["category"]:
            bad.append("category %d there" % orec["category"])
    return ("against %s record %d: " % (other, there) + "; ".join(bad)) if bad else None

def _no_twin_test(x, r, rec, ctx):
    for other in x.e.TWINS:
        ob = ctx["banks"].get(other)
        if ob is None:
            continue
        ogen = ob.definition["generation"]
        mine = field_value(rec, "question", x.generation)
        for o, orec in ob.records.items():
            if field_value(orec, "question", ogen) == mine:
                return "%s record %d asks the same question" % (other, o)
    return None


# ---- what the expected shapes fix of keys, for the content rules ------------------------------

# Question texts that differ only so (or not at all) say the same thing to the student.
QUESTION_TIES = (None, "case", "one-char", "punctuation", "nbsp-end", "nbsp-end-there")


def _parts(expectations, module):
    """[(part module, record offset)] of a composed bank, or [(module, 0)]."""
    x = expectations[module]
    if getattr(x, "composed", False):
        return [(part, offset) for part, _px, offset, _raise in x.parts]
    return [(module, 0)]


def _records(expectations, module):
    """(part module, record offset, record) of every record of a bank, through its parts when it is
    composed; nothing for a bank without an expectation file."""
    if module not in expectations:
        return
    for part, offset in _parts(expectations, module):
        for r in range(1, expectations[part].count + 1):
            yield part, offset, r


def fixed_key_slots(expectations, module):
    """{record: flagged slots} of the choice records whose slots an expectation fixes: their own
    bank's, or that of a record elsewhere that shares their flags (a twin, the repeated block). A
    composed bank takes its parts'."""
    out = {}
    for part, offset, r in _records(expectations, module):
        x = expectations[part]
        slots = x.fixed_flags(r)
        for m2, r2, _diffs in edges(expectations, part, r) if slots is None else ():
            # a twin's file may fix this side's slots too ("slots:A/B" there: B here)
            how = getattr(expectations[m2].e, "TWINS", {}).get(part, {}).get("differences", {}) \
                .get(r2, {}).get("flags", "")
            if how.startswith("slots:"):
                slots = [int(v) for v in how[6:].split("/")[1].split(",")]
                break
        if slots is None:
            for m2, r2, shared in related(expectations, part, r):
                if "flags" in shared:
                    slots = expectations[m2].fixed_flags(r2)
                    if slots is not None:
                        break
        if slots is not None:
            out[r + offset] = slots
    return out


def stem_key_counts(expectations, module):
    """{record: numbers of keys}: for each record whose question text its expected shape ties to
    other records (the same text, or one differing only in case or punctuation: a question group,
    a twin, the repeated block), the numbers of keys those records have by their expectations."""
    out = {}
    for part, offset, r in _records(expectations, module):
        seen, todo = {(part, r)}, [(part, r)]
        while todo:
            m, rr = todo.pop()
            y = expectations[m]
            near = [(m2, r2) for m2, r2, diffs in edges(expectations, m, rr)
                    if diffs.get("question") in QUESTION_TIES]
            near += [(m, o) for o in y.q_groups.get(rr, ())]
            for node in near:
                if node not in seen:
                    seen.add(node)
                    todo.append(node)
        seen.discard((part, r))
        if seen:
            out[r + offset] = {expectations[m].key_count(rr) for m, rr in seen}
    x = expectations.get(module)
    if getattr(x, "composed", False):       # the composed bank's own pairs of one question
        for r, group in x.q_groups.items():
            counts = set()
            for o in group:
                if o != r:
                    part, px, there, _raise = x.source_of(o)
                    counts.add(px.key_count(there))
            if counts:
                out[r] = out.get(r, set()) | counts
    return out
