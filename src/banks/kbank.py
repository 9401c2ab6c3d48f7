"""Question-bank authoring model: the shared question pool, the per-bank assembly lists, and the
rendering of a bank into the data file that the program embeds.

Python 3 standard library only; used by generate.py and check.py at build time.

Source conventions (see AUTHORING.md):
  * A pool file (pool/*.py) calls Q(...) once per distinct question, with a stable id.
  * An assembly file (assembly/<module>/*.py) calls P(record, pool_id, category, **overrides)
    once per record of that bank.
  * In every text, "\n" is a line break. The generator writes it as CR LF in the first generation
    and as "<br>" in the second. A literal CR LF pair written as "\r\n" is kept as CR LF in both.
  * Second generation only: "<" and ">" of a text are written as "&lt;" and "&gt;"; "&" is kept.
"""

import importlib.util
import json
import os
import re

import examoption

HERE = os.path.dirname(os.path.abspath(__file__))
POOL_DIR = os.path.join(HERE, "pool")
ASSEMBLY_DIR = os.path.join(HERE, "assembly")

TYPES = ("single_answer", "multi_answer", "fill_in_the_blank")
VERSION = {"A": "4.72", "B": "5.12"}


class AuthoringError(Exception):
    pass


# --------------------------------------------------------------------------------------------
# The authoring vocabulary
# --------------------------------------------------------------------------------------------

class Answer:
    __slots__ = ("text", "right")

    def __init__(self, text, right):
        if not isinstance(text, str):
            raise AuthoringError("an answer must be a text: %r" % (text,))
        self.text = text
        self.right = right

    def __eq__(self, other):
        return isinstance(other, Answer) and (self.text, self.right) == (other.text, other.right)

    def __repr__(self):
        return "%s(%r)" % ("R" if self.right else "W", self.text)


def R(text):
    """A flagged answer (right; for a fill-in question: the flagged accepted text)."""
    return Answer(text, True)


def W(text):
    """An answer without a flag (wrong; for a fill-in question: a further accepted text)."""
    return Answer(text, False)


class Question:
    FIELDS = ("question", "answers", "explanation", "type", "reference", "clue", "exhibit",
              "diagram", "exhibits", "tutor")     # the last three: exam-option banks only

    def __init__(self, qid, source, fact=None, teaches_addressing=False, **fields):
        self.id = qid
        self.source = source
        # True for a question of the networking sets whose subject is IPv4 addressing itself (the
        # private ranges, classes, blocks wider than a documentation /24, address translation): its
        # addresses are what it teaches, so the checker lets them be private ones.
        self.teaches_addressing = bool(teaches_addressing)
        # What the question tests, for the checker's rule against asking one fact twice in a bank:
        # a short key ("poll-interval.default") or a tuple of keys; never part of the bank data.
        facts = (fact,) if isinstance(fact, str) else tuple(fact or ())
        if not all(isinstance(f, str) and re.fullmatch(r"[a-z0-9][a-z0-9.\-]*", f) for f in facts):
            raise AuthoringError("%s: a fact is a key of lower-case letters, digits, '.' and '-'" % qid)
        self.facts = facts
        unknown = set(fields) - set(self.FIELDS)
        if unknown:
            raise AuthoringError("%s: unknown field(s) %s" % (qid, ", ".join(sorted(unknown))))
        for name in ("question", "answers", "explanation", "type", "reference"):
            if name not in fields:
                raise AuthoringError("%s: missing field %r" % (qid, name))
        self.fields = {"clue": None, "exhibit": None, "diagram": None, "exhibits": None, "tutor": None}
        self.fields.update(fields)
        validate_fields(qid, self.fields)


class SameAs:
    """Names, in place of a pool id, the record of another bank whose question a record asks: the
    placement takes that record's pool question and overrides, and adds its own on top."""

    def __init__(self, module, record):
        self.module, self.record = module, record

    def __repr__(self):
        return "SAME_AS(%r, %d)" % (self.module, self.record)


class FieldOf:
    """Names, as an override value, a field of another placed record: the record takes that record's
    text (after its own overrides), so that two records share it without writing it twice."""

    def __init__(self, module, record, field):
        if field not in Question.FIELDS:
            raise AuthoringError("FIELD_OF: unknown field %r" % field)
        self.module, self.record, self.field = module, record, field

    def __repr__(self):
        return "FIELD_OF(%r, %d, %r)" % (self.module, self.record, self.field)


