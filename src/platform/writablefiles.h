#pragma once
// Where the program keeps the files it writes beside itself (the settings
// files language/mysetup.ini and Setting.ini, the communication logs): in the
// program folder when that can be written, otherwise in the user's
// configuration folder (QStandardPaths::AppConfigLocation), so an installed
// program that may not write its own folder keeps working. The first time a
// file moves to the configuration folder it starts as a copy of the program
// folder's file, when there is one.

#include <QString>

// The path to read and write `relativeName` ("language/mysetup.ini",
// "\Setting.ini") at. Creates the folders the path needs.
QString WritableProgramFile(const QString& relativeName);

// The environment variable that, when set, names the program folder in place
// of the executable's folder (for tests and for running from a build tree).
inline constexpr const char* ProgramDirVariable = "ZR512_PROGRAM_DIR";

// Sets the program folder from ProgramDirVariable when it is set; true then.
bool ApplyProgramDirVariable();
