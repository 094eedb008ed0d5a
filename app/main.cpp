// Kravalon 3: picks the front end and runs it.
#include <unistd.h>

#include <cstring>
#include <iostream>

#include "ui/text/terminal.h"

int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    std::ios::sync_with_stdio(false);
    kravalon::Terminal terminal(std::cin, std::cout, isatty(STDIN_FILENO) == 1);
    return terminal.beh();
}
