/*
 * Passes the command line and planModels to Bakery::main and returns its result.
 */
#include "bake/model/ModelBaker.h"

int main(int argc, char** argv) {
    return vorthane::bake::Bakery::main(argc, argv, vorthane::bake::planModels);
}
