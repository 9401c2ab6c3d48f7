"""What the banks of the exam-option frame add to the checker: their expectation names, the
constraints of their records (exercise records, transcripts and hints, entities, pairs of records
that share a question), their bank-wide totals, and the exercise programs' own data that exercise
records must agree with:

  tools/testsim/keys.json            the keys the device simulator reports and their value forms
  tools/testsim/labs/<lab>.lab       the labs a simulator record may name in exhibit slot 2
  tools/DragnDrop/exercises/<id>Q<n>.json   the drag-and-drop exercises (answer 1 = n)
  tools/dlgsim/labs/<file>           the dialog simulator's labs (answer 1 = the file name)

A simulator record's answers are checks as the engine reads them: "[key]value" (bracket form) or
"key=value" (equals form). The key must be one the simulator reports and the value, trimmed, must
be one it can report (compared without letter case, as the engine compares), at most 59 characters.
"""

import json
import os
import re

from .common import CRLF, HERE, Constraint, fmt_ranges, nonblank, rng, texts

TOOLS = os.path.normpath(os.path.join(HERE, "..", "..", "tools"))
MEDIA = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "qv"))

# Names of the expectation format that these banks add (AUTHORING.md describes each); every
# default says "nothing of this kind" or "not stated", so the other banks are not affected.
FORMAT = {
    "HEADER_NOT_WRITTEN": (), "CATEGORY_TYPES": None, "EXERCISES": {}, "EXERCISE_TEST_ID": None,
    "TRUTH_SPELLINGS": None, "TRANSCRIPTS": None, "HINTS": None, "TUTOR_TOTALS": None, "PICTURES": None,
    "REFERENCE_DEFAULT_FORM": "title-section", "REFERENCE_EMPTY_COUNT": None, "BR_TOTAL": None,
    "QUESTIONS_WITH_BREAKS": None, "ENTITIES": {}, "ENTITY_TOTALS": None, "QUOTE_RECORD_COUNT": None,
    "PAIRS": {}, "ENTITY_EXPLANATIONS": None, "ANSWER_BREAK_RECORDS": None, "NON_ASCII_CHARS": None,
    "ANSWER_COUNTS_STATED": {}, "FIXED_CATEGORIES": {},
}
# Names of the format that a plan may give where the bank file gives only counts (the bank file then
# leaves them out and the plan's value stands for them). The plan's ANSWER_COUNTS is not one of them:
# in every bank it names the records whose number of answers the bank file leaves open.
PLANNABLE = ("CATEGORIES", "MULTI_ANSWER_FLAGS", "QUESTION_BREAKS", "REFERENCE_EMPTY",
             "TUTOR_FILES", "ENTITIES", "ANSWER_BREAKS", "NON_ASCII")

SIM, DND, LAB = "xxsim", "xxxdnd", "xxxmssim"
MAX_VALUE = 59
ENTITY_NAMES = ("&lt;", "&gt;")
FIELDS = ("question", "explanation", "clue", "reference") + tuple("answer%d" % i for i in range(1, 7))


# ---- the exercise programs' data ---------------------------------------------------------------

_cache = {}


def vocabulary():
    """{"keys": [(key or None, pattern or None, form regex)], "max": 59} from keys.json."""
    if "keys" not in _cache:
        with open(os.path.join(TOOLS, "testsim", "keys.json"), encoding="utf-8") as fh:
            data = json.load(fh)
        forms = {name: f["regex"] for name, f in data["forms"].items()}
        keys = [(None if k.get("pattern") else k["key"], k.get("pattern"), forms[k["form"]]) for k in data["keys"]]
        _cache["keys"] = {"keys": keys, "max": data["max_value_length"]}
    return _cache["keys"]


def key_form(key):
    """The regular expression of a key's values, or None when the simulator never reports the key."""
    for name, pattern, regex in vocabulary()["keys"]:
        if name == key or pattern and re.fullmatch(pattern, key):
            return regex
    return None