class Placement:
    OVERRIDABLE = Question.FIELDS

    def __init__(self, module, record, pool_id, category, source, overrides):
        unknown = set(overrides) - set(self.OVERRIDABLE)
        if unknown:
            raise AuthoringError("%s record %d: unknown override(s) %s"
                                 % (module, record, ", ".join(sorted(unknown))))
        self.module = module
        self.record = record
        self.pool_id = pool_id
        self.category = category
        self.source = source
        self.overrides = overrides

    def take_twin(self, twin):
        """Becomes a placement of the twin's pool question with the twin's overrides, then its own:
        an own value replaces the twin's, an own function applies to the twin's result."""
        merged = dict(twin.overrides)
        for name, own in self.overrides.items():
            if callable(own) and name in twin.overrides:
                before = twin.overrides[name]
                merged[name] = (lambda t, own=own, before=before:
                                own(before(t) if callable(before) else before))
            else:
                merged[name] = own
        self.pool_id = twin.pool_id
        self.overrides = merged


def validate_fields(where, f):
    for name in ("question", "explanation", "reference"):
        if not isinstance(f[name], str):
            raise AuthoringError("%s: %s must be a text" % (where, name))
    if f["type"] not in TYPES:
        raise AuthoringError("%s: type must be one of %s" % (where, ", ".join(TYPES)))
    if not isinstance(f["answers"], (list, tuple)) or not all(isinstance(a, Answer) for a in f["answers"]):
        raise AuthoringError("%s: answers must be a list of R(...) and W(...)" % where)
    if not 1 <= len(f["answers"]) <= 6:
        raise AuthoringError("%s: a question has 1 to 6 answers" % where)
    if f["clue"] is not None and not isinstance(f["clue"], str):
        raise AuthoringError("%s: clue must be a text or None" % where)
    if f["exhibit"] is not None and not isinstance(f["exhibit"], str):
        raise AuthoringError("%s: exhibit must be a file name or None" % where)
    if any(f.get(k) is not None for k in ("diagram", "exhibits", "tutor")):
        try:
            examoption.validate(where, f)
        except examoption.FormError as e:
            raise AuthoringError(str(e))


# --------------------------------------------------------------------------------------------
# Loading the source
# --------------------------------------------------------------------------------------------

