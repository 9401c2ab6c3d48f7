#pragma once
#include <QString>

namespace kerav {

// The per-user folder that holds every file the program writes: $XDG_DATA_HOME/kerav, or
// ~/.local/share/kerav.
QString per_user_folder();
// The folder of the settings files: $XDG_CONFIG_HOME/kerav, or ~/.config/kerav.
QString settings_folder();
// Creates the folder (owner-only) when missing, makes it the current folder and the only folder the
// program writes in. Returns "" on success, else a sentence for the user. Files are never written
// anywhere else: a folder that cannot be written is still entered (its writes fail and are told),
// and one that cannot be entered leaves the root folder current, where the program finds none of
// its files.
QString enter_user_folder(const QString &folder);
// Deletes the temporary files that saves interrupted by a crash or a kill left in the folder and
// its Sims folder: the names "<file>.new-<pid>-<n>" (or ".new-<pid>-<n>") that the program and its
// exercise programs make for the files they replace, once the process named in them has ended.
// Every other name is the user's and stays.
void remove_interrupted_saves(const QString &folder);

} // namespace kerav