def value_faults(key, value):
    """Why the simulator can never report this value (trimmed, any letter case) for the key."""
    regex = key_form(key)
    if regex is None:
        return ["the simulator reports no key %r" % key]
    v = value.strip(" ")
    limit = min(MAX_VALUE, vocabulary()["max"])
    if len(v) > limit:
        return ["value %r of %s has %d characters, more than %d" % (v, key, len(v), limit)]
    if not re.fullmatch(regex, v, re.I):
        return ["value %r is not of the form the simulator reports for %s" % (v, key)]
    return []


def sim_lab_exists(name):
    folder = os.path.join(TOOLS, "testsim", "labs")
    return name.lower() + ".lab" in {n.lower() for n in os.listdir(folder)} if os.path.isdir(folder) else False


def dnd_exercise(test_id, number):
    path = os.path.join(TOOLS, "DragnDrop", "exercises", "%sQ%s.json" % (test_id, number))
    if not re.fullmatch(r"[1-9][0-9]*", number) or not os.path.isfile(path):
        return None
    with open(path, encoding="utf-8") as fh:
        return json.load(fh)


def dialog_lab(name):
    path = os.path.join(TOOLS, "dlgsim", "labs", name)
    if not re.fullmatch(r"[a-z]{3}-[a-z]\.[a-z]{3}", name) or not os.path.isfile(path):
        return None
    with open(path, encoding="utf-8") as fh:
        return json.load(fh)


def parse_check(answer):
    """(form, key, raw value) of an answer as the engine reads it, or None when it is no check."""
    if "]" in answer:
        return "bracket", answer[1:answer.index("]")], answer[answer.index("]") + 1:]
    if "=" in answer:
        return "equals", answer[:answer.index("=")], answer[answer.index("=") + 1:]
    return None


def shown(t):
    """An HTML text as the page shows it, line breaks as CR LF."""
    return t.replace("<br>", CRLF).replace("&lt;", "<").replace("&gt;", ">")


def picture_faults(name):
    if not re.fullmatch(r"[A-Za-z0-9_.-]+", name):
        return ["is not a plain file name"]
    path = os.path.join(MEDIA, name)
    if name not in os.listdir(MEDIA):       # the exact letter case: file names are case-sensitive here
        return ["missing from assets/qv/ under this exact name"]
    with open(path, "rb") as fh:
        head = fh.read(16)
    low = name.lower()
    if low.endswith(".jpg") and head[:3] != b"\xff\xd8\xff":
        return ["is not a JPEG picture"]
    if low.endswith(".gif") and head[:6] not in (b"GIF87a", b"GIF89a"):
        return ["is not a GIF picture"]
    if not low.endswith((".jpg", ".gif")):
        return ["is not a .jpg or .gif picture"]
    return []


# ---- the constraints of one record -------------------------------------------------------------

