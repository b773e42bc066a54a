/*
 * Leaves all work to SubMain, whose result becomes the exit code.
 */
#include "startup/submain.h"

int main(int argc, char* argv[])
{
    return SubMain(argc, argv);
}
