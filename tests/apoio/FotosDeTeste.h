// FotosDeTeste.h - photos for tests: small JPEGs and the CAD_FOTO rows that hold them.
#pragma once
#include <string>

class TIBCConnection;

// The bytes of a one-colour JPEG of the given width and height.
std::string JpegDeTeste(int largura, int altura);

// A CAD_FOTO row with the bytes as its picture (any bytes: tests store undecodable ones too); in the database
// support (mervan_teste_banco).
void GravarCadFoto(TIBCConnection& conexao, int id, const std::string& tabela, const std::string& chave,
                   const std::string& bytes);
