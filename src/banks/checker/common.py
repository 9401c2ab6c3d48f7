"""Rules and helpers that every bank shares: the text helpers, the forms of a record that each
kind of bank writes (first generation, second generation, exam option), findings and constraints,
media files, and the comparison of fields across generations."""

import html.entities
import os
import re

import kbank

HERE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))     # src/banks
MEDIA_DIR = os.path.join(HERE, "..", "..", "assets", "qv")

CR, LF, CRLF = "\r", "\n", "\r\n"
NBSP = "\u00a0"
TEXT_FIELDS = ("question", "explanation", "reference", "clue", "answers")

# The record forms. "first": plain text, all six answer slots written, a clue only where there is
# one, exhibit slot 1 at most. "second": HTML fragments ("<br>", "&lt;", "&gt;"), only the used
# answer slots, a clue in every record (as a rule ""), no exhibit. "exam-option": as "second", but a
# record may carry a picture or an exercise marker in diagram slot 1, exhibits in slots 1 to 3 and a
# lesson in tutor_file, its clue is plain text that may run over lines joined by CR LF, and an
# exercise record may have no flag.
# "example_addresses": the IPv4 addresses in the texts must come from the documentation ranges, as
# the invented product's examples do. The networking sets teach the private ranges themselves.
FORMS = {
    "first": {"break": CRLF, "all_slots": True, "clue_always": False, "markup": False, "exhibits": 1,
              "diagrams": False, "tutor": False, "clue_lines": False, "example_addresses": True},
    "second": {"break": "<br>", "all_slots": False, "clue_always": True, "markup": True, "exhibits": 0,
               "diagrams": False, "tutor": False, "clue_lines": False, "example_addresses": True},
    "exam-option": {"break": "<br>", "all_slots": False, "clue_always": True, "markup": True, "exhibits": 3,
                    "diagrams": True, "tutor": True, "clue_lines": True, "example_addresses": False},
}
FORM_OF_GENERATION = {"A": "first", "B": "second"}
EXERCISE_MARKERS = ("xxsim", "xxxdnd", "xxxmssim", "xxxmssim2", "winsim")


def rng(spec):
    """'1-4, 9' -> [1, 2, 3, 4, 9]"""
    out = []
    for part in str(spec).replace(" ", "").split(","):
        if not part:
            continue
        if "-" in part:
            a, b = part.split("-")
            out.extend(range(int(a), int(b) + 1))
        else:
            out.append(int(part))
    return out


def fmt_ranges(nums):
    nums = sorted(set(nums))
    out, i = [], 0
    while i < len(nums):
        j = i
        while j + 1 < len(nums) and nums[j + 1] == nums[j] + 1:
            j += 1
        out.append(str(nums[i]) if i == j else "%d-%d" % (nums[i], nums[j]))
        i = j + 1
    return ", ".join(out)


def texts(rec):
    """(field name, text) of every text of a record; answers as answer1..answer6."""
    out = [("question", rec["question_text"]), ("explanation", rec["explanation"])]
    if "clue" in rec:
        out.append(("clue", rec["clue"]))
    out.append(("reference", rec["reference"]))
    for i, a in enumerate(rec["answers"]):
        out.append(("answer%d" % (i + 1), a))
    return out


_IPV4 = re.compile(r"(?<![0-9.])([0-9]{1,3})\.([0-9]{1,3})\.([0-9]{1,3})\.([0-9]{1,3})(?![0-9]|\.[0-9])")


def private_addresses(text):
    """The IPv4 addresses of text in the private ranges 10.0.0.0/8, 172.16.0.0/12, 192.168.0.0/16."""
    out = []
    for m in _IPV4.finditer(text):
        a, b = int(m.group(1)), int(m.group(2))
        if a == 10 or a == 172 and 16 <= b <= 31 or a == 192 and b == 168:
            out.append(m.group(0))
    return out


def group_of(field):
    """'answer3' -> 'answers'; every other field name stands for itself."""
    return "answers" if field.startswith("answer") else field


def texts_in(rec, only):
    return [(f, t) for f, t in texts(rec) if only is None or group_of(f) in only]


def nonblank(rec):
    return [a for a in rec["answers"] if a.strip(" ") != ""]


