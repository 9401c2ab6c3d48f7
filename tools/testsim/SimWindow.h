#pragma once
#include "Console.h"
#include "Device.h"
#include "Session.h"

#include <QWidget>

class QLabel;

namespace kerav::sim {

// What the simulator starts with.
struct SimSetup {
    QString task;        // plain text
    QString hint;        // the "Show Me" transcript; empty when there is none
    QString status;      // the lab, or why the device starts blank
    QStringList lab;     // configuration commands of the lab; empty for a blank device
    QString result_file; // where the settings are saved
};

// The simulator's window: the task above, the device's console, and Show Me, Save and Exit below.
// Closing the window saves the device's settings.
class SimWindow : public QWidget {
    Q_OBJECT
public:
    explicit SimWindow(const SimSetup &setup, QWidget *parent = nullptr);

    Console &console() { return *console_; }
    // Writes the settings report; "" on success, else the reason.
    QString save();
    // A lab that could not be set up ("" when it was), for the message after start.
    const QString &lab_error() const { return lab_error_; }

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void show_hint();

    SimSetup setup_;
    Device device_;
    Session session_{device_};
    Console *console_ = nullptr;
    QLabel *status_ = nullptr;
    QString lab_error_;
};

} // namespace kerav::sim
