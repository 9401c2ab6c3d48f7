"""Content rules: what no bank may give away or get wrong in its wording, whatever shape it must
have. They look at the built bank as a student meets it with answer shuffling off (and in the flash
cards and the study screensaver, which always show bank order):

  slot spread      single-answer keys spread over the answer slots: no slot holds more than
                   SLOT_SHARE_MAX of them; multi-answer keys are answers 1..k in at most
                   FIRST_K_SHARE_MAX of their records
  slot spread per number of options
                   the same read for each number of options on its own, over the one-key records
                   whose slot no expectation fixes: where at least OPTION_GROUP_MIN records have that
                   many options, no slot holds more than OPTION_SLOT_SHARE_MAX of their keys
                   (TWO_OPTION_SLOT_SHARE_MAX with two options)
  longest option   the key is the unique longest option in at most LONGEST_SHARE_MAX of the
                   single-answer records
  key length       in no record does every key stand out by length: the shortest key is less than
                   KEY_LENGTH_RATIO times as long as the longest wrong option, or less than
                   KEY_LENGTH_MARGIN characters longer (lengths as the student reads the texts:
                   shown_length); a record whose expected shape fixes lengths so that it cannot
                   comply is named in its bank's expectation file (KEY_LENGTH_EXEMPT) and skipped
  absolute words   an option holding "only", "never", "always" or "must" is a key at least
                   ABSOLUTE_KEY_RATIO and at most ABSOLUTE_KEY_RATIO_MAX times as often as options
                   in general, so that such words neither strike an option out nor pick it
  same fact        no two records of a bank ask the same fact, by wording (question and keys) or
                   by the facts their pool questions declare
  number of keys   a question with several keys says "(Choose N.)" or asks for all that apply; a
                   number it names is the number of keys; a single-answer question with one key asks
                   for all that apply only where its expected shape gives its question text to a
                   record with several keys too
  missing exhibit  a question that refers to an exhibit, a picture or a diagram carries one
  example addresses  a record of a networking set names a private IPv4 address (10/8, 172.16/12,
                   192.168/16) only when its pool question teaches addressing itself; an address
                   that only serves as an example comes from the documentation ranges (the other
                   banks refuse private addresses in every record: common.generic_record_faults)

A single-answer record here is a choice record (not fill-in, no exercise) with one flag and at
least three answers; a multi-answer record one with two flags or more. What the banks' expectation
files require is allowed: flags on the slots they fix count like any other in the overall spread and
are left out of the spread per number of options, and the repeated block and the groups of equal
question texts may ask one fact more than once.
"""

import itertools
import re

from .common import Finding, exercise_marker, fmt_ranges, nonblank, private_addresses, texts

SLOT_SHARE_MAX = 0.35
FIRST_K_SHARE_MAX = 0.5
LONGEST_SHARE_MAX = 0.35
ABSOLUTE_WORDS = re.compile(r"\b(only|never|always|must)\b", re.I)
ABSOLUTE_KEY_RATIO = 2 / 3
ABSOLUTE_KEY_RATIO_MAX = 3 / 2
ABSOLUTE_MIN_OPTIONS = 12          # below this the ratio says nothing

# Which rules fail the build: True, False or the set of banks where they do. A rule that is off
# is still reported (check.py --content).
ENFORCED = {"slot spread": True, "slot spread per number of options": True, "longest option": True,
            "key length": True,
            "absolute words": True, "same fact": True, "number of keys": True, "missing exhibit": True,
            "example addresses": True}


def enforced(rule, module):
    on = ENFORCED[rule]
    return on if isinstance(on, bool) else module in on

# ---- the records each rule looks at ----------------------------------------------------------


def choice_records(bank):
    """{record: (answers, flags)} of the records answered by choosing."""
    out = {}
    for r, rec in sorted(bank.records.items()):
        answers = nonblank(rec)
        if rec["question_type"] == "fill_in_the_blank" or exercise_marker(rec) or not rec["correct"]:
            continue
        if max(rec["correct"]) > len(answers):
            continue        # a flag on an empty slot: the record's own rules report it
        out[r] = (answers, list(rec["correct"]))
    return out