def blank_runs(text):
    return [len(m.group(0)) for m in re.finditer(r" {2,}", text)]


def line_end_blank(text, br=CRLF):
    return any(line.endswith(" ") for line in text.split(br)[:-1])


def exercise_marker(rec):
    d = rec.get("diagrams") or []
    return d[0] if d and d[0] in EXERCISE_MARKERS else None


class Finding:
    def __init__(self, module, record, rule, message, status="fail"):
        self.module, self.record, self.rule, self.message, self.status = module, record, rule, message, status

    def __str__(self):
        where = self.module + ("" if self.record is None else " record %d" % self.record)
        note = {"pending": " (pending)", "advice": " (rule not enforced yet)"}.get(self.status, "")
        return "%s: %s: %s%s" % (where, self.rule, self.message, note)


class Constraint:
    """One expectation about one record: a description for authors and a test."""

    def __init__(self, rule, describe, test):
        self.rule, self.describe, self.test = rule, describe, test


def generic_record_faults(rec, form, category_count):
    """[(field, message)]: what breaks the rules every record of its form obeys."""
    if form in FORM_OF_GENERATION:
        form = FORM_OF_GENERATION[form]
    F = FORMS[form]
    faults = []
    answers = rec["answers"]
    if F["all_slots"]:
        if len(answers) != 6:
            faults.append(("answers", "a first-generation record writes all six answer slots"))
    elif not 1 <= len(answers) <= 6 or any(a == "" for a in answers):
        faults.append(("answers", "this bank writes only the used answer slots"))
    if F["clue_always"] and "clue" not in rec:
        faults.append(("clue", "every record of this bank writes its clue"))
    exhibits = rec.get("exhibits")
    if exhibits is not None:
        if F["exhibits"] == 0:
            faults.append(("exhibits", "records of this bank write no exhibit"))
        elif not 1 <= len(exhibits) <= F["exhibits"]:
            faults.append(("exhibits", "exhibit slots 1 to %d only" % F["exhibits"]))
    if "diagrams" in rec and (not F["diagrams"] or len(rec["diagrams"]) != 1):
        faults.append(("diagrams", "only diagram slot 1 is written" if F["diagrams"]
                       else "records of this bank write no diagram"))
    if "tutor_file" in rec and not F["tutor"]:
        faults.append(("tutor_file", "records of this bank write no lesson"))
    k = len(nonblank(rec))
    if any(a.strip(" ") == "" and a != "" for a in answers):
        faults.append(("answers", "an answer consists of blanks only"))
    if any(a != "" for a in answers[k:]) or any(a == "" for a in answers[:k]):
        faults.append(("answers", "non-blank answers must fill slots 1 to k without a gap"))
    flags = rec["correct"]
    if not flags and not (F["diagrams"] and exercise_marker(rec)):
        faults.append(("flags", "every record has at least one flag"))
    if sorted(set(flags)) != flags:
        faults.append(("flags", "flags must be ascending slot numbers without repeats"))
    if any(f > k for f in flags):
        faults.append(("flags", "a flag marks an empty slot"))
    if rec["question_type"] not in kbank.TYPES:
        faults.append(("type", "unknown type %r" % rec["question_type"]))
    if not 1 <= rec["category"] <= category_count:
        faults.append(("category", "category %d is not 1 to %d" % (rec["category"], category_count)))
    for field, t in texts(rec):
        plain_clue = field == "clue" and F["clue_lines"]
        if "\t" in t:
            faults.append((field, "holds a tab"))
        if t.endswith(" ") and not plain_clue:
            faults.append((field, "ends with a blank"))
        if not F["markup"] or plain_clue:
            if t.replace(CRLF, "").count(CR) or t.replace(CRLF, "").count(LF):
                faults.append((field, "holds a lone carriage return or line feed"))
            if t.startswith(CRLF) and not plain_clue or t.endswith(CRLF):   # a transcript may open with an empty line
                faults.append((field, "begins or ends with a line break"))
            if "<br>" in t.lower():
                faults.append((field, "holds \"<br>\" in a plain text"))
        else:
            rest = t.replace("<br>", "")
            if "<" in rest or ">" in rest:
                faults.append((field, "holds \"<\" or \">\" other than the tag <br>"))
            if t.endswith("<br>") or t.startswith("<br>") and not (form == "exam-option" and field == "explanation"):
                faults.append((field, "begins or ends with <br>"))
        if field == "clue" and not F["clue_lines"] and (CR in t or LF in t or "<br>" in t):
            faults.append((field, "a clue is one line"))
        if F["example_addresses"]:
            private = private_addresses(t)
            if private:
                faults.append((field, "names the private address %s: example addresses come from "
                               "192.0.2.0/24, 198.51.100.0/24 or 203.0.113.0/24" % ", ".join(private)))
        if group_of(field) in PAGE_FIELDS:
            refs = character_references(t, F["markup"])
            if refs:
                faults.append((field, "\"&\" forms a character reference that the page would decode: %s"
                               % ", ".join(sorted(set(refs)))))
    return faults