class Source:
    """Everything under pool/ and assembly/, loaded and cross-checked."""

    def __init__(self, pool_dir=POOL_DIR, assembly_dir=ASSEMBLY_DIR):
        self.pool = {}          # id -> Question
        self.placements = {}    # module -> {record: Placement}
        self.files = []
        self._current = None
        self._current_module = None
        for path in sorted(python_files(pool_dir)):
            self._run(path, None)
        if os.path.isdir(assembly_dir):
            for module in sorted(os.listdir(assembly_dir)):
                mdir = os.path.join(assembly_dir, module)
                if os.path.isdir(mdir):
                    for path in sorted(python_files(mdir)):
                        self._run(path, module)
        self._resolve_twins()
        self._resolve_fields_of()
        for module, recs in self.placements.items():
            for rec, p in recs.items():
                if p.pool_id not in self.pool:
                    raise AuthoringError("%s: %s record %d names unknown pool question %r"
                                         % (p.source, module, rec, p.pool_id))

    def _resolve_twins(self):
        pending = {(m, r): p for m, recs in self.placements.items() for r, p in recs.items()
                   if isinstance(p.pool_id, SameAs)}
        while pending:
            done = []
            for (m, r), p in pending.items():
                ref = p.pool_id
                twin = self.placements.get(ref.module, {}).get(ref.record)
                if twin is None:
                    raise AuthoringError("%s: %s record %d names %r, which is not placed"
                                         % (p.source, m, r, ref))
                if (ref.module, ref.record) in pending:
                    continue        # its twin takes its own twin first
                p.take_twin(twin)
                done.append((m, r))
            if not done:
                raise AuthoringError("records name each other as twins: %s"
                                     % ", ".join("%s %d" % k for k in sorted(pending)))
            for k in done:
                del pending[k]

    def _resolve_fields_of(self):
        def refs(p):
            return [(n, v) for n, v in p.overrides.items() if isinstance(v, FieldOf)]
        pending = [p for recs in self.placements.values() for p in recs.values() if refs(p)]
        while pending:
            progress = []
            for p in pending:
                for name, ref in refs(p):
                    other = self.placements.get(ref.module, {}).get(ref.record)
                    if other is None or other.pool_id not in self.pool:
                        raise AuthoringError("%s: %s record %d names %r, which is not placed"
                                             % (p.source, p.module, p.record, ref))
                    if refs(other):
                        continue    # that record takes a field from another one first
                    p.overrides[name] = resolve(self.pool[other.pool_id], other)[ref.field]
                if not refs(p):
                    progress.append(p)
            if not progress:
                raise AuthoringError("records take fields from each other in a circle: %s"
                                     % ", ".join("%s %d" % (p.module, p.record) for p in pending))
            pending = [p for p in pending if p not in progress]

    def _run(self, path, module):
        self.files.append(path)
        self._current = os.path.relpath(path, HERE)
        self._current_module = module
        env = {"Q": self._q, "P": self._p, "R": R, "W": W, "SAME_AS": SameAs, "FIELD_OF": FieldOf, "NBSP": "\u00a0", "RSQUO": "\u2019",
               "NDASH": "\u2013", "__file__": path, "__name__": "bank_source"}
        with open(path, encoding="utf-8") as fh:
            code = compile(fh.read(), path, "exec")
        exec(code, env)  # noqa: S102 - our own source files, run at build time

    def _q(self, qid, **fields):
        if self._current_module is not None:
            raise AuthoringError("%s: Q(...) belongs in a pool file" % self._current)
        if not isinstance(qid, str) or not re.fullmatch(r"[a-z0-9][a-z0-9.\-]*", qid):
            raise AuthoringError("%s: pool id %r must be lower-case letters, digits, '.' and '-'"
                                 % (self._current, qid))
        if qid in self.pool:
            raise AuthoringError("%s: pool id %r already defined in %s"
                                 % (self._current, qid, self.pool[qid].source))
        self.pool[qid] = Question(qid, self._current, **fields)
        return qid

    def _p(self, record, pool_id, category, **overrides):
        module = self._current_module
        if module is None:
            raise AuthoringError("%s: P(...) belongs in an assembly file" % self._current)
        recs = self.placements.setdefault(module, {})
        if not isinstance(record, int) or record < 1:
            raise AuthoringError("%s: bad record number %r" % (self._current, record))
        if record in recs:
            raise AuthoringError("%s: %s record %d already placed in %s"
                                 % (self._current, module, record, recs[record].source))
        if not isinstance(category, int):
            raise AuthoringError("%s: %s record %d: category must be a number" % (self._current, module, record))
        recs[record] = Placement(module, record, pool_id, category, self._current, overrides)

    def uses(self, pool_id):
        """[(module, record)] of every placement of a pool question."""
        out = []
        for module in sorted(self.placements):
            for rec in sorted(self.placements[module]):
                if self.placements[module][rec].pool_id == pool_id:
                    out.append((module, rec))
        return out


def python_files(directory):
    if not os.path.isdir(directory):
        return []
    out = []
    for root, _dirs, names in os.walk(directory):
        for n in names:
            if n.endswith(".py") and not n.startswith("_"):
                out.append(os.path.join(root, n))
    return out


def source_files():
    """Every file whose change must rebuild the banks (for the build system)."""
    files = python_files(POOL_DIR) + python_files(ASSEMBLY_DIR)
    for n in ("kbank.py", "banks.py", "generate.py"):
        files.append(os.path.join(HERE, n))
    return sorted(files)


# --------------------------------------------------------------------------------------------
# Rendering
# --------------------------------------------------------------------------------------------

def render_text(text, generation):
    """The stored form of an authored text in a generation."""
    pieces = text.split("\r\n")   # literal CR LF pairs are kept in both generations
    out = []
    for piece in pieces:
        if generation == "A":
            out.append(piece.replace("\n", "\r\n"))
        else:
            out.append(piece.replace("<", "&lt;").replace(">", "&gt;").replace("\n", "<br>"))
    return "\r\n".join(out)


def resolve(question, placement):
    """The authored fields of a record: the pool question with the placement's overrides."""
    fields = dict(question.fields)
    for name, value in placement.overrides.items():
        fields[name] = value(fields[name]) if callable(value) else value
    validate_fields("%s record %d" % (placement.module, placement.record), fields)
    return fields


