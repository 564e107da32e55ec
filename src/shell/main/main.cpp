// ZR_512H / ZR_512L: the same program; the build constants linked with it
// decide which radio it programs.
#include "shell/programmain.h"

int main(int argc, char* argv[])
{
    return ProgramMain(argc, argv);
}
