#include "app/CChessApp.h"

int main(int argc, char** argv) {
    CChessApp app;
    return app.Run(argc, argv);
}
