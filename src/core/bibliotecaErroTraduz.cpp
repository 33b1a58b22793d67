#include "core/bibliotecaErroTraduz.h"
namespace core {
void Erro_Traduzir(const std::string& pErro, std::string& pTraduzido) { pTraduzido = pErro; }
std::string Erro_Traduzir(const std::string& pErro) { std::string r; Erro_Traduzir(pErro, r); return r; }
}
