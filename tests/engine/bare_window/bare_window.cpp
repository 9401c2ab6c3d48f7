// A Qt window with one label; reports its first paint on stdout and ends, as the program does under
// KERAV_STARTUP_PROBE.
#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {
class Label : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *e) override
    {
        QLabel::paintEvent(e);
        if (!shown_) {
            shown_ = true;
            QTimer::singleShot(0, [] {
                std::fputs("bare window shown\n", stdout);
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
    }

private:
    bool shown_ = false;
};
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Label label(QStringLiteral("Hello"));
    label.resize(200, 60);
    label.show();
    return app.exec();
}