def exercise_constraint(x, r):
    """The exercise record's own fields, by marker, against the exercise programs' data."""
    spec = x.e.EXERCISES.get(r)
    if spec is None:
        return None
    marker = spec["marker"]
    test_id = x.e.EXERCISE_TEST_ID
    if marker == SIM:
        keys, form = spec["checks"], spec.get("form", "bracket")
        blank = set(spec.get("blank_before", ()))
        d = ("simulator task: %d check%s in the %s form (%s), keys %s; every value one the simulator can "
             "report, at most %d characters; %s; exhibit slots 1 and 3 empty, no lesson"
             % (len(keys), "" if len(keys) == 1 else "s", form,
                "\"[key]value\"" if form == "bracket" else "\"key=value\"", ", ".join(keys), MAX_VALUE,
                "lab %r in exhibit slot 2" % spec["lab"] if spec.get("lab") else "no lab"))
        if blank:
            d += "; one blank before the value of check%s %s only" % ("s" if len(blank) > 1 else "",
                                                                   fmt_ranges(blank))
    elif marker == DND:
        d = ("drag-and-drop exercise: answer 1 is the exercise number %s (exercises/%sQ%s.json), nothing "
             "else; the explanation gives its right matching or order line by line"
             % (spec["number"], test_id, spec["number"]))
    else:
        d = ("dialog-simulator lab: answer 1 is the lab file name (three letters, \"-\", a letter, \".\", "
             "three letters) of dlgsim/labs/; the explanation gives every graded setting")

    def test(rec, ctx):
        bad = []
        if rec.get("diagrams") != [marker]:
            bad.append("diagrams %r" % rec.get("diagrams"))
        if rec.get("tutor_file"):
            bad.append("has a lesson")
        exhibits = rec.get("exhibits") or []
        answers = nonblank(rec)
        if marker == SIM:
            lab = spec.get("lab")
            if exhibits != ([""] + [lab] if lab else []):
                bad.append("exhibits %r" % exhibits)
            if lab and not sim_lab_exists(lab):
                bad.append("the simulator has no lab %r" % lab)
            got = []
            for i, a in enumerate(answers, 1):
                c = parse_check(a)
                if c is None:
                    bad.append("answer %d is no check" % i)
                    continue
                f, key, raw = c
                got.append(key)
                if f != form or (f == "bracket" and not a.startswith("[")) or (f == "equals" and "]" in a):
                    bad.append("answer %d is not in the %s form" % (i, form))
                if key != key.strip() or not re.fullmatch(r"[a-z0-9]+(_[a-z0-9]+)*", key):
                    bad.append("answer %d: key %r is not lower-case words joined by \"_\"" % (i, key))
                bad += ["answer %d: %s" % (i, m) for m in value_faults(key, raw)]
                lead = len(raw) - len(raw.lstrip(" "))
                if (lead == 1) != (i in blank) or lead > 1:
                    bad.append("answer %d: %d blank%s before the value" % (i, lead, "" if lead == 1 else "s"))
            if got != keys:
                bad.append("keys %s" % got)
        elif marker == DND:
            if answers != [spec["number"]] or rec["answers"] != answers:
                bad.append("answers %r" % rec["answers"])
            ex = dnd_exercise(test_id, spec["number"])
            if ex is None:
                bad.append("the drag-and-drop program ships no exercise %sQ%s" % (test_id, spec["number"]))
            else:
                bad += matching_faults(ex, shown(rec["explanation"]))
            if exhibits:
                bad.append("exhibits %r" % exhibits)
        else:
            lab = dialog_lab(answers[0]) if len(answers) == 1 else None
            if lab is None:
                bad.append("answer 1 %r names no lab of the dialog simulator" % (answers[:1] or [""])[0])
            else:
                if lab.get("test_id") != test_id:
                    bad.append("the lab belongs to test %r" % lab.get("test_id"))
                bad += lab_faults(lab, shown(rec["explanation"]))
            if exhibits:
                bad.append("exhibits %r" % exhibits)
        return "; ".join(bad) or None
    return Constraint("exercise", d, test)


def matching_faults(ex, explanation):
    """The explanation of a drag-and-drop record gives the exercise's right answer: each item on a
    line with its place (match), or the steps in their order (order)."""
    lines = [l for l in explanation.split(CRLF)]
    bad = []
    if ex.get("kind") == "order":
        texts_ = {i["id"]: i["text"] for i in ex["items"]}
        where = []
        for step in ex["order"]:
            hits = [n for n, l in enumerate(lines) if texts_[step] in l]
            if not hits:
                bad.append("the explanation does not name the step %r" % texts_[step])
            where.append(hits[0] if hits else -1)
        if where != sorted(where):
            bad.append("the explanation names the steps out of order")
        return bad
    labels = {t["id"]: t["label"] for t in ex["targets"]}
    for item in ex["items"]:
        rows = [l for l in lines if item["text"] in l]
        if not rows:
            bad.append("the explanation does not name the item %r" % item["text"])
            continue
        target = item.get("target")
        if target is None:
            if any(lab in l for l in rows for lab in labels.values()):
                bad.append("the explanation puts %r, which belongs nowhere, on a place" % item["text"])
        elif not any(labels[target] in l for l in rows):
            bad.append("the explanation does not put %r on %r" % (item["text"], labels[target]))
    return bad


def lab_faults(lab, explanation):
    bad = []
    for f in lab["fields"]:
        if "expected" not in f:
            continue
        want = f["expected"]
        if f["type"] == "choice":
            want = {o["value"]: o["label"] for o in f["options"]}[want]
        if want not in explanation:
            bad.append("the explanation does not give %s %r" % (f["label"].rstrip(":"), want))
    return bad


