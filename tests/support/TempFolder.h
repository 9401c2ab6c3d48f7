#pragma once
#include <QDir>
#include <QTemporaryDir>
#include <QtGlobal>

namespace kerav::test {

// A fresh, empty temporary folder that is the current folder while this object lives, so files the
// program writes into its current folder stay apart from other tests.
class TempCurrentFolder {
public:
    TempCurrentFolder() : old_(QDir::currentPath())
    {
        if (!dir_.isValid() || !QDir::setCurrent(dir_.path()))
            qFatal("no temporary current folder");
    }
    ~TempCurrentFolder() { QDir::setCurrent(old_); }
    TempCurrentFolder(const TempCurrentFolder &) = delete;
    TempCurrentFolder &operator=(const TempCurrentFolder &) = delete;
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QString old_;
};

} // namespace kerav::test
