#pragma once
#include "rules/Settings.h"
#include "platform/Platform.h"

#include <QString>

namespace kerav {

class Program;

// The options section of the settings (rules/Settings.h) as the windows read and write it.
namespace quiz_settings {

// Reads a value of the options section; an absent key gives def.
QString get(Program &program, const QString &key, const QString &def = QString());
// True when the key exists in the options section.
bool has(Program &program, const QString &key);
// Writes a value of the options section; false when it did not reach the store.
bool put(Program &program, const QString &key, const QString &value);
// Writes values of the options section with one replacement of the settings file: all of them or,
// when that fails (false), none.
bool put_all(Program &program, const SettingsStore::Values &values);

} // namespace quiz_settings
} // namespace kerav
