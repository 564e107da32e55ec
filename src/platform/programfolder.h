#pragma once
// The program folder: the folder of the running executable, where the
// program looks for its language files, its Init folder and its settings
// files. Names below it are written as the program writes them, with either
// "/" or "\" between the parts; they are case-sensitive on Linux.

#include <QString>

// The executable's folder (QCoreApplication::applicationDirPath()), or the
// folder set by SetProgramFolder.
QString ProgramFolder();

// Tests only: look for the program's files in `folder`; an empty text goes
// back to the executable's folder.
void SetProgramFolder(const QString& folder);

// The full path of a name below the program folder, such as
// "\language\english.ini" or "Init/ZR512H_2.dat".
QString ProgramFilePath(const QString& relativeName);
