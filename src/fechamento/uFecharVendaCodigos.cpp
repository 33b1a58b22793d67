// uFecharVendaCodigos.cpp
#include "fechamento/uFecharVendaCodigos.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uParametros.h"

namespace fechamento {

// Pads a typed code in the caller's own string, then reads its row with a query local to the call;
// the station's and company's settings are picked up here and handed on as plain values.
bool Vendedor_Localizar(TIBCConnection& pBanco, std::string& pCodigo, std::string& pNome, Currency& pComissao)
{
    // Changed even when no seller is found, so the caller's "7" comes back as "0007" either way.
    pCodigo = core::ZerosEsquerda(Trim(pCodigo), 4);
    TIBCQuery q(pBanco);
    return RapidoVendedor_Ler(q, pCodigo, shell::vCfg_LOJA, shell::vPar_VendedorTrabQualquerFilial, pNome,
                              pComissao);
}

bool RespTecnico_Localizar(TIBCConnection& pBanco, std::string& pCodigo, std::string& pNome)
{
    pCodigo = core::ZerosEsquerda(Trim(pCodigo), 4);
    TIBCQuery q(pBanco);
    return RespTecnico_Ler(q, pCodigo, pNome);
}

TFecharVendaTipoDocSenha TipoDoc_SenhaDaEstacao()
{
    TFecharVendaTipoDocSenha s;
    s.Balanca = shell::vCfg_POSSUI_BALANCA;
    s.PerfilZKX = shell::Empresa_Perfil("ZKX");
    s.NaoMostraFormaPgto = shell::vPar_NaoMostraFormaPgtoNoFecha;
    return s;
}

} // namespace fechamento
