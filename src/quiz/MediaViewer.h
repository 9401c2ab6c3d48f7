// MediaViewer: the small window that Diagram and Exhibit share to show one media file.
#pragma once
#include "engine/Form.h"

#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

class QPushButton;

namespace kerav {

class WebView;

// A small modeless window that shows one media file (a picture or a text exhibit) in its own
// browser. Close only hides it, so it keeps its size, place and page for the next show. The
// browser is made on first use: a viewer that is never opened costs no web engine.
class MediaViewer : public QWidget, public Form {
    Q_OBJECT
public:
    // The design in twips: the client area, the browser and the Close button.
    struct Design {
        QString caption;
        QSize client;
        QString browser_name;
        QRect browser;
        QRect button;
        bool button_is_default;
    };
    MediaViewer(Program &program, const QString &name, const Design &design);

    QWidget *widget() override { return this; }
    void reset_design_state() override;
    void form_load() override;

    // Shows the viewer (loading it on its first show) and navigates its browser to the media
    // folder's file. An empty name does nothing; a name that is not a plain file name of the media
    // folder is refused, and the viewer shows what it showed before. True when it navigated.
    bool show_media(const QString &file_name);

    // The viewer's browser, made on first use; null when the browser module cannot be loaded.
    QWidget *browser();
    QPushButton *close_button() const { return Command1; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Command1_Click();
    void lay_out();

    Design design_;
    QPointer<QWidget> browser_; // the view's widget; the view goes with it
    WebView *view_ = nullptr;
    QPushButton *Command1 = nullptr;
    // Recorded by the load handler while the window has its design size (pixels).
    QPoint browser_origin_;
    int width_margin_ = 0;
    int height_margin_ = 0;
    int button_offset_ = 0;
};

} // namespace kerav
