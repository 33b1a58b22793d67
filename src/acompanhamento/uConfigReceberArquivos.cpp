// uConfigReceberArquivos.cpp
#include "acompanhamento/uConfigReceberArquivos.h"

namespace acompanhamento {

void TConfigReceberArquivos::Ler(const std::string&) {}

bool TConfigReceberArquivos::Gravar(const std::string&) const { return false; }

std::string Intervalo_Texto(TDateTime) { return "00:00:00"; }

} // namespace acompanhamento
