// FonteDeTeste.h - the source folder for the files the tests read (schemas, expected outputs): the one CTest gives
// (MERVAN_SOURCE_DIR), else the one the tests were built from, so that a test program run by hand from any folder
// finds them too.
#pragma once
#include <string>

std::string Teste_PastaDoFonte();