def clue_constraint(x, r):
    """None when the bank states no clue kinds; else the record's transcript, hint or no clue."""
    e = x.e
    if e.TRANSCRIPTS is None and e.HINTS is None:
        return None
    t, h = e.TRANSCRIPTS or {}, e.HINTS or {}
    if r in rng(t.get("records", "")):
        (llo, lhi), (clo, chi) = t["lines"], t["chars"]
        d = ("the clue is the console transcript of the task: %d to %d lines joined by CR LF, %d to %d "
             "characters, \"<\" and \">\" as themselves; it begins with the greeting \"Press Enter to Begin\" "
             "(blanks before or after it allowed), an empty line or a sentence and an empty line before it, or the first "
             "command; it ends with a typed command, the bare prompt or a closing sentence" % (llo, lhi, clo, chi))

        def test(rec, ctx):
            c = rec.get("clue", "")
            ls = c.split(CRLF)
            bad = []
            if not llo <= len(ls) <= lhi:
                bad.append("%d lines" % len(ls))
            if not clo <= len(c) <= chi:
                bad.append("%d characters" % len(c))
            if re.search(r"[\x00-\x1f\x7f]", c.replace(CRLF, "")):
                bad.append("a control character other than CR LF")
            if "&lt;" in c or "&gt;" in c or "<br>" in c:
                bad.append("HTML in a plain clue")
            if not transcript_start(ls):
                bad.append("does not open with the greeting or a command")
            return "; ".join(bad) or None
        return Constraint("clue", d, test)
    if r in rng(h.get("records", "")):
        lo, hi = h["chars"]
        if r in e.CLUES:            # the bank file gives this hint's length
            lo = hi = e.CLUES[r][0]
        url = r in rng(h.get("url", ""))
        d = "a clue of %s characters on one line: %s" % (
            "%d to %d" % (lo, hi) if lo != hi else "exactly %d" % lo,
            e.CLUES[r][1] if r in e.CLUES else "a web address alone" if url else "a hint")
        same = [g for g in h.get("same", ()) if r in rng(g)]
        if same:
            d += "; the same clue as records %s" % fmt_ranges(o for o in rng(same[0]) if o != r)

        def test(rec, ctx):
            c = rec.get("clue", "")
            if not lo <= len(c) <= hi or CRLF in c or re.search(r"[<>]", c) \
                    or url and not re.fullmatch(r"http://\S+", c):
                return "clue %r" % c
            for o in (rng(same[0]) if same else ()):
                other = ctx["bank"].records.get(o)
                if other is None:
                    ctx["pending"].append("clue group: record %d not yet present" % o)
                elif other.get("clue") != c:
                    return "clue differs from record %d's" % o
            return None
        return Constraint("clue", d, test)
    return Constraint("clue", "no clue", lambda rec, ctx: None if rec.get("clue", "") == "" else "has a clue")


PROMPT = re.compile(r"^[A-Za-z][A-Za-z0-9-]*(>|#|/config(/[a-z0-9-]+)?#)")
GREETING = "Press Enter to Begin"


def transcript_start(lines):
    if not lines:
        return False
    first = lines[0]
    if first.rstrip(" ") == GREETING or first.strip(" ") == GREETING:
        return True
    if first == "" and len(lines) > 1 and lines[1].strip(" ") == GREETING:
        return True
    if len(lines) > 2 and lines[1] == "" and lines[2].strip(" ") == GREETING:
        return True
    return bool(PROMPT.match(first))


def entities_counted(e):
    """Whether the bank file counts the entities (then the plan places them, record by record)."""
    return e.ENTITY_TOTALS is not None or e.ENTITY_EXPLANATIONS is not None


