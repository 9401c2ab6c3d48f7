#pragma once
#include "VbArray.h"
#include "VbText.h"

#include <QDateTime>
#include <QString>

namespace kerav {

using vb::Integer;

// One question of the loaded bank, with the fields the engine keeps for it.
struct question_record {
    QString question_text;
    VbArray<QString, 0, 6> answers;
    VbArray<Integer, 0, 6> correct;
    QString explanation;
    QString question_type;
    VbArray<QString, 0, 3> diagrams;
    VbArray<QString, 0, 3> exhibits;
    Integer question_id = 0;
    QString clue;
    QString reference;
    Integer result = 0;            // 0 cleared, 3 pending, 1 right, 2 wrong
    VbArray<Integer, 0, 6> selected;
    QString typed_answer;
    Integer answers_shuffled = 0;
    Integer category = 0;
    QString tutor_file;
    Integer quiz_group = 0;
    Integer quiz_group_alt = 0;

    bool operator==(const question_record &) const = default;
};

// The largest font size a page is written in: a stored size beyond it is never taken (nor saved again).
inline constexpr int largest_page_font_size = 72;

// Every program-wide value, in one place, owned by the Program and passed by reference.
struct State {
    // The loaded bank and the record on show.
    VbArray<question_record, 0, 1000> question_table;
    question_record current_question;
    Integer current_index = 0;

    // Bank header.
    QString test_id;
    QString part_number;
    QString prod_name;
    QString test_title;
    QString test_description;
    QString test_version;
    QString contact_email;
    QString author_email;
    VbArray<QString, 0, 150> category_names;
    Integer category_count = 0;
    Integer use_categories = 0;
    Integer bank_question_count = 0;

    // Quiz layout.
    Integer quiz_type = 0;
    Integer quiz_stride = 0;
    Integer quiz_offset = 0;
    VbArray<Integer, 0, 1000> quiz_order;
    Integer questions_to_ask = 0;
    Integer total_questions = 0;

    // Quiz progress.
    Integer quiz_position = 0;
    Integer right_count = 0;
    VbArray<QString, 0, 1000> given_answers;
    VbArray<QString, 0, 1000> missed_flags;
    // The question set whose missed flags the results file holds, where one test offers several
    // sets numbered from 1 each (its exam options): empty for the test's own set.
    QString results_set;
    VbArray<Integer, 0, 1000> wrong_questions;
    Integer wrong_question_count = 0;
    VbArray<Integer, 0, 150> category_asked;
    VbArray<Integer, 0, 150> category_right;

    // Quiz options.
    Integer shuffle_answers = 0;
    Integer use_radio_buttons = 0;
    Integer live_scoring = 0;
    Integer back_button_allowed = 0;
    Integer show_answer_count = 0;
    Integer show_answer_when_right = 0;
    Integer show_answer_when_wrong = 0;
    Integer embed_tutor = 0;
    Integer timed_quiz = 0;
    Integer time_limit_minutes = 0;
    QDateTime quiz_started_at;
    QString student_name;
    Integer retake_quiz_type = 0;

    // Options-window state.
    Integer ask_wrong_mode = 0;
    Integer shuffle_questions = 0;
    Integer category_quiz = 0;
    VbArray<Integer, 0, 150> category_selected;
    Integer retake_mode = 0;

    // Question state of the test window, read by the page and answer builders.
    QString question_kind;
    Integer answer_count = 0;
    Integer correct_count = 0;
    Integer single_answer = 0;
    Integer grade_result = 0; // 1 right, 99 wrong
    VbArray<QString, 0, 6> answer_labels;

    // Folders.
    QString app_dir;
    QString data_file_name;
    QString media_folder;

    // Page state shared by the test window and the answer window.
    QString html_font_name;
    Integer html_font_size = 0;
    QString answer_position;
    QString html_guard_script;
    Integer page_loaded = 0;
    QString web_link;
    Integer answer_from_next = 0;
    QString mail_type;

    // Branding and mode.
    Integer oem_flag = 0;
    QString oem_brand;
    QString oem_contact;
    Integer partner_flag = 0;
    QString qc_email;
    Integer saver_mode = 0;

    // Flash cards and the study screensaver.
    Integer card_count = 0;
    VbArray<Integer, 0, 1000> card_order;
    Integer card_question = 0;

    State()
    {
        for (int i = 1; i <= 6; ++i)
            answer_labels[i] = QString(QChar(QLatin1Char('A').unicode() + i - 1)) + QStringLiteral(".\t");
    }
};

} // namespace kerav