# ---- character references: a bare "&" must show as itself on the HTML pages ----

# Names a browser decodes after "&" even without ";" (the legacy ones of HTML), and every name that
# a ";" completes.
_LEGACY_NAMES = sorted((n for n in html.entities.html5 if not n.endswith(";")), key=len, reverse=True)
_REFERENCE = re.compile(r"&(?:#[0-9]|#[xX][0-9A-Fa-f]|[A-Za-z][A-Za-z0-9]*;|(?:%s))"
                        % "|".join(re.escape(n) for n in _LEGACY_NAMES))
# the texts the question and answer pages take as HTML (the clue shows in a message box)
PAGE_FIELDS = ("question", "explanation", "reference", "answers")


def character_references(text, markup):
    """The character references a browser would decode in text, other than the generator's own
    "&lt;" and "&gt;" of an HTML text."""
    if markup:
        text = text.replace("&lt;", "<").replace("&gt;", ">")
    return [m.group(0) for m in _REFERENCE.finditer(text)]


def in_generation(rec, generation, to):
    """A record rewritten into the form of another generation, as the generator would have written
    the same authored texts there: "<br>" or CR LF, "&lt;"/"&gt;" or "<"/">", all six answer slots
    or the used ones, a clue always or only where there is one. A reference keeps its CR LF in both."""
    if generation == to:
        return rec
    out = dict(rec)

    def conv(t, reference=False):
        if to == "A":
            return t.replace("<br>", CRLF).replace("&lt;", "<").replace("&gt;", ">")
        t = t.replace("<", "&lt;").replace(">", "&gt;")
        return t if reference else t.replace(CRLF, "<br>")
    out["question_text"] = conv(rec["question_text"])
    out["explanation"] = conv(rec["explanation"])
    out["reference"] = conv(rec["reference"], reference=True)
    answers = [conv(a) for a in rec["answers"] if a != ""]
    out["answers"] = answers + [""] * (6 - len(answers)) if to == "A" else answers
    clue = rec.get("clue", "")
    if to == "A":
        out.pop("clue", None)
        if clue:
            out["clue"] = conv(clue)
    else:
        out["clue"] = conv(clue)
    return out


def field_value(rec, field, generation):
    """A field in a form comparable across generations (line breaks as CR LF, entities decoded)."""
    def norm(t):
        if generation != "A":
            t = t.replace("<br>", CRLF).replace("&lt;", "<").replace("&gt;", ">")
        return t
    if field == "question":
        return norm(rec["question_text"])
    if field == "type":
        return rec["question_type"]
    if field == "answers":
        return [norm(a) for a in rec["answers"] if a != ""]
    if field == "flags":
        return list(rec["correct"])
    if field == "clue":
        return norm(rec.get("clue", ""))
    if field == "category":
        return rec["category"]
    return norm(rec[field])


def exhibit_files(exhibits):
    """The media files that an EXHIBITS value names: a file name, or the names in a list of slots (a
    simulator lab in slot 2 is no file: it holds no extension)."""
    out = set()
    for v in exhibits.values():
        out |= {v} if isinstance(v, str) else {n for n in v if "." in n}
    return out


