#pragma once
// The answer window's page as text: its body (verdict, question, answers, explanation) and the page
// around it. No browser and no window here; app/AnswerWindow.h shows the page.
#include <QString>
#include <optional>

namespace kerav {

struct State;

// The body of the explanation page of the question at current_index: the result line, the
// question with its lettered answers, the explanation and the reference, or for an exercise
// question only the explanation and the reference.
//
// Makes current_question a fresh copy of the record, sets grade_result from the record's result
// (1 right, 99 wrong) and, when the body holds a web address, web_link to the last one. A question
// that was never graded (result neither 1 nor 2) gets a neutral result line: grade_result belongs
// to the last graded question and says nothing about this one.
QString build_answer_body(State &s);

// The last "http://" address of a body (matched in any case, kept in the body's case), up to the
// first CR, LF, blank or "<"; nothing when the body holds none.
std::optional<QString> find_web_link(const QString &body);

// A media name the program may open: a plain file name of the media folder, never a path.
bool is_plain_media_name(const QString &name);
// media_folder followed by the name; nothing when the name is not a plain file name.
std::optional<QString> media_file(const State &s, const QString &name);

// The explanation page around a body built by build_answer_body: the style block, the body, the
// QID footer, links to the text exhibits, the diagrams, the online tutor and the page script.
// A font size below 1 becomes 12 in s, as on the question page.
QString build_explanation_page(State &s, const QString &body);

// The online tutor's address on the explanation page.
QString answer_tutor_address(const QString &part_number, const QString &tutor_file);

} // namespace kerav