def entity_constraint(x, r, only=None):
    """The entities of each HTML text ("&lt;", "&gt;" as the plan gives them), and "<" and ">" in a clue
    only where it is a transcript. (Tags other than "<br>" and "&" that would decode are faults of
    every HTML text: common.generic_record_faults.)"""
    e = x.e
    want = {f: v for (rr, f), v in e.ENTITIES.items() if rr == r}
    transcript = r in rng((e.TRANSCRIPTS or {}).get("records", ""))
    d = []
    for f, v in sorted(want.items()):
        d.append("%s holds %s" % (f, ", ".join("%d \"%s\"" % (n, k) for k, n in sorted(v.items()) if n)))
    d.append("no other \"&lt;\" or \"&gt;\"" + ("" if transcript else "; no \"<\" or \">\" in the clue"))

    def test(rec, ctx):
        bad = []
        for field, t in texts(rec):
            if only is not None and (field if not field.startswith("answer") else "answers") not in only:
                continue
            if field == "clue":
                if not transcript and re.search(r"[<>]", t):
                    bad.append("clue holds \"<\" or \">\"")
                continue
            if field == "reference":
                continue
            counts = want.get(field, {})
            for name in ENTITY_NAMES:
                if t.count(name) != counts.get(name, 0):
                    bad.append("%s holds %d \"%s\", expected %d" % (field, t.count(name), name, counts.get(name, 0)))
        return "; ".join(bad) or None
    return Constraint("entities", "; ".join(d), test)


def pair_constraints(x, r):
    """Two records that share a question: the fields they share and those in which they differ."""
    out = []
    for recs, spec in x.e.PAIRS.items():
        pair = rng(recs)
        if r not in pair:
            continue
        other = [o for o in pair if o != r][0]
        same, differ = spec["same"], spec["differ"]
        d = "shares %s with record %d; differs from it in %s" % (", ".join(same), other, ", ".join(differ))

        def test(rec, ctx, other=other, same=same, differ=differ):
            bank = ctx["bank"]
            if other not in bank.records:
                ctx["pending"].append("pair record %d not yet present" % other)
                return None
            o = bank.records[other]
            bad = [f for f in same if pair_field(rec, f) != pair_field(o, f)]
            bad_d = [f for f in differ if not pair_differs(rec, o, f)]
            msg = []
            if bad:
                msg.append("differs in %s" % ", ".join(bad))
            if bad_d:
                msg.append("equal in %s" % ", ".join(bad_d))
            return ("against record %d: %s" % (other, "; ".join(msg))) if msg else None
        out.append(Constraint("pair", d, test))
    return out


def pair_differs(a, b, f):
    """"some-answers": the answers differ, but not all of them; any other field: not equal."""
    if f == "some-answers":
        return a["answers"] != b["answers"] and bool(set(nonblank(a)) & set(nonblank(b)))
    return pair_field(a, f) != pair_field(b, f)


def pair_field(rec, f):
    if f == "answers":
        return rec["answers"]
    if f.startswith("answer"):
        i = int(f[6:])
        return rec["answers"][i - 1] if i <= len(rec["answers"]) else None
    return {"question": rec["question_text"], "type": rec["question_type"], "flags": rec["correct"],
            "diagram": rec.get("diagrams"), "category": rec["category"]}.get(f, rec.get(f))


def constraints(x, r, only=None):
    """The constraints these banks add for record r (only: the fields a twin shares); the clue's
    is given through RecordConstraints._clue."""
    out = []
    if only is None:
        c = exercise_constraint(x, r)
        if c:
            out.append(c)
        out += pair_constraints(x, r)
    if entities_counted(x.e):
        out.append(entity_constraint(x, r, only))
    return out


def multi_line_clue(x, r):
    return r in rng((x.e.TRANSCRIPTS or {}).get("records", ""))


# ---- the expectation file adds up -------------------------------------------------------------

