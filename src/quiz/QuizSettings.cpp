#include "QuizSettings.h"
#include "engine/Program.h"

namespace kerav::quiz_settings {

QString get(Program &program, const QString &key, const QString &def)
{
    return program.platform().settings->get(app, section, key, def);
}

bool has(Program &program, const QString &key)
{
    // The store answers with the default for an absent key: two different defaults tell it apart.
    const QString a = QStringLiteral("\x01absent-a"), b = QStringLiteral("\x01absent-b");
    return get(program, key, a) != a || get(program, key, b) != b;
}

bool put(Program &program, const QString &key, const QString &value)
{
    return program.platform().settings->save(app, section, key, value);
}

bool put_all(Program &program, const SettingsStore::Values &values)
{
    return program.platform().settings->save_all(app, section, values);
}

} // namespace kerav::quiz_settings
