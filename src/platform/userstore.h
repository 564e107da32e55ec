#pragma once
// The per-user settings store: a profile file in the user's configuration
// folder, "<config>/ZR_512H/ZR_512H.ini" for the UHF program (the program
// title names both the folder and the file). It goes through the profile-file
// layer, so it is read only when it is a regular file and saved safely.

#include <QString>

// The store's path. Creates its folder when missing.
QString UserStoreFile();
// Puts the store below `folder` in place of the user's configuration folder
// (for tests); an empty text goes back to the configuration folder.
void SetUserStoreFolder(const QString& folder);