def single_answer(bank):
    return {r: (a, f) for r, (a, f) in choice_records(bank).items() if len(f) == 1 and len(a) >= 3}


def multi_answer(bank):
    return {r: (a, f) for r, (a, f) in choice_records(bank).items() if len(f) >= 2}


def pct(n, d):
    return "%d of %d (%d %%)" % (n, d, round(100.0 * n / d) if d else 0)


# ---- slot spread -----------------------------------------------------------------------------

def slot_spread(bank):
    """(figures, [message]) for the spread of keys over the slots."""
    single = single_answer(bank)
    by_slot = {}
    for r, (_a, f) in single.items():
        by_slot.setdefault(f[0], []).append(r)
    multi = multi_answer(bank)
    first_k = [r for r, (_a, f) in multi.items() if f == list(range(1, len(f) + 1))]
    figures = {"single": len(single), "slots": {s: len(rs) for s, rs in sorted(by_slot.items())},
               "multi": len(multi), "first_k": len(first_k)}
    msgs = []
    for s, rs in sorted(by_slot.items()):
        if len(rs) > SLOT_SHARE_MAX * len(single):
            msgs.append("slot %d holds the key of %s single-answer records, more than %d %%: %s"
                        % (s, pct(len(rs), len(single)), round(100 * SLOT_SHARE_MAX), fmt_ranges(rs)))
    if len(first_k) > FIRST_K_SHARE_MAX * len(multi):
        msgs.append("the keys are answers 1..k in %s multi-answer records, more than %d %%: %s"
                    % (pct(len(first_k), len(multi)), round(100 * FIRST_K_SHARE_MAX), fmt_ranges(first_k)))
    return figures, msgs


# ---- slot spread per number of options ------------------------------------------------------

OPTION_SLOT_SHARE_MAX = 0.4
TWO_OPTION_SLOT_SHARE_MAX = 0.6
OPTION_GROUP_MIN = 8          # fewer records of one number of options say nothing of a habit


def one_key_records(bank):
    """{record: (answers, flags)} of the choice records with one flag and two answers or more."""
    return {r: (a, f) for r, (a, f) in choice_records(bank).items() if len(f) == 1 and len(a) >= 2}


def option_slot_spread(bank, fixed=None):
    """(figures, [message]): for each number of options, the single-answer keys by slot, counted
    over the records whose slot no expectation fixes (fixed: {record: slots}). A student who learns
    that the key of a five-option question is mostly the fifth answer gains without knowing a thing."""
    fixed = fixed or {}
    groups = {}
    for r, (answers, f) in one_key_records(bank).items():
        g = groups.setdefault(len(answers), {"records": [], "fixed": [], "slots": {}})
        if r in fixed:
            g["fixed"].append(r)
            continue
        g["records"].append(r)
        g["slots"].setdefault(f[0], []).append(r)
    figures, msgs = {}, []
    for n, g in sorted(groups.items()):
        total = len(g["records"])
        top = max(g["slots"], key=lambda s: (len(g["slots"][s]), -s)) if g["slots"] else None
        share = len(g["slots"][top]) / float(total) if total else 0.0
        limit = TWO_OPTION_SLOT_SHARE_MAX if n == 2 else OPTION_SLOT_SHARE_MAX
        figures[n] = {"records": total, "fixed": len(g["fixed"]), "limit": limit, "largest": top, "share": share,
                      "slots": {s: len(rs) for s, rs in sorted(g["slots"].items())}}
        if total < OPTION_GROUP_MIN:
            continue
        for s, rs in sorted(g["slots"].items()):
            if len(rs) > limit * total:
                msgs.append("with %d options, slot %d holds the key of %s single-answer records whose slot no "
                            "expectation fixes, more than %d %%: %s"
                            % (n, s, pct(len(rs), total), round(100 * limit), fmt_ranges(rs)))
    return figures, msgs


# ---- longest option --------------------------------------------------------------------------

def longest_key_records(bank):
    out = []
    for r, (answers, f) in single_answer(bank).items():
        lengths = [len(a) for a in answers]
        key = lengths[f[0] - 1]
        if key == max(lengths) and lengths.count(key) == 1:
            out.append(r)
    return out


