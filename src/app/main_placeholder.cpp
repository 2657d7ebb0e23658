/*
 * Prints one notice line to standard output and exits with status 0.
 */
#include <cstdio>

int main()
{
    std::puts("Tallymint: the desktop program is not built yet; the rendering core and its tests are.");
    return 0;
}
