#pragma once
#include "State.h"

#include <QString>

namespace kerav {

// The question page: the installed template "q_bottom.ini" followed by the part generated from the
// record on show. Everything here is text in, text out: no browser, no widgets. The page host
// (PageHost.h) puts the guard script in front and writes the result into the browser.
//
// Names the generated part relies on in the template and that the read-back relies on in the page:
// the form `frm` (opened by the template, never closed here), the option buttons `radio1` (values
// V1..V6), the check boxes `ans1`..`ans6`, the text box `txt_fill`, the template's `tabclick(n)`
// and `NEXT`, the exhibit link id `Exhibit1`, and the page script function `myfunction`.

// The maker's web site, home of the online tutor videos and the player download page.
inline const QString tutor_site = QStringLiteral("https://www.kerav.example.com");
// Where the player for the embedded tutor can be downloaded.
inline const QString media_player_download_page = QStringLiteral("https://www.kerav.example.com/tutor/player.htm");

// The template: app_dir + "q_bottom.ini", read afresh, every line preceded by CR LF (an empty file
// gives ""). A missing or unreadable file raises the file-not-found error.
QString read_question_bottom(const State &s);

// media_folder followed by the file name.
QString media_path(const State &s, const QString &file_name);

// The row of tab images; only tab 1 ("Question") exists, drawn as its "_active" picture.
QString build_tab_row(const State &s, Integer active_tab);

// The embedded media-player block for an address (the answer window uses it too).
QString media_player_html(const QString &address);

// The first "<img src" of the text gets media_folder inserted after the next double quote.
QString rewrite_image_path(const QString &text, const QString &media_folder);

// The tutor-video address of the question page: the maker's tutor folder, the part number and the
// tutor file, with ".wmv" added unless the name holds ".WMV", ".WAV" or ".MP3" (any case).
QString tutor_address(const QString &part_number, const QString &tutor_file);

// The generated part of the question page for the record q (normally s.current_question) in the
// question state of s (question_kind, answer_count, correct_count, quiz_position, answer_labels,
// html_font_size/name, show_answer_count, embed_tutor, media_folder, part_number).
// The text depends on nothing else. It writes two things back, as the page rules ask: the image
// paths of q's question text, explanation and answers (each rewritten once), and an
// html_font_size below 1, which becomes 12. Nothing fails on odd field values.
QString build_question_html(State &s, question_record &q);

// The whole question page as show_quest hands it to the page host: the template first, then the
// generated part for s.current_question. When the template cannot be read the error propagates
// before anything is built, so the record stays untouched.
QString compose_question_page(State &s);

} // namespace kerav