def longest_option(bank):
    single = single_answer(bank)
    rs = longest_key_records(bank)
    figures = {"single": len(single), "longest": len(rs)}
    msgs = []
    if len(rs) > LONGEST_SHARE_MAX * len(single):
        msgs.append("the key is the unique longest option in %s single-answer records, more than %d %%: %s"
                    % (pct(len(rs), len(single)), round(100 * LONGEST_SHARE_MAX), fmt_ranges(rs)))
    return figures, msgs


# ---- key length ------------------------------------------------------------------------------

KEY_LENGTH_RATIO = 1.5
KEY_LENGTH_MARGIN = 20


def shown_length(text):
    """The length of a text as the student reads it on the pages: a line break (CR LF or "<br>") is
    one character, "&lt;" and "&gt;" are the one character they show. No other markup or character
    reference stands in a bank's texts (the record rules refuse them), and a no-break space counts
    like any other character."""
    return len(text.replace("\r\n", "\n").replace("<br>", "\n").replace("&lt;", "<").replace("&gt;", ">"))


def standing_out(answers, flags):
    """(shortest key, longest wrong option) in shown characters where every key of a choice record
    is at least KEY_LENGTH_RATIO times as long as the longest wrong option and KEY_LENGTH_MARGIN
    characters longer, so that a student who picks the longest options picks the keys; else None."""
    wrong = [shown_length(a) for s, a in enumerate(answers, 1) if s not in flags]
    if not wrong:
        return None
    key, longest = min(shown_length(answers[s - 1]) for s in flags), max(wrong)
    if key >= KEY_LENGTH_RATIO * longest and key - longest >= KEY_LENGTH_MARGIN:
        return key, longest
    return None


def key_length(bank, exempt=None):
    """[(record, message)]: choice records whose keys stand out by length, other than those the
    expectation files exempt (exempt: {record: reason}); and exempt records that no longer need it,
    so that the list of exemptions stays exact."""
    exempt = exempt or {}
    out = []
    for r, (answers, f) in choice_records(bank).items():
        found = standing_out(answers, f)
        if found and r not in exempt:
            out.append((r, "%s %d characters, the longest wrong option %d: at least %g times as long and %d "
                        "characters longer, a student picks %s by length"
                        % ("the key has" if len(f) == 1 else "the shortest key has", found[0], found[1],
                           KEY_LENGTH_RATIO, KEY_LENGTH_MARGIN, "it" if len(f) == 1 else "the keys")))
        elif not found and r in exempt:
            out.append((r, "exempt from the rule (%s), but its keys do not stand out by length: drop the "
                        "exemption" % exempt[r]))
    return out


# ---- absolute words --------------------------------------------------------------------------

def absolute_options(bank):
    """([(record, slot)] of keys, [(record, slot)] of distractors) holding an absolute word, and
    the numbers of keys and distractors."""
    keys, dis, nk, nd = [], [], 0, 0
    for r, (answers, f) in choice_records(bank).items():
        for s, a in enumerate(answers, 1):
            hit = bool(ABSOLUTE_WORDS.search(a))
            if s in f:
                nk += 1
                if hit:
                    keys.append((r, s))
            else:
                nd += 1
                if hit:
                    dis.append((r, s))
    return keys, dis, nk, nd


def absolute_words(bank):
    keys, dis, nk, nd = absolute_options(bank)
    hits = len(keys) + len(dis)
    base = nk / float(nk + nd) if nk + nd else 0.0
    rate = len(keys) / float(hits) if hits else 0.0
    figures = {"keys": len(keys), "key_options": nk, "distractors": len(dis), "distractor_options": nd,
               "key_rate": rate, "base_rate": base}
    msgs = []
    if hits >= ABSOLUTE_MIN_OPTIONS and rate < ABSOLUTE_KEY_RATIO * base:
        msgs.append("an option holding only/never/always/must is a key in %s cases, against %d %% of all "
                    "options: a student who strikes them out gains; distractors holding them: %s"
                    % (pct(len(keys), hits), round(100 * base),
                       ", ".join("%d/%d" % rs for rs in dis)))
    elif hits >= ABSOLUTE_MIN_OPTIONS and rate > ABSOLUTE_KEY_RATIO_MAX * base:
        msgs.append("an option holding only/never/always/must is a key in %s cases, against %d %% of all "
                    "options: a student who picks them gains; keys holding them: %s"
                    % (pct(len(keys), hits), round(100 * base),
                       ", ".join("%d/%d" % rs for rs in keys)))
    return figures, msgs


