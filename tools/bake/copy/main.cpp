/*
 * Hands the command line and planCopies to the shared bake entry point.
 */
#include "bake/copy/CopyBaker.h"

int main(int argc, char** argv) {
    return vorthane::bake::Bakery::main(argc, argv, vorthane::bake::planCopies);
}
