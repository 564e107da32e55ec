// ZR_512H / ZR_512L: the same program; the build constants linked with it
// decide which radio it programs.
#include "platform/processend.h"
#include "shell/programmain.h"

int main(int argc, char* argv[])
{
    return EndProcess(ProgramMain(argc, argv));
}
