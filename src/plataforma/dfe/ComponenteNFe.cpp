#include "plataforma/dfe/ComponenteNFe.h"
#include "plataforma/dfe/Assinatura.h"

namespace dfe {

std::string TNotaFiscal::XML() const { return XMLAssinado.empty() ? XMLOriginal : XMLAssinado; }
std::string TNotaFiscal::XMLProcessado() const { return ""; }
bool TNotaFiscal::Confirmada() const { return NFe.procNFe.cStat == 100 || NFe.procNFe.cStat == 150; }

TNotaFiscal& TNotasFiscais::Add()
{
    m_notas.emplace_back();
    return m_notas.back();
}
void TNotasFiscais::Clear() { m_notas.clear(); }
bool TNotasFiscais::LoadFromString(const std::string&) { return false; }
bool TNotasFiscais::LoadFromFile(const std::string&) { return false; }
void TNotasFiscais::GerarNFe() {}
void TNotasFiscais::Assinar() {}
void TNotasFiscais::Validar() {}
bool TNotasFiscais::VerificarAssinatura(std::string&) const { return false; }
bool TNotasFiscais::GravarXML(const std::string&) { return false; }

bool TNFeStatusServico::Executar() { return false; }
bool TNFeRetRecepcao::Executar() { return false; }
bool TNFeEnvio::Executar() { return false; }
bool TNFeConsulta::Executar() { return false; }

TComponenteNFe::TComponenteNFe() = default;
TComponenteNFe::~TComponenteNFe() = default;
bool TComponenteNFe::Enviar(const std::string&, bool, bool, bool) { return false; }
bool TComponenteNFe::Consultar(const std::string&) { return false; }
TCertificadoA1 TComponenteNFe::Certificado() const { return {}; }
TDateTime TComponenteNFe::CertificadoVencimento() const { return 0; }
const TAssinador& TComponenteNFe::Assinador() { throw EAssinatura("Assinador"); }
TServicoDfe TComponenteNFe::Servico(const std::string&) const { return {}; }
std::string TComponenteNFe::Endereco(const std::string&) const { return ""; }

} // namespace dfe