def render_record(fields, generation, category, form=None):
    if form == examoption.FORM:
        return examoption.render_record(fields, category)
    if any(fields.get(k) is not None for k in ("diagram", "exhibits", "tutor")):
        raise AuthoringError("a picture, exhibits list or lesson belongs in an exam-option bank only")
    gen = generation
    rec = {
        "question_text": render_text(fields["question"], gen),
        "explanation": render_text(fields["explanation"], gen),
    }
    if gen == "B":
        rec["clue"] = render_text(fields["clue"] or "", gen)
    elif fields["clue"] is not None:
        rec["clue"] = render_text(fields["clue"], gen)
    rec["question_type"] = fields["type"]
    rec["reference"] = render_text(fields["reference"], gen)
    answers = [render_text(a.text, gen) for a in fields["answers"]]
    if gen == "A":
        answers += [""] * (6 - len(answers))
    rec["answers"] = answers
    rec["correct"] = [i + 1 for i, a in enumerate(fields["answers"]) if a.right]
    if fields["exhibit"] is not None:
        rec["exhibits"] = [fields["exhibit"]]
    rec["category"] = category
    return rec


class BuiltBank:
    """One bank rendered from the source: header values and the records present."""

    def __init__(self, definition, records, pool_ids):
        self.definition = definition
        self.records = records      # {record number: record dict as in the data file}
        self.pool_ids = pool_ids    # {record number: pool id} (empty when read from a data file)

    @property
    def module(self):
        return self.definition["module"]

    @property
    def complete(self):
        return sorted(self.records) == list(range(1, self.definition["count"] + 1))

    def missing(self):
        return [r for r in range(1, self.definition["count"] + 1) if r not in self.records]

    def header(self):
        d = self.definition
        h = {
            "module": d["module"],
            "reset": d["generation"],
            "contact_email": d["mailbox"],
            "author_email": d["mailbox"],
            "test_description": d["description"],
        }
        if d.get("writes_test_id", True):
            h["part_number"] = d["test_id"]
            h["test_id"] = d["test_id"]
        h["prod_name"] = d["prod_name"]
        h["test_version"] = d.get("version") or VERSION[d["generation"]]
        h["test_title"] = d["prod_name"]
        h["category_names"] = list(d["categories"])
        h["use_categories"] = -1
        h["bank_question_count"] = str(d["count"])
        return h

    def data(self):
        if not self.complete:
            raise AuthoringError("%s is incomplete: %d of %d records"
                                 % (self.module, len(self.records), self.definition["count"]))
        out = self.header()
        out["records"] = [self.records[i] for i in range(1, self.definition["count"] + 1)]
        return out

    def json_text(self):
        return json.dumps(self.data(), ensure_ascii=False, indent=1) + "\n"


def build_bank(definition, source):
    module = definition["module"]
    if "compose" in definition:      # a bank made of other banks: [(module, category offset)]
        import banks
        records, ids = examoption.compose([(build_bank(banks.BY_MODULE[m], source), offset)
                                           for m, offset in definition["compose"]])
        return BuiltBank(definition, records, ids)
    records, ids = {}, {}
    for rec, p in sorted(source.placements.get(module, {}).items()):
        if rec > definition["count"]:
            raise AuthoringError("%s: %s has %d records; record %d is beyond"
                                 % (p.source, module, definition["count"], rec))
        if not 1 <= p.category <= len(definition["categories"]):
            raise AuthoringError("%s: %s record %d: category %d is not 1 to %d"
                                 % (p.source, module, rec, p.category, len(definition["categories"])))
        fields = resolve(source.pool[p.pool_id], p)
        try:
            records[rec] = render_record(fields, definition["generation"], p.category, definition.get("form"))
        except AuthoringError as e:
            raise AuthoringError("%s: %s record %d: %s" % (p.source, module, rec, e))
        ids[rec] = p.pool_id
    return BuiltBank(definition, records, ids)


def read_built(definition, path):
    """A bank read back from its generated data file."""
    with open(path, encoding="utf-8") as fh:
        data = json.load(fh)
    records = {i + 1: r for i, r in enumerate(data["records"])}
    bank = BuiltBank(definition, records, {})
    bank.file_header = {k: v for k, v in data.items() if k != "records"}
    return bank
