// Program entry: the application with its error handler, then the program itself.
#include "gui/shell/Application.h"
#include "gui/shell/RunProgram.h"

int main(int argc, char **argv)
{
    varnelle::TApplication app(argc, argv);
    return varnelle::RunProgram(app);
}
