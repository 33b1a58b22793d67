// uDmVidaLink.cpp
#include "farmacia/uDmVidaLink.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaMoldura.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"

namespace farmacia {

TDmVidaLink* DmVidaLink = nullptr;

TDmVidaLink::TDmVidaLink(TComponent* AOwner) : TDataModule(AOwner)
{
    Name("DmVidaLink");
    CdsConsulta.Name("CdsConsulta");
    CdsConsultaItem.Name("CdsConsultaItem");
    CdsVenda.Name("CdsVenda");
    CdsVendaItem.Name("CdsVendaItem");
    CdsVendaCupom.Name("CdsVendaCupom");
    CdsConsulta.CriarComCampos({{"Seguencia", ftInteger}, {"IdFuncao", ftInteger}, {"Resposta", ftBoolean},
                                {"Autorizao", ftString, 12}, {"MensagemDeErro", ftString, 40},
                                {"ConvenioCpnj", ftString, 14}, {"ConvenioPlano", ftString, 8},
                                {"ConveneadoCodigo", ftString, 30}, {"ConveneadoNome", ftString, 40},
                                {"TipoAutorizacao", ftString, 1}});
    CdsConsultaItem.CriarComCampos({{"CodProd", ftString, 5}, {"Numero", ftString, 3}, {"Ean", ftString, 13},
                                    {"QTAutorizada", ftInteger}, {"Pmc", ftCurrency}, {"PrecoDeVenda", ftCurrency},
                                    {"PrecoClienteAVista", ftCurrency}, {"PrecoClienteAReceber", ftCurrency},
                                    {"Subsidio", ftCurrency}, {"Reembolso", ftCurrency},
                                    {"PercDescontoReposicao", ftCurrency},
                                    {"PercComissaoVidalinkReposicao", ftCurrency}});
    Convenio_CriarVenda(CdsVenda);
    CdsVendaItem.CriarComCampos({{"CodProd", ftString, 5}, {"Numero", ftString, 3}, {"Ean", ftString, 13},
                                 {"Qtdade", ftInteger}, {"Pmc", ftCurrency}, {"PrecoDeVenda", ftCurrency},
                                 {"PrecoClienteAVista", ftCurrency}, {"PrecoClienteAReceber", ftCurrency},
                                 {"Subsidio", ftCurrency}, {"Reembolso", ftCurrency},
                                 {"PercDescontoReposicao", ftCurrency},
                                 {"PercComissaoVidalinkReposicao", ftCurrency}});
    CdsVendaCupom.CriarComCampos({{"Linha", ftString, 450}});
}

TDmVidaLink::~TDmVidaLink()
{
    if (DmVidaLink == this)
        DmVidaLink = nullptr;
}

bool TDmVidaLink::Iniciar()
{
    CdsConsulta.EmptyDataSet();
    CdsConsultaItem.EmptyDataSet();
    IniciarVenda();
    if (!Convenio_PastaConfigurada())
        return false;
    if (Trim(shell::vCfg_VidalinkDiretorio).empty())
        return true;  // no client here: no files of one either
    for (TVidaLinkPathType pasta : {VlPathPrincipal, VlPathEnvio, VlPathResposta})
        for (TVidaLinkNameFile arquivo : {VlTesteDeAtividade, VlConsulta, VlVenda})
            if (!Convenio_ArquivoApagar(Arquivo(pasta, arquivo))) {
                core::Msg_Informacao("Não foi possível remover arquivos antigos!", core::cCaixaPadrao);
                return false;
            }
    return true;
}

bool TDmVidaLink::IniciarVenda()
{
    Zerar(vVendaSoma_PrecoClienteAReceber);
    CdsVenda.EmptyDataSet();
    CdsVendaItem.EmptyDataSet();
    CdsVendaCupom.EmptyDataSet();
    return true;
}

bool TDmVidaLink::ConsultaFeita(bool pShowMessage)
{
    return Convenio_ConsultaFeita(CdsConsulta, pShowMessage, "Vidalink");
}

bool TDmVidaLink::VendaItem_Add(TForm*, const std::string& pCodProd, const std::string& pNumero,
                                const std::string& pEan, double pQtdade, Currency pPmc, Currency pPrecoDeVenda,
                                Currency pPrecoClienteAVista, Currency pPrecoClienteAReceber, Currency pSubsidio,
                                Currency pReembolso, Currency pPercDescontoReposicao,
                                Currency pPercComissaoVidalinkReposicao)
{
    if (!Convenio_ItemAceito(pCodProd, pNumero))
        return false;
    const int qt = Convenio_Quantidade(pQtdade);
    Convenio_LinhaAcrescentar(CdsVendaItem, {{"CodProd", TValor(pCodProd)}, {"Numero", TValor(pNumero)},
                                             {"Ean", TValor(pEan)}, {"Qtdade", qt}, {"Pmc", pPmc},
                                             {"PrecoDeVenda", pPrecoDeVenda},
                                             {"PrecoClienteAVista", pPrecoClienteAVista},
                                             {"PrecoClienteAReceber", pPrecoClienteAReceber},
                                             {"Subsidio", pSubsidio}, {"Reembolso", pReembolso},
                                             {"PercDescontoReposicao", pPercDescontoReposicao},
                                             {"PercComissaoVidalinkReposicao", pPercComissaoVidalinkReposicao}});
    Somar(vVendaSoma_PrecoClienteAReceber, qt, pPrecoClienteAReceber, pPrecoClienteAVista, pSubsidio, pReembolso, true);
    return true;
}

} // namespace farmacia

namespace farmacia {

bool TDmVidaLink::AbrirConsulta(TForm*, TDataSet&)
{
    return false;
}

} // namespace farmacia

namespace farmacia {

std::string TDmVidaLink::Arquivo(TVidaLinkPathType pPathType, TVidaLinkNameFile pNameFile)
{
    static const char* const subpasta[] = {"", "\\Envio", "\\Resposta"};
    static const char* const nome[] = {"TesteDeAtividade.txt", "Consulta.txt", "Venda.txt"};
    return shell::vCfg_VidalinkDiretorio + subpasta[pPathType] + "\\" + nome[pNameFile];
}

TConvenioTroca TDmVidaLink::Troca(TVidaLinkNameFile pNameFile)
{
    return TConvenioTroca({Arquivo(VlPathPrincipal, pNameFile), Arquivo(VlPathEnvio, pNameFile),
                           Arquivo(VlPathResposta, pNameFile), "", ""});
}

bool TDmVidaLink::Venda(TForm* pChamadoPeloForm, TDataSet&, const std::string&)
{
    if (!ConsultaFeita(false))
        return true;
    TConvenioEmTrabalho trabalho(pChamadoPeloForm);
    return Convenio_TrocaIndisponivel(pChamadoPeloForm, "Vidalink");
}

bool TDmVidaLink::VendaPrintCupom(TForm* pChamadoPeloForm)
{
    if (!ConsultaFeita(false))
        return true;
    TConvenioEmTrabalho trabalho(pChamadoPeloForm);
    return Convenio_TrocaIndisponivel(pChamadoPeloForm, "Vidalink");
}

} // namespace farmacia
