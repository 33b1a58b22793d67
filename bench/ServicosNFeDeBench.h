// ServicosNFeDeBench.h - the station's NF-e settings of a benchmark: written to the station's register as the
// configuration program writes them, the NFC-e services pointing at the loopback authority.
#pragma once
#include "fakes/AutoridadeFiscalFalsa.h"
#include "plataforma/dfe/ServicosNFe.h"
#include "plataforma/windows/Registro.h"
#include "shell/uConfiguracaoEstacao.h"
#include <stdexcept>
#include <string>
#include <utility>

inline void Bench_EstacaoConfigurar(const std::string& nome, const std::string& valor)
{
    TRegistry reg;
    if (!reg.OpenKey(kRegistro_ChaveEstacao, true))
        throw std::runtime_error("the station's settings cannot be written");
    reg.WriteString(nome, valor);
    reg.CloseKey();
}

// The station's NFC-e services at the loopback authority; the XML kept under pasta/xml (MERVAN_FONTES: the
// source tree, for the schemas).
inline void Bench_ServicosNFe(AutoridadeFiscalFalsa& autoridade, const std::string& pasta)
{
    shell::vCfg_NFeGeral_FormaEmis = 0;
    shell::vCfg_NFeWebServ_TpAmb = 1;
    shell::vCfg_NFeWebServ_Aguardar = 0;
    shell::vCfg_NFeWebServ_Tentativas = 0;
    shell::vCfg_NFeWebServ_Intervalo = 0;
    shell::vCfg_NFeGeral_PathSalvar = pasta + "/xml";
    Bench_EstacaoConfigurar("Web_CertificadosCA", autoridade.Certificado());
    Bench_EstacaoConfigurar("NFeGeral_PathSchemas", std::string(MERVAN_FONTES) + "/tests/fakes/esquemas/nfe-4.00");
    for (const auto& [servico, caminho] :
         {std::pair{dfe::cServicoStatus, AutoridadeFiscalFalsa::cStatus},
          std::pair{dfe::cServicoAutorizacao, AutoridadeFiscalFalsa::cAutorizacao},
          std::pair{dfe::cServicoRetAutorizacao, AutoridadeFiscalFalsa::cRetAutorizacao},
          std::pair{dfe::cServicoConsultaProtocolo, AutoridadeFiscalFalsa::cConsulta}})
        Bench_EstacaoConfigurar(std::string("NFeWebServ_") + servico, autoridade.Url(caminho));
    Bench_EstacaoConfigurar("NFeWebServ_65_QRCode", "https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode");
    Bench_EstacaoConfigurar("NFeWebServ_65_URLChave", "https://www.homologacao.nfce.fazenda.sp.gov.br/consulta");
}
