// varnelle-cli: scripted batch renaming over the rename engine.
#include <cstdio>

int main(int, char **)
{
    std::fprintf(stderr, "varnelle-cli: not built yet\n");
    return 1;
}
