// ServicoNFeDeTeste.h - the station's NF-e settings pointed at a fake tax authority on loopback: its HTTPS
// authority trusted, the layout's schemas of the sources, every service of the NF-e at its path.
#pragma once
#include "apoio/FonteDeTeste.h"
#include "cadastros/CadastroEstadualDeTeste.h"
#include "fakes/AutoridadeFiscalFalsa.h"
#include "plataforma/dfe/EventosNFe.h"
#include "plataforma/dfe/ServicosNFe.h"
#include "core/bibliotecaDB.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uLojaParametros.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <string>

// Normal emission in the test environment, 2 s between a lot's queries, the XML saved under pastaXml; the
// authority at pBase ("https://127.0.0.1:<port>"), its certificate pCertificado trusted.
inline void ServicoNFe_Configurar(const std::string& pBase, const std::string& pCertificado,
                                  const std::string& pastaXml)
{
    shell::vCfg_NFeGeral_FormaEmis = 0;
    shell::vCfg_NFeWebServ_TpAmb = 1;
    shell::vCfg_NFeWebServ_Aguardar = 2;
    shell::vCfg_NFeWebServ_Tentativas = 0;
    shell::vCfg_NFeWebServ_Intervalo = 1500;
    shell::vCfg_NFeGeral_PathSalvar = pastaXml;
    shell::vCfg_ProxyHost.clear();
    CadastroEstadual_Configurar("Web_CertificadosCA", pCertificado);
    CadastroEstadual_Configurar("NFeGeral_PathSchemas", Teste_PastaDoFonte() + "/tests/fakes/esquemas/nfe-4.00");
    for (const auto& [servico, caminho] :
         {std::pair{dfe::cServicoStatus, AutoridadeFiscalFalsa::cStatus},
          std::pair{dfe::cServicoAutorizacao, AutoridadeFiscalFalsa::cAutorizacao},
          std::pair{dfe::cServicoRetAutorizacao, AutoridadeFiscalFalsa::cRetAutorizacao},
          std::pair{dfe::cServicoConsultaProtocolo, AutoridadeFiscalFalsa::cConsulta},
          std::pair{dfe::cServicoRecepcaoEvento, AutoridadeFiscalFalsa::cEvento},
          std::pair{dfe::cServicoInutilizacao, AutoridadeFiscalFalsa::cInutilizacao}})
        CadastroEstadual_Configurar(std::string("NFeWebServ_") + servico, pBase + caminho);
    CadastroEstadual_Configurar("NFeWebServ_65_QRCode", "https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode");
    CadastroEstadual_Configurar("NFeWebServ_65_URLChave", "https://www.homologacao.nfce.fazenda.sp.gov.br/consulta");
}

inline void ServicoNFe_Configurar(AutoridadeFiscalFalsa& autoridade, const std::string& pastaXml)
{
    ServicoNFe_Configurar(autoridade.Url(""), autoridade.Certificado(), pastaXml);
}

// Store 01 of SP, the station's, with the certificate's PKCS#12 bytes in its record and its password among the
// store's parameters.
inline void ServicoNFe_LojaComCertificado(const std::string& pPfx, const std::string& pSenha)
{
    TIBCQuery loja(shell::DMMaster->IBServer);
    ASSERT_TRUE(core::Sql_Executar(loja,
                                   "insert into LOJA01 (CODLOJA, CNPJ, UF, NFECERT_ARQUIVO) values ('01', "
                                   "'12345678000195', 'SP', :CERTIFICADO)",
                                   {{"CERTIFICADO", TValor::Binario(pPfx)}}, false, false));
    shell::vCfg_LOJA = "01";
    shell::vLoja01_CNPJ[1] = "12345678000195";
    shell::vLoja01_UF[1] = "SP";
    shell::vLojaPar_NFeCert_Senha[1] = pSenha;
}
