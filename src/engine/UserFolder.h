#pragma once
#include <QString>

namespace kerav {

// The per-user folder that holds every file the program writes: $XDG_DATA_HOME/kerav, or
// ~/.local/share/kerav.
QString per_user_folder();
// The folder of the settings files: $XDG_CONFIG_HOME/kerav, or ~/.config/kerav.
QString settings_folder();
// Creates the folder (owner-only) when missing and makes it the current folder. Returns "" on
// success, else a sentence for the user; the current folder is then left as it was.
QString enter_user_folder(const QString &folder);

} // namespace kerav