def self_test(x):
    e, errs = x.e, []
    if e.CATEGORY_TYPES is not None:
        for num, (name, types) in e.CATEGORY_TYPES.items():
            if num not in e.CATEGORIES or e.CATEGORIES[num][0] != name:
                errs.append("category %d is named %r in CATEGORY_TYPES" % (num, name))
                continue
            got = {t: 0 for t in types}
            for r in rng(e.CATEGORIES[num][2]):
                t, _slots = x.type_and_flags(r)
                got[t] = got.get(t, 0) + 1
            if got != types:
                errs.append("category %d holds types %r, CATEGORY_TYPES says %r" % (num, got, types))
    for r, c in e.FIXED_CATEGORIES.items():
        if c not in e.CATEGORIES or r not in rng(e.CATEGORIES[c][2]):
            errs.append("record %d stands in category %d by FIXED_CATEGORIES, not by the plan" % (r, c))
    for r, spec in e.EXERCISES.items():
        if e.DIAGRAMS.get(r) != spec["marker"]:
            errs.append("exercise record %d: diagram slot 1 is %r, not its marker" % (r, e.DIAGRAMS.get(r)))
        n = len(spec["checks"]) if spec["marker"] == SIM else 1
        if x.answer_count.get(r, e.DEFAULT_ANSWER_COUNT) != n:
            errs.append("exercise record %d: %d answers, the answer counts say %d"
                        % (r, n, x.answer_count.get(r, e.DEFAULT_ANSWER_COUNT)))
        if (x.reference_form(r) == "empty") == bool(spec.get("reference")):
            errs.append("exercise record %d: reference %s" % (r, "stated but empty" if spec.get("reference") else "not empty"))
        if r in e.TUTOR_FILES:
            errs.append("exercise record %d has a lesson" % r)
        for key in spec.get("checks", ()):
            if key_form(key) is None:
                errs.append("exercise record %d: the simulator reports no key %r" % (r, key))
        if spec.get("lab") and not sim_lab_exists(spec["lab"]):
            errs.append("exercise record %d: the simulator has no lab %r" % (r, spec["lab"]))
        if spec["marker"] == DND and dnd_exercise(e.EXERCISE_TEST_ID, spec["number"]) is None:
            errs.append("exercise record %d: no drag-and-drop exercise %s" % (r, spec["number"]))
    markers = {r for r, v in e.DIAGRAMS.items() if v in (SIM, DND, LAB)}
    if markers != set(e.EXERCISES):
        errs.append("records with exercise markers %s are not the exercise records %s"
                    % (fmt_ranges(markers), fmt_ranges(e.EXERCISES)))
    pics = {r: v for r, v in e.DIAGRAMS.items() if r not in e.EXERCISES}
    if e.PICTURES is not None:
        p = e.PICTURES
        names = set(pics.values())
        if len(names) != p["distinct"]:
            errs.append("%d different pictures, not %d" % (len(names), p["distinct"]))
        ext = {}
        for n in names:
            ext[os.path.splitext(n)[1]] = ext.get(os.path.splitext(n)[1], 0) + 1
        if ext != p["extensions"]:
            errs.append("picture extensions %r, not %r" % (ext, p["extensions"]))
        errs += ["picture %s does not begin with the shared prefix" % n for n in names if not re.match(p["prefix"], n)]
        for recs in p.get("same", ()):
            if len({pics.get(r) for r in rng(recs)}) != 1:
                errs.append("records %s must show one picture" % recs)
        for r in rng(p.get("stem_as_exhibit", "")):
            ex = e.EXHIBITS.get(r)
            ex = ex if isinstance(ex, str) else (ex or [""])[0]
            if not ex or os.path.splitext(ex)[0] != os.path.splitext(pics.get(r, ""))[0]:
                errs.append("record %d: the picture and the exhibit do not share their file stem" % r)
        for n in sorted(names):
            errs += ["picture %s %s" % (n, m) for m in picture_faults(n)]
    if e.TUTOR_TOTALS is not None:
        tt, tf = e.TUTOR_TOTALS, e.TUTOR_FILES
        kinds = {r: ("range" if re.fullmatch(r"\d{1,3}-\d{1,3}", v) else "number" if re.fullmatch(r"\d{1,3}", v)
                     else v) for r, v in tf.items()}
        if len(tf) != tt["records"]:
            errs.append("the plan names %d lessons, not %d" % (len(tf), tt["records"]))
        if sorted(r for r, k in kinds.items() if k == "range") != rng(tt["ranges"]):
            errs.append("lesson ranges stand in %s, not %s" % (fmt_ranges(r for r, k in kinds.items() if k == "range"),
                                                                tt["ranges"]))
        if any(k not in ("range", "number") for k in kinds.values()):
            errs.append("a lesson is neither a number nor a range")
        values = {}
        for r, v in tf.items():
            values.setdefault(v, []).append(r)
        shared = [sorted(rs) for rs in values.values() if len(rs) > 1]
        if sorted(shared) != sorted(rng(g) for g in tt.get("shared", ())):
            errs.append("lessons shared by %s, not %s" % (shared, tt.get("shared")))
        if "which" in tt and sorted(tf) != rng(tt["which"]):
            errs.append("lessons stand in %s, not %s" % (fmt_ranges(tf), tt["which"]))
        if "rising" in tt:      # numbers rise strictly with the record, a range being two consecutive ones
            seq = []
            for r in sorted(tf):
                nums = [int(n) for n in tf[r].split("-")] if kinds[r] in ("range", "number") else []
                if len(nums) == 2 and nums[1] != nums[0] + 1:
                    errs.append("lesson %s of record %d is not two consecutive numbers" % (tf[r], r))
                seq += nums
            if seq != sorted(set(seq)) or (seq[:1] + seq[-1:]) != list(tt["rising"]):
                errs.append("lesson numbers do not rise strictly from %d to %d" % tuple(tt["rising"]))
    if e.ENTITY_TOTALS is not None:
        for name in ENTITY_NAMES:
            n = sum(v.get(name, 0) for v in e.ENTITIES.values())
            if n != e.ENTITY_TOTALS.get(name, 0):
                errs.append("the plan's \"%s\" add up to %d, not %d" % (name, n, e.ENTITY_TOTALS.get(name, 0)))
        for (r, f), v in e.ENTITIES.items():
            if f not in FIELDS or f in ("clue", "reference") or set(v) - set(ENTITY_NAMES):
                errs.append("entities of record %d %s cannot stand there" % (r, f))
    for r, form in e.FILL_IN_FORM.items():
        if form not in x.CASE_FORMS and \
                any(f not in x.FILL_IN_FORMS for f in (form if isinstance(form, tuple) else (form,))):
            errs.append("record %d: unknown fill-in form %r" % (r, form))
    if e.ENTITY_EXPLANATIONS is not None:
        n = len({r for (r, f) in e.ENTITIES if f == "explanation"})
        if n != e.ENTITY_EXPLANATIONS:
            errs.append("the plan puts entities in %d explanations, not %d" % (n, e.ENTITY_EXPLANATIONS))
    if e.ANSWER_BREAK_RECORDS is not None and {r for r, _s in e.ANSWER_BREAKS} != set(rng(e.ANSWER_BREAK_RECORDS)):
        errs.append("the plan breaks the answers of records %s, not %s"
                    % (fmt_ranges({r for r, _s in e.ANSWER_BREAKS}), e.ANSWER_BREAK_RECORDS))
    if e.NON_ASCII_CHARS is not None and (not e.NON_ASCII or set(e.NON_ASCII) - set(e.NON_ASCII_CHARS)):
        errs.append("the plan's characters outside ASCII %r are not some of %r"
                    % (sorted(e.NON_ASCII), e.NON_ASCII_CHARS))
    for n, recs in e.ANSWER_COUNTS_STATED.items():
        for r in rng(recs):
            if x.answer_count.get(r, e.DEFAULT_ANSWER_COUNT) != n:
                errs.append("record %d has %d answers by ANSWER_COUNTS_STATED, %d by the plan"
                            % (r, n, x.answer_count.get(r, e.DEFAULT_ANSWER_COUNT)))
    if e.QUOTE_RECORD_COUNT is not None and len({r for r, _f in x.quotes}) != e.QUOTE_RECORD_COUNT:
        errs.append("the plan puts double quotes in %d records, not %d"
                    % (len({r for r, _f in x.quotes}), e.QUOTE_RECORD_COUNT))
    if e.REFERENCE_EMPTY_COUNT is not None and len(rng(e.REFERENCE_EMPTY)) != e.REFERENCE_EMPTY_COUNT:
        errs.append("%d empty references, not %d" % (len(rng(e.REFERENCE_EMPTY)), e.REFERENCE_EMPTY_COUNT))
    if e.QUESTIONS_WITH_BREAKS is not None and len(e.QUESTION_BREAKS) != e.QUESTIONS_WITH_BREAKS:
        errs.append("%d question texts with line breaks, not %d" % (len(e.QUESTION_BREAKS), e.QUESTIONS_WITH_BREAKS))
    clued = set(rng((e.TRANSCRIPTS or {}).get("records", ""))) | set(rng((e.HINTS or {}).get("records", "")))
    for r, spec in e.EXERCISES.items():
        if spec["marker"] == SIM and (r in clued) != spec.get("clue", False):
            errs.append("simulator record %d: TRANSCRIPTS or HINTS and EXERCISES disagree on its clue" % r)
    for recs in e.PAIRS:
        if len(rng(recs)) != 2:
            errs.append("a pair is two records: %s" % recs)
    return errs


