#include "plataforma/dfe/Assinatura.h"

namespace dfe {

struct TAssinador::Dados {};

TAssinador::TAssinador(const std::string&, const std::string&) : m(std::make_unique<Dados>()) {}
TAssinador::~TAssinador() = default;
std::string TAssinador::Assinar(const std::string&, const std::string&) const { throw EAssinatura("Assinar"); }
bool Assinatura_Verificar(const std::string&, std::string& pMotivo)
{
    pMotivo = "Assinatura_Verificar";
    return false;
}
std::string Assinatura_DigestValue(const std::string&) { return ""; }
void Assinatura_Iniciar() {}

} // namespace dfe
