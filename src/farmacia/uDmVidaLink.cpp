// uDmVidaLink.cpp
#include "farmacia/uDmVidaLink.h"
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
    return Convenio_PastaConfigurada();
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

std::string TDmVidaLink::Pasta()
{
    return shell::vCfg_VidalinkDiretorio;
}

TConvenioTroca TDmVidaLink::Troca(const std::string& pArquivo)
{
    const std::string pasta = Pasta();
    return TConvenioTroca({pasta + "\\Envio\\~" + pArquivo, pasta + "\\Envio\\" + pArquivo,
                           pasta + "\\Resposta\\" + pArquivo, "", ""});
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
