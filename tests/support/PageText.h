#pragma once
// Parts of the markup that the question page and the answer page both carry, as the program writes them, typed
// once for the tests that compare whole pages or hand the page host pages of that shape.
#include "rules/QuestionPage.h"

#include <QString>

namespace kerav::test::on_page {

// The script that the exhibit links call.
inline const QString exhibit_script =
    QStringLiteral("<script language=javascript>\r\nfunction myfunction()\r\n{\r\nreturn 0;\r\n};\r\n</script>\r\n");

// The link that opens exhibit n.
inline QString exhibit_link(int n)
{
    return QStringLiteral("<hr><a href=\"javascript:; void(' ');\"id=\"Exhibit%1\"onclick=myfunction()>Exhibit #  %1 Click Here</a><br>").arg(n);
}

// The link to a tutor that plays elsewhere.
inline QString tutor_link(const QString &address)
{
    return QStringLiteral("<hr>\r\n<a target=\"_blank\" href=\"%1\"> \r\nClick Here to View the Online Tutor</a>\r\n").arg(address);
}

// The media player that plays a tutor in the page.
inline QString media_player(const QString &address)
{
    return QStringLiteral("<center>\r\n"
                          "<object classid=\"clsid:22D6F312-B0F6-11D0-94AB-0080C74C7E95\" id=\"MediaPlayer1\">\r\n"
                          "  <param name=\"AutoStart\" value=\"0\">\r\n"
                          "  <param name=\"Filename\" value=\"%1\">\r\n"
                          "</object>\r\n"
                          "</center>\r\n")
        .arg(address);
}

// A tutor played in the page: the player between its instruction and the link to the player's
// download page.
inline QString embedded_tutor(const QString &address)
{
    return QStringLiteral("<hr>Click the Play Button to Start the Online Tutor<br><br>\r\n") + media_player(address) +
           QStringLiteral("\r\n<br><p align=\"center\">\r\n<a target=\"_blank\" href=\"%1\">\r\n"
                          "Click Here</a> If You Cannot See the Online Tutor</p>\r\n")
               .arg(media_player_download_page);
}

} // namespace kerav::test::on_page