def media_faults(name):
    """Faults of a media file that a bank names: a plain file name of assets/qv/ whose content
    fits its kind."""
    if not re.fullmatch(r"[A-Za-z0-9_.-]+", name) or name.startswith("."):
        return ["is not a plain file name"]
    path = os.path.join(MEDIA_DIR, name)
    if not os.path.isfile(path):
        return ["missing from assets/qv/"]
    with open(path, "rb") as fh:
        data = fh.read()
    low = name.lower()
    if low.endswith(".gif"):
        if data[:6] not in (b"GIF87a", b"GIF89a") or len(data) < 14 or data[-1:] != b";":
            return ["is not a GIF picture"]
        w, h = data[6] | data[7] << 8, data[8] | data[9] << 8
        if not (w and h):
            return ["is a GIF picture without size"]
    elif low.endswith(".txt"):
        try:
            data.decode("utf-8")
        except UnicodeDecodeError:
            return ["is not a text file"]
    return []


# ---- forms of special characters, as the expectation data name them ----

def check_how(t, ch, how, br=CRLF):
    out = []
    if isinstance(how, int):        # exactly so many times
        return [] if t.count(ch) == how else ["U+%04X %d times, expected %d" % (ord(ch), t.count(ch), how)]
    for m in re.finditer(re.escape(ch), t):
        i = m.start()
        if how == "spaced" and not (t[i - 1:i] == " " and t[i + 1:i + 2] == " "):
            out.append("U+%04X without a blank on either side" % ord(ch))
        if how == "eol" and not (t[i - 1:i] == "." and t[i + 1:i + 1 + len(br)] == br):
            out.append("U+%04X not after a full stop at the end of a line" % ord(ch))
        if how == "last" and not (i == len(t) - 1 and t[i - 1:i] == "."):
            out.append("U+%04X not the last character, after a full stop" % ord(ch))
    return out


def check_amp(spec, t, form, br=CRLF):
    """spec: the AMP_LINES entry of the record (for "lines-caps")."""
    out = []
    if form == "alone":
        return [] if t == "&" else ["is not \"&\" alone"]
    if form == "caps":
        return [] if re.match(r"^&[A-Z]{2,}", t) else ["does not begin with \"&\" and capital letters"]
    if form == "cap":
        return [] if re.match(r"^&[A-Z]", t) else ["does not begin with \"&\" and a capital letter"]
    if form == "word-caps":
        return [] if all(re.match(r"&[A-Z]{2,}\b", t[m.start():]) for m in re.finditer("&", t)) \
            else ["\"&\" not directly before a word in capitals"]
    if form == "digits":
        return [] if all(re.match(r"&\d", t[m.start():]) for m in re.finditer("&", t)) else ["\"&\" not before digits"]
    if form == "spaced":
        return [] if all(t[m.start() - 1:m.start()] == " " and t[m.start() + 1:m.start() + 2] == " "
                         for m in re.finditer("&", t)) else ["\"&\" not between blanks"]
    if form == "lines-caps":
        ls = t.split(br)
        if "lines" not in spec:
            starts = [i for i, line in enumerate(ls, 1) if re.match(r"^&[A-Z]", line)]
            if len(starts) != spec["amp_count"] or not set(spec["amp_includes"]) <= set(starts):
                return ["lines %s begin with \"&\" and a capital, expected %d of them including line %s"
                        % (starts, spec["amp_count"], ", ".join(map(str, spec["amp_includes"])))]
            return []
        if len(ls) != spec["lines"]:
            return ["has %d lines, expected %d" % (len(ls), spec["lines"])]
        for i, line in enumerate(ls, 1):
            if i in spec["amp_lines"] and not re.match(r"^&[A-Z]{2,}", line):
                out.append("line %d does not begin with \"&\" and capital letters" % i)
            if i in spec["empty_lines"] and line != "":
                out.append("line %d is not empty" % i)
        return out
    raise ValueError(form)


def check_angle(t, form):
    lt, gt = t.count("<"), t.count(">")
    if form is None:
        return ["holds \"<\" or \">\""] if lt or gt else []
    if form == "gt":
        if lt or gt != 1:
            return ["holds %d \"<\" and %d \">\", expected one \">\"" % (lt, gt)]
        i = t.index(">")
        return [] if t[i - 1:i] == " " and t[i + 1:i + 2] == " " else ["\">\" without a blank on either side"]
    if form == "placeholder":
        if lt != 1 or gt != 1 or not re.search(r"<[A-Za-z]+ [A-Za-z]+>", t):
            return ["not one \"<\" and \">\" around two words"]
        return []
    raise ValueError(form)
