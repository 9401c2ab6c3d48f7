"""The command line of the checker and the run over the banks.

  check.py                              check every bank built from the source (present records)
  check.py --built DIR                  check complete banks as written in DIR/<module>.json
  check.py --module private1 --records 21-40     report some records only
  check.py --explain POOL_ID            the constraints of a pool question in every bank using it
  check.py --explain-record private1 57 the constraints of one record, and whether they are met,
                                        with those its twins in other banks put on it
  check.py --self-test                  consistency of the expectation data
  check.py --content                    the content rules' measures per bank (among them the keys by
                                        slot for each number of options), and every finding of the
                                        rules not enforced yet

A bank whose records are not all placed is checked record by record; its bank-wide totals are
reported as pending. A record that asks the same question as a record of another bank (its twin)
or of its own bank's repeated block must also meet that record's constraints on the fields they
share. The exit status is 1 when any constraint fails.
"""

import argparse
import os
import sys

import banks
import kbank

from .common import Finding, exhibit_files, fmt_ranges, generic_record_faults, in_generation, media_faults, rng
from .content import OPTION_GROUP_MIN, composed_allowed, content_findings, figures
from .expectation import EXPECT_DIR, load
from .twins import SAME_FIELDS_ALL, cross_self_test, fixed_key_slots, stem_key_counts, twin_side_constraints


def expectation_modules():
    out = {}
    for d in banks.BANKS:
        path = os.path.join(EXPECT_DIR, d["module"] + ".py")
        if os.path.exists(path):
            out[d["module"]] = d["module"]
    return out


def load_expectations():
    return {m: load(m) for m in expectation_modules()}


def load_banks(built_dir=None, source=None):
    source = source or kbank.Source()
    result = {}
    for d in banks.BANKS:
        b = kbank.build_bank(d, source)
        path = os.path.join(built_dir, d["module"] + ".json") if built_dir else None
        if path and os.path.exists(path):
            fb = kbank.read_built(d, path)
            fb.pool_ids = b.pool_ids
            b = fb
        result[d["module"]] = b
    return result, source


def record_constraints(module, r, expectations):
    """[(label, Constraint, generation)]: the record's own constraints (label None), then those
    that the records asking the same question elsewhere put on it (label 'via <module> <record>'),
    without repeating one already listed. A constraint is tested on the record as written in the
    generation of the bank it comes from (in_generation)."""
    exp = expectations[module]
    out = [(None, c, exp.generation) for c in exp.constraints(r)]
    seen = {(c.rule, c.describe, exp.generation) for _l, c, _g in out}
    for m2, r2, _shared, cs in twin_side_constraints(expectations, module, r):
        gen = expectations[m2].generation
        for c in cs:
            if (c.rule, c.describe, gen) in seen:
                continue
            seen.add((c.rule, c.describe, gen))
            out.append(("via %s %d" % (m2, r2), c, gen))
    return out


def test_constraint(c, rec, generation, constraint_generation, ctx):
    return c.test(in_generation(rec, generation, constraint_generation), ctx)


_SOURCE = []


def declared_facts(bank, source=None):
    """{record: facts its pool question declares}."""
    if source is None:
        if not _SOURCE:
            _SOURCE.append(kbank.Source())
        source = _SOURCE[0]
    return {r: source.pool[pid].facts for r, pid in bank.pool_ids.items() if pid in source.pool}


def teaching_addressing(bank, source=None):
    """The records whose pool question teaches IPv4 addressing (and may name private addresses)."""
    if source is None:
        if not _SOURCE:
            _SOURCE.append(kbank.Source())
        source = _SOURCE[0]
    return {r for r, pid in bank.pool_ids.items() if pid in source.pool and source.pool[pid].teaches_addressing}


def key_length_exempt(expectation):
    """{record: reason} of the records that the expectation files exempt from the rule "key length";
    a composed bank takes its parts' at their places."""
    if expectation is None:
        return {}
    if getattr(expectation, "composed", False):
        return {r + offset: why for _part, x, offset, _raise in expectation.parts
                for r, why in key_length_exempt(x).items()}
    return dict(expectation.e.KEY_LENGTH_EXEMPT)