# ---- bank-wide totals --------------------------------------------------------------------------

def bank_checks(x, bank):
    e, F = x.e, []
    recs = bank.records
    if e.BR_TOTAL is not None:
        n = sum(t.count("<br>") for r in recs.values() for f, t in texts(r) if f != "clue")
        if n != e.BR_TOTAL:
            F.append("%d \"<br>\" in all, expected %d" % (n, e.BR_TOTAL))
    if e.QUESTIONS_WITH_BREAKS is not None:
        n = sum(1 for r in recs.values() if "<br>" in r["question_text"])
        if n != e.QUESTIONS_WITH_BREAKS:
            F.append("%d question texts with \"<br>\", expected %d" % (n, e.QUESTIONS_WITH_BREAKS))
    if e.ENTITY_TOTALS is not None:
        for name in ENTITY_NAMES:
            n = sum(t.count(name) for r in recs.values() for f, t in texts(r) if f != "clue")
            if n != e.ENTITY_TOTALS.get(name, 0):
                F.append("%d \"%s\" in all, expected %d" % (n, name, e.ENTITY_TOTALS.get(name, 0)))
    if e.ENTITY_EXPLANATIONS is not None:
        n = sum(1 for r in recs.values() if any(name in r["explanation"] for name in ENTITY_NAMES))
        if n != e.ENTITY_EXPLANATIONS:
            F.append("%d explanations hold \"&lt;\" or \"&gt;\", expected %d" % (n, e.ENTITY_EXPLANATIONS))
    if e.QUOTE_RECORD_COUNT is not None:
        n = sum(1 for r in recs.values() if any('"' in t for _f, t in texts(r)))
        if n != e.QUOTE_RECORD_COUNT:
            F.append("%d records hold a double quote, expected %d" % (n, e.QUOTE_RECORD_COUNT))
    if e.REFERENCE_EMPTY_COUNT is not None:
        n = sum(1 for r in recs.values() if r["reference"] == "")
        if n != e.REFERENCE_EMPTY_COUNT:
            F.append("%d empty references, expected %d" % (n, e.REFERENCE_EMPTY_COUNT))
    for name, spec in (("transcripts", e.TRANSCRIPTS), ("hints", e.HINTS)):
        if spec is None:
            continue
        clues = [recs[r].get("clue", "") for r in rng(spec["records"]) if r in recs]
        lengths = sorted(len(c) for c in clues)
        if lengths and (lengths[0], lengths[-1]) != tuple(spec["chars"]):
            F.append("the %s run from %d to %d characters, expected %d to %d"
                     % (name, lengths[0], lengths[-1], spec["chars"][0], spec["chars"][1]))
        if "lines" in spec and clues:
            lines = sorted(len(c.split(CRLF)) for c in clues)
            if (lines[0], lines[-1]) != tuple(spec["lines"]):
                F.append("the %s run from %d to %d lines, expected %d to %d"
                         % (name, lines[0], lines[-1], spec["lines"][0], spec["lines"][1]))
    if e.TRUTH_SPELLINGS is not None:
        used = set()
        for r, spec in e.EXERCISES.items():
            if spec["marker"] == SIM and r in recs:
                for a in nonblank(recs[r]):
                    c = parse_check(a)
                    if c and c[2].strip(" ").lower() in ("true", "false"):
                        used.add(c[2].strip(" "))
        if used != set(e.TRUTH_SPELLINGS):
            F.append("truth values written as %s, expected %s" % (sorted(used), sorted(e.TRUTH_SPELLINGS)))
    longest = e.LONGEST.get("answer")
    if longest and longest[1] is None:
        n = max((len(a) for r in recs.values() for a in nonblank(r)), default=0)
        if n != longest[0]:
            F.append("the longest answer has %d characters, expected %d" % (n, longest[0]))
    return F