# ---- same fact -------------------------------------------------------------------------------

STOP = set("""a an the of to in on and or is are be it its this that these those which what who whom how when
where why does do did can could will would should there their they them you your for with by as at from not
no yes into than then so if but all any each every one two three four five six true false following
statement statements choose about has have had was were been being he she we our us i me my""".split())
# Example host names stand for any node: two questions on one fact often differ only in the node.
NODE_NAMES = re.compile(r"\b(ntsrv|unxsrv|db|app|fs|lab|fin|pay|kpxmgr|rt|prn|ups|sql|web|mail|old|wvclient)\d+\b")
SAME_QUESTION_MIN = 0.75     # wording of the questions alone
SAME_KEY_MIN = 0.6           # wording of the keys, with the questions at least QUESTION_FLOOR alike
QUESTION_FLOOR = 0.3
SHORT_KEY_FLOOR = 0.4        # questions alike at least this much when the keys are one word
SAME_TEXT_MIN = 0.65         # questions and keys together


# A component is named by its program or by its name in words; both count as one word, so that
# "aws_snmpgw answers ... requests" and "the SNMP gateway answers ..." read alike.
ALIASES = [(re.compile(r"\b%s\b" % name), word) for name, word in (
    ("snmp gateway", "aws_snmpgw"), ("agent orb", "aws_orb"), ("object store", "aws_store"),
    ("system agent", "aws_sysmon"), ("log agent", "aws_logmon"), ("database agent", "aws_dbmon"),
    ("auto discovery", "kpxdisc"), ("domain state manager", "dsm"), ("central object repository", "cor"),
    ("license manager", "kpxlic"), ("node view", "kpxnodeview"), ("agent view", "kpxagtview"))]
BLANK = re.compile(r"_{3,}")


def words(text):
    t = NODE_NAMES.sub("node", text.lower().replace("\r\n", " ").replace("<br>", " "))
    for name, word in ALIASES:
        t = name.sub(word, t)
    out = set()
    for w in re.findall(r"[a-z0-9_.\-]+", t):
        w = w.strip(".-")
        if not w or w in STOP:
            continue
        for suffix in ("ing", "es", "s", "ed"):
            if len(w) > 4 and w.endswith(suffix):
                w = w[:-len(suffix)]
                break
        out.add(w)
    return out


def wording(rec):
    """(words of the question, words of the keys). A fill-in question is read with its first key in
    the blank, as the student reads it once answered."""
    answers = nonblank(rec)
    keys = " ".join(answers[i - 1] for i in rec["correct"] if i <= len(answers))
    question = rec["question_text"]
    if rec.get("question_type") == "fill_in_the_blank" and answers:
        question = BLANK.sub(answers[0], question, count=1)
    return words(question), words(keys)


def jaccard(a, b):
    return len(a & b) / float(len(a | b)) if a | b else 0.0


def alike(wa, wb):
    """(same fact?, question, key and overall likeness) of two records by their wording."""
    q, k = jaccard(wa[0], wb[0]), jaccard(wa[1], wb[1])
    both = jaccard(wa[0] | wa[1], wb[0] | wb[1])
    short_key = len(wa[1] | wb[1]) < 2
    same = (q >= SAME_QUESTION_MIN or both >= SAME_TEXT_MIN
            or (k >= SAME_KEY_MIN and q >= (SHORT_KEY_FLOOR if short_key else QUESTION_FLOOR)))
    return same, q, k, both