def check_bank(bank, all_banks, expectation, records=None, expectations=None, facts=None, teaching=None):
    module = bank.module
    d = bank.definition
    F, pending = [], []
    gen = d["generation"]
    if expectation is not None:
        expectations = dict(expectations if expectations is not None else load_expectations())
        expectations[module] = expectation
    # header
    if hasattr(bank, "file_header"):
        want = bank.header()
        for key, value in want.items():
            if bank.file_header.get(key) != value:
                F.append(Finding(module, None, "header", "%s is %r, expected %r" % (key, bank.file_header.get(key), value)))
    if expectation:
        e = expectation.e
        h = bank.header()
        for key, value in e.HEADER.items():
            if h.get(key) != value:
                F.append(Finding(module, None, "header", "%s is %r, expected %r" % (key, h.get(key), value)))
        for key in e.HEADER_NOT_WRITTEN:
            if key in h:
                F.append(Finding(module, None, "header", "%s is written; this bank leaves it as it was" % key))
        names = [e.CATEGORIES[i][0] for i in sorted(e.CATEGORIES)]
        if h["category_names"] != names:
            F.append(Finding(module, None, "categories", "names %r, expected %r" % (h["category_names"], names)))
        if h["reset"] != e.GENERATION or d["count"] != e.COUNT:
            F.append(Finding(module, None, "header", "generation or record count differs"))
        for name in sorted(exhibit_files(e.EXHIBITS)):
            for msg in media_faults(name):
                F.append(Finding(module, None, "media", "%s %s" % (name, msg)))
    for r in sorted(bank.records):
        if records and r not in records:
            continue
        rec = bank.records[r]
        for field, msg in generic_record_faults(rec, expectation.form if expectation else d.get("form") or gen,
                                                len(d["categories"])):
            F.append(Finding(module, r, field, msg))
        if expectation:
            ctx = {"bank": bank, "banks": all_banks, "pending": pending}
            for label, c, cgen in record_constraints(module, r, expectations):
                msg = test_constraint(c, rec, gen, cgen, ctx)
                if msg:
                    rule = c.rule if label is None else "%s (%s)" % (c.rule, label)
                    F.append(Finding(module, r, rule, "%s (expected: %s)" % (msg, c.describe)))
            for p in pending:
                F.append(Finding(module, r, "relation", p, "pending"))
            del pending[:]
    if expectation and not records:
        if bank.complete:
            for msg in expectation.bank_checks(bank):
                F.append(Finding(module, None, "bank totals", msg))
        else:
            F.append(Finding(module, None, "bank totals", "%d of %d records present; missing %s"
                             % (len(bank.records), d["count"], fmt_ranges(bank.missing())), "pending"))
    allowed = composed_allowed(d, all_banks, expectations or load_expectations()) if d.get("compose") else ()
    fixed = fixed_key_slots(expectations, module) if expectation is not None else {}
    stem_keys = stem_key_counts(expectations, module) if expectation is not None else {}
    for f in content_findings(bank, expectation, declared_facts(bank) if facts is None else facts, allowed,
                              teaching_addressing(bank) if teaching is None else teaching, fixed, stem_keys,
                              key_length_exempt(expectation)):
        if not records or f.record in records:
            F.append(f)
    return F


def write_figures(bank, out, fixed=None):
    f = figures(bank, fixed)
    s, lo, ab = f["slot spread"], f["longest option"], f["absolute words"]
    out.write("%s: single-answer keys by slot %s of %d; multi-answer keys 1..k in %d of %d; key the unique "
              "longest option in %d of %d; only/never/always/must in %d of %d keys and %d of %d distractors\n"
              % (bank.module, s["slots"], s["single"], s["first_k"], s["multi"], lo["longest"], lo["single"],
                 ab["keys"], ab["key_options"], ab["distractors"], ab["distractor_options"]))
    for n, g in f["slot spread per number of options"].items():
        judged = g["records"] >= OPTION_GROUP_MIN
        out.write("%s:   %d options: %d single-answer record%s whose key slot no expectation fixes (%d fixed), "
                  "keys by slot %s; largest %s %d %% (at most %d %%%s)\n"
                  % (bank.module, n, g["records"], "" if g["records"] == 1 else "s", g["fixed"], g["slots"],
                     "slot %d," % g["largest"] if g["largest"] else "slot",
                     round(100 * g["share"]), round(100 * g["limit"]),
                     "" if judged else "; fewer than %d records: not judged" % OPTION_GROUP_MIN))


