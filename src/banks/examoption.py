"""The record form of the exam-option banks (the networking sets that the quiz options window's
exam-option frame loads), and the composition of a bank from other banks.

Question texts, answers and explanations are HTML fragments whose only tag is "<br>": an authored
"\\n" becomes "<br>", "<" and ">" become "&lt;" and "&gt;", "&" stays as it is (a bare "&" must
never start a character reference; the checker makes sure). An explanation may begin with a line
break. The clue is plain text: its lines are joined by CR LF and "<" and ">" stand as themselves
(a simulator task's clue is the console transcript handed to the simulator).

A record may also carry a picture or an exercise marker in diagram slot 1 (`diagram`), exhibits in
slots 1 to 3 (`exhibits`, "" for a slot left empty: a simulator lab stands in slot 2) and a lesson
of the online tutor (`tutor`).
"""

FORM = "exam-option"
PICTURE_EXTENSIONS = (".jpg", ".gif")


class FormError(Exception):
    pass


def html_text(text):
    return text.replace("<", "&lt;").replace(">", "&gt;").replace("\n", "<br>")


def plain_lines(text):
    return text.replace("\r\n", "\n").replace("\n", "\r\n")


def validate(where, fields):
    """Faults of the fields only this form has (raised as FormError)."""
    diagram, exhibits, tutor = fields.get("diagram"), fields.get("exhibits"), fields.get("tutor")
    if diagram is not None and (not isinstance(diagram, str) or not diagram):
        raise FormError("%s: diagram must be a picture file name or an exercise marker" % where)
    if exhibits is not None:
        if not isinstance(exhibits, (list, tuple)) or not 1 <= len(exhibits) <= 3 \
                or not all(isinstance(x, str) for x in exhibits) or exhibits[-1] == "":
            raise FormError("%s: exhibits must be a list of 1 to 3 names (\"\" for an empty slot), "
                            "the last one named" % where)
    if tutor is not None and (not isinstance(tutor, str) or not tutor.strip()):
        raise FormError("%s: tutor must be a lesson text" % where)
    if fields.get("exhibit") is not None:
        raise FormError("%s: this form names its exhibits in exhibits=[...]" % where)


def render_record(fields, category):
    """One record in the data file's form: every record writes its clue (as a rule ""); answers
    only in the used slots; diagram slot 1, the exhibits and the lesson only where there are any."""
    rec = {
        "question_text": html_text(fields["question"]),
        "explanation": html_text(fields["explanation"]),
        "clue": plain_lines(fields["clue"] or ""),
        "question_type": fields["type"],
        "reference": fields["reference"],
        "answers": [html_text(a.text) for a in fields["answers"]],
        "correct": [i + 1 for i, a in enumerate(fields["answers"]) if a.right],
    }
    if fields.get("diagram") is not None:
        rec["diagrams"] = [fields["diagram"]]
    if fields.get("exhibits") is not None:
        rec["exhibits"] = list(fields["exhibits"])
    rec["category"] = category
    if fields.get("tutor") is not None:
        rec["tutor_file"] = fields["tutor"]
    return rec


def compose(parts):
    """The records of a bank made of other banks: parts is [(built bank, category offset)] in
    order; each part's records follow the previous part's, field for field, with the category
    raised by the offset. Returns ({record: record dict}, {record: pool id})."""
    records, ids, at = {}, {}, 0
    for bank, offset in parts:
        count = bank.definition["count"]
        for r, rec in bank.records.items():
            out = dict(rec)
            for key in ("answers", "correct", "diagrams", "exhibits"):
                if key in out:
                    out[key] = list(out[key])
            out["category"] = rec["category"] + offset
            records[at + r] = out
            if r in bank.pool_ids:
                ids[at + r] = bank.pool_ids[r]
        at += count
    return records, ids
