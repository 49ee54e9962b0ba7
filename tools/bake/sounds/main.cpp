/*
 * Hands the arguments and planSounds to Bakery::main, whose result becomes the exit code.
 */
#include "bake/sounds/SoundBaker.h"

int main(int argc, char** argv) {
    return vorthane::bake::Bakery::main(argc, argv, vorthane::bake::planSounds);
}