def explain(module, r, all_banks, expectations, out):
    bank = all_banks[module]
    exp = expectations.get(module)
    pid = bank.pool_ids.get(r)
    out.write("%s record %d%s\n" % (module, r, " (pool question %s)" % pid if pid else " (not placed yet)"))
    if not exp:
        out.write("  no expectation data for %s; generic rules of generation %s only\n" % (module, bank.definition["generation"]))
        return
    if not 1 <= r <= exp.count:
        out.write("  %s has records 1 to %d\n" % (module, exp.count))
        return
    rec = bank.records.get(r)
    pending = []
    ctx = {"bank": bank, "banks": all_banks, "pending": pending}

    gen = bank.definition["generation"]

    def show(c, cgen):
        msg = None
        if rec is None:
            mark = "    "
        else:
            msg = test_constraint(c, rec, gen, cgen, ctx)
            mark = "FAIL" if msg else " ok "
        out.write("  [%s] %-20s %s\n" % (mark, c.rule, c.describe))
        if msg:
            out.write("         found: %s\n" % msg)

    listed = record_constraints(module, r, expectations)
    for label, c, cgen in listed:
        if label is None:
            show(c, cgen)
    for m2, r2, shared, _cs in twin_side_constraints(expectations, module, r):
        mine = [(c, cgen) for label, c, cgen in listed if label == "via %s %d" % (m2, r2)]
        other = all_banks.get(m2)
        where = ("placed: pool question %s" % other.pool_ids[r2] if other is not None and r2 in other.pool_ids
                 else "not placed yet")
        out.write("  through %s record %d (%s), which shares %s:\n"
                  % (m2, r2, where, ", ".join(f for f in SAME_FIELDS_ALL if f in shared)))
        if not mine:
            out.write("         nothing beyond the constraints above\n")
        if mine and expectations[m2].generation != gen:
            out.write("         (tested on this record as the other generation writes it)\n")
        for c, cgen in mine:
            show(c, cgen)
    for p in pending:
        out.write("  [....] pending: %s\n" % p)


def main(argv=None, out=sys.stdout):
    ap = argparse.ArgumentParser(prog="check.py", description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--built")
    ap.add_argument("--module", action="append")
    ap.add_argument("--records", help="only these records, e.g. 21-40")
    ap.add_argument("--explain", metavar="POOL_ID")
    ap.add_argument("--explain-record", nargs=2, metavar=("MODULE", "RECORD"))
    ap.add_argument("--self-test", action="store_true")
    ap.add_argument("--stamp")
    ap.add_argument("--quiet", action="store_true", help="print failures and the summary only")
    ap.add_argument("--content", action="store_true", help="report the content rules in full")
    args = ap.parse_args(argv)

    expectations = load_expectations()
    errs = []
    for m, x in expectations.items():
        errs += ["%s expectation data: %s" % (m, s) for s in x.self_test()]
    errs += ["expectation data of twins: %s" % s for s in cross_self_test(expectations)]
    if errs or args.self_test:
        for s in errs:
            out.write(s + "\n")
        if args.self_test:
            out.write("expectation data consistent\n" if not errs else "")
        return 1 if errs else 0

    try:
        all_banks, source = load_banks(args.built)
    except kbank.AuthoringError as e:
        out.write("bank source error: %s\n" % e)
        return 1

    if args.explain:
        uses = source.uses(args.explain)
        if args.explain not in source.pool:
            out.write("no pool question %r\n" % args.explain)
            return 1
        if not uses:
            out.write("pool question %s is not placed in any bank\n" % args.explain)
        for module, r in uses:
            explain(module, r, all_banks, expectations, out)
        return 0
    if args.explain_record:
        module, r = args.explain_record[0], int(args.explain_record[1])
        if module not in all_banks:
            out.write("no bank %r\n" % module)
            return 1
        explain(module, r, all_banks, expectations, out)
        return 0

    records = set(rng(args.records)) if args.records else None
    failed = 0
    for module, bank in all_banks.items():
        if args.module and module not in args.module:
            continue
        findings = check_bank(bank, all_banks, expectations.get(module), records, expectations,
                              declared_facts(bank, source), teaching_addressing(bank, source))
        fails = [f for f in findings if f.status == "fail"]
        pend = [f for f in findings if f.status == "pending"]
        advice = [f for f in findings if f.status == "advice"]
        if args.content:
            if bank.records:
                write_figures(bank, out, fixed_key_slots(expectations, module))
            for f in advice:
                out.write(str(f) + "\n")
        failed += len(fails)
        for f in fails:
            out.write(str(f) + "\n")
        if not args.quiet:
            for f in pend:
                out.write(str(f) + "\n")
        checked = len([r for r in bank.records if not records or r in records])
        out.write("%s: %d record%s checked, %s, %d failure%s%s%s\n" % (
            module, checked, "" if checked == 1 else "s",
            "complete" if bank.complete else "incomplete (%d of %d)" % (len(bank.records), bank.definition["count"]),
            len(fails), "" if len(fails) == 1 else "s",
            "" if module in expectations else " (generic rules only)",
            "; %d finding%s of content rules not enforced yet (%s; see --content)" % (
                len(advice), "" if len(advice) == 1 else "s",
                ", ".join(sorted({f.rule for f in advice}))) if advice else ""))
    if failed:
        return 1
    if args.stamp:
        with open(args.stamp, "w") as fh:
            fh.write("ok\n")
    return 0