def allowed_pairs(bank, expectation, extra=()):
    """Pairs of records the bank's expectation file lets ask one fact: the repeated block, the groups
    of equal question texts, two placements of one pool question, and the extra pairs given (those a
    composed bank takes over from its parts)."""
    ok = set(extra)
    if expectation is not None:
        for r, (p, _first) in expectation.block.items():
            ok.add(frozenset((r, p)))
        for g in expectation.q_groups.values():
            ok |= {frozenset(pair) for pair in itertools.combinations(g, 2)}
    by_pool = {}
    for r, pid in bank.pool_ids.items():
        by_pool.setdefault(pid, []).append(r)
    for rs in by_pool.values():
        ok |= {frozenset(pair) for pair in itertools.combinations(rs, 2)}
    return ok


def composed_allowed(definition, all_banks, expectations):
    """The pairs that the parts of a composed bank allow, at their places in the composed bank."""
    ok, offset = set(), 0
    for module, _raise in definition.get("compose", ()):
        part = all_banks.get(module)
        if part is None:
            break
        for pair in allowed_pairs(part, expectations.get(module)):
            ok.add(frozenset(r + offset for r in pair))
        offset += part.definition["count"]
    return ok


def same_facts(bank, expectation, facts, extra=()):
    """[(record, earlier record, why)]: records asking a fact that an earlier record of the bank
    asks. facts: {record: declared facts of its pool question}. Two records whose pool questions
    declare facts and share none test different facts, however alike their wording."""
    ok = allowed_pairs(bank, expectation, extra)
    w = {r: wording(rec) for r, rec in bank.records.items()}
    out = []
    for a, b in itertools.combinations(sorted(bank.records), 2):
        if frozenset((a, b)) in ok:
            continue
        fa, fb = set(facts.get(a, ())), set(facts.get(b, ()))
        if fa & fb:
            out.append((b, a, "both declare the fact %s" % ", ".join(sorted(fa & fb))))
            continue
        if fa and fb:
            continue
        same, q, k, both = alike(w[a], w[b])
        if same:
            out.append((b, a, "alike in wording (question %.2f, keys %.2f, together %.2f)" % (q, k, both)))
    return out


# ---- number of keys --------------------------------------------------------------------------

COUNT_WORDS = {"two": 2, "three": 3, "four": 4, "five": 5, "six": 6}
NUMBER_WORDS = {n: w for w, n in COUNT_WORDS.items()}
CHOOSE_N = re.compile(r"\b(?:choose|select) (two|three|four|five|six)\b", re.I)
WHICH_N = re.compile(r"\bwhich (two|three|four|five|six)\b(?!-)", re.I)
ALL_THAT_APPLY = re.compile(r"\ball that apply\b", re.I)


def key_count(bank, stem_keys=None):
    """[(record, message)]: stems whose instruction does not fit the number of keys. A question with
    several keys says "(Choose N.)" or asks for all that apply ("Which two ...?" alone reads as a
    question, not as an instruction); a number it names is the number of keys; a single-answer
    question with one key (option buttons) does not ask for all that apply, unless its expected
    shape ties its question text to a record with several keys (stem_keys: {record: numbers of keys
    of the records whose question its expectation ties to it}), when only that wording fits both."""
    stem_keys = stem_keys or {}
    out = []
    for r, (_answers, f) in choice_records(bank).items():
        rec = bank.records[r]
        q, k = rec["question_text"], len(f)
        choose = {COUNT_WORDS[w.lower()] for w in CHOOSE_N.findall(q)}
        said = choose | {COUNT_WORDS[w.lower()] for w in WHICH_N.findall(q)}
        every = ALL_THAT_APPLY.search(q) is not None
        if said and said != {k}:
            out.append((r, "the question asks for %s, the record has %d key%s"
                        % (" or ".join(str(n) for n in sorted(said)), k, "" if k == 1 else "s")))
        elif k > 1 and not choose and not every:
            out.append((r, "%d keys, but the question neither says \"(Choose %s.)\" nor asks for all that apply"
                        % (k, NUMBER_WORDS.get(k, k))))
        elif every and k == 1 and rec["question_type"] != "multi_answer" and not stem_keys.get(r, set()) - {1}:
            out.append((r, "the question asks for all that apply, but it is a single-answer question with one key"))
    return out


# ---- missing exhibit -------------------------------------------------------------------------

