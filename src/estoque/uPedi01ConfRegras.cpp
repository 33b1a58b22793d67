// uPedi01ConfRegras.cpp
#include "estoque/uPedi01ConfRegras.h"

namespace estoque {

bool Pedi01Conf_TipoGravaContagem(TFrmPedi01Conf_Tipo pTipo)
{
    switch (pTipo) {
    case Tp1: case Tp2: case Tp3: case Tp4: case Tp5: case Tp6: case Tp9:
        return true;
    default:
        return false;
    }
}

bool Pedi01Conf_TipoVerificaDiferencas(TFrmPedi01Conf_Tipo pTipo)
{
    return pTipo == Tp3Confirma || pTipo == Tp3ImportarPreTransf || pTipo == Tp3ConfirmaPreTransf;
}

TPedi01ConfRegras::TPedi01ConfRegras() {}
void TPedi01ConfRegras::Esvaziar() {}
void TPedi01ConfRegras::LinhaAcrescentar(const TPedi01ConfLinha&) {}
bool TPedi01ConfRegras::TeclaAceita(char) { return true; }
void TPedi01ConfRegras::QuantidadeDefinir(const std::string&) {}
TPedi01ConfCodigo TPedi01ConfRegras::CodigoResolver(const std::string&, const TPedi01ConfPerfil&,
                                                    const TPedi01ConfBuscaCodBarra&) const
{
    return {};
}
void TPedi01ConfRegras::Contar(const std::string&, const TPedi01ConfPerfil&, const TPedi01ConfBuscaCodBarra&) {}
void TPedi01ConfRegras::Distribuir(const std::string&, const std::string&, double) {}
void TPedi01ConfRegras::Limpar() {}
bool TPedi01ConfRegras::LocalizarRefe(const std::string&) { return false; }
bool TPedi01ConfRegras::ConferenciaIncompleta() { return false; }
TPedi01ConfDecisao TPedi01ConfRegras::VerificarDiferencas(bool) { return {}; }
TPedi01ConfDecisao TPedi01ConfRegras::VerificarAntesDoOk() { return {}; }
TColor TPedi01ConfRegras::CorDaLinha(bool) { return cPedi01Conf_CorAtendida; }
bool TPedi01ConfRegras::LinhaEmNegrito() { return false; }
void TPedi01ConfRegras::AntesDePostar() {}
void TPedi01ConfRegras::Recusar(const std::string& m) { throw EPedi01Conf(m); }

} // namespace estoque