# A question that points the student at something to look at: "the exhibit", "Look at the
# diagram", "shown in the picture", "the figure below". "exhibit" as a verb, "a diagram of a path"
# or "the figure" meaning a number point at nothing.
_SHOWN = r"(?:picture|diagram|figure|graphic|drawing|illustration|topology|screenshot|screen shot)s?"
EXHIBIT_REFERENCE = re.compile(
    r"\b(?:the|this|these|each) exhibits?\b|\bexhibits? (?:\d|below|above)"
    r"|\b(?:look at|see|refer to|study|shown in|shown on|given in|drawn in|in) the (?:network )?%s\b"
    r"|\b%s (?:below|above)\b|\bthe following %s\b" % (_SHOWN, _SHOWN, _SHOWN), re.I)


def shown_media(rec):
    """What a record gives the student to look at: exhibit files and a picture in diagram slot 1 (a
    simulator lab in an exhibit slot and an exercise marker are none)."""
    out = [n for n in rec.get("exhibits") or () if "." in n]
    d = (rec.get("diagrams") or [""])[0]
    if d.strip() and not exercise_marker(rec):
        out.append(d)
    return out


def missing_exhibit(bank):
    """[(record, message)]: questions that refer to an exhibit or picture the record does not carry."""
    out = []
    for r, rec in sorted(bank.records.items()):
        m = EXHIBIT_REFERENCE.search(rec["question_text"])
        if m and not shown_media(rec):
            out.append((r, "the question refers to something to look at (\"%s\"), but the record carries no "
                        "exhibit or picture" % m.group(0)))
    return out


# ---- example addresses -----------------------------------------------------------------------

def example_addresses(bank, teaching=()):
    """[(record, message)]: records of an exam-option bank that name private IPv4 addresses though
    their pool question does not teach addressing. teaching: the records whose pool question does."""
    if bank.definition.get("form") != "exam-option":
        return []
    out = []
    for r, rec in sorted(bank.records.items()):
        if r in teaching:
            continue
        found = sorted({a for _f, t in texts(rec) for a in private_addresses(t)})
        if found:
            out.append((r, "names the private address %s, but its question does not teach addressing: "
                        "example addresses come from 192.0.2.0/24, 198.51.100.0/24 or 203.0.113.0/24"
                        % ", ".join(found)))
    return out


# ---- running them ----------------------------------------------------------------------------

def content_findings(bank, expectation=None, facts=None, allowed=(), teaching=(), fixed=None, stem_keys=None,
                     exempt=None):
    """[Finding]: status "fail" for an enforced rule, "advice" for one not yet enforced. The shares
    are judged on complete banks only. fixed: {record: flagged slots} that the expectations fix;
    stem_keys: {record: numbers of keys of the records whose question text the expectations tie to it};
    exempt: {record: reason} of the records the expectations exempt from the rule "key length"."""
    module = bank.module
    F = []

    def add(rule, record, msg):
        F.append(Finding(module, record, rule, msg, "fail" if enforced(rule, module) else "advice"))
    if bank.complete:
        for rule, fn in (("slot spread", slot_spread), ("longest option", longest_option),
                         ("absolute words", absolute_words)):
            for msg in fn(bank)[1]:
                add(rule, None, msg)
        for msg in option_slot_spread(bank, fixed)[1]:
            add("slot spread per number of options", None, msg)
    for r, earlier, why in same_facts(bank, expectation, facts or {}, allowed):
        add("same fact", r, "asks the fact of record %d: %s" % (earlier, why))
    for r, msg in key_length(bank, exempt):
        add("key length", r, msg)
    for r, msg in key_count(bank, stem_keys):
        add("number of keys", r, msg)
    for r, msg in missing_exhibit(bank):
        add("missing exhibit", r, msg)
    for r, msg in example_addresses(bank, teaching):
        add("example addresses", r, msg)
    return F


def figures(bank, fixed=None):
    """The measures of a bank, for the report of check.py --content."""
    return {"slot spread": slot_spread(bank)[0], "longest option": longest_option(bank)[0],
            "absolute words": absolute_words(bank)[0],
            "slot spread per number of options": option_slot_spread(bank, fixed)[0]}
