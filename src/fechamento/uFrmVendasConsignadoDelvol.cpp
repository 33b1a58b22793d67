// uFrmVendasConsignadoDelvol.cpp
#include "fechamento/uFrmVendasConsignadoDelvol.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaMoldura.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "fiscal/bibliotecaImpressoraTexto.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include "vendas/uCupomFiscal.h"

namespace fechamento {

TFrmVendasConsignadoDelvol* FrmVendasConsignadoDelvol = nullptr;

namespace {

// The item columns of the loaded consignment and of the items the customer keeps.
void Movi01Campos(TVirtualTable& t)
{
    t.CriarComCampos({{"Pedido", ftString, 10},
                      {"NroItem", ftInteger},
                      {"Tipo", ftString, 1},
                      {"Dta_Ped", ftDate},
                      {"lkCodigo", ftString, 8},
                      {"CodProd", ftString, 5},
                      {"Numero", ftString, 3},
                      {"lkProd01_Descr", ftString, 80},
                      {"lkProd01_Refe", ftString, 30},
                      {"lkProd01_Un", ftString, 3},
                      {"Preco", ftCurrency},
                      {"Qtdade", ftFloat},
                      {"Total", ftCurrency},
                      {"Checar", ftBoolean},
                      {"lk_Checar", ftString, 1},
                      {"QtdadeDevolvido", ftFloat},
                      {"TotalDevolvido", ftCurrency},
                      {"QtdadeSol", ftFloat},
                      {"TotalSol", ftCurrency},
                      {"ConsQtdadeDevolvido", ftFloat},
                      {"ConsQtdadeSol", ftFloat}});
}

} // namespace

TFrmVendasConsignadoDelvol::TFrmVendasConsignadoDelvol(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmVendasConsignadoDelvol");
    Caption("Devolver consignado");
    Position(poScreenCenter);
    KeyPreview(true);
    cdsPedi01.CriarComCampos({{"lkConfStatusLeg", ftString, 1},
                              {"QtNota", ftInteger},
                              {"Pedido", ftString, 10},
                              {"Loja", ftString, 2},
                              {"Data", ftDate},
                              {"Tipo", ftString, 1},
                              {"CodAces", ftString, 3},
                              {"lkStatus", ftString, 30},
                              {"Vendedor", ftString, 4},
                              {"lkVend01Nome", ftString, 60},
                              {"CodForn", ftString, 6},
                              {"lkClie01_Nome", ftString, 80},
                              {"lkClie01_CnpjCpf", ftString, 20},
                              {"Bruto", ftCurrency},
                              {"Desconto", ftCurrency},
                              {"Liquido", ftCurrency},
                              {"lkClie01_Ende", ftString, 80},
                              {"lkClie01_Bairro", ftString, 60},
                              {"lkClie01_Cidade", ftString, 60},
                              {"lkClie01_UF", ftString, 2},
                              {"lkClie01_Tele", ftString, 40}});
    Movi01Campos(cdsMovi01);
    Movi01Campos(cdsMovi01Vender);
    cdsListCodBarra.CriarComCampos({{"CodProd", ftString, 5}, {"Numero", ftString, 3}, {"CodBarra", ftString, 18}});
}

TFrmVendasConsignadoDelvol::~TFrmVendasConsignadoDelvol()
{
    if (FrmVendasConsignadoDelvol == this)
        FrmVendasConsignadoDelvol = nullptr;
}

void TFrmVendasConsignadoDelvol::ConsignadoLimpar()
{
    vPedido.clear();
    vPedidoVenda.clear();
    Quantidade = 1;
    vSomaQtdade = vSomaQtdadeDevolvido = vSomaQtdadeSol = 0;
    vSomaTotal = vSomaTotalDevolvido = vSomaTotalSol = Currency();
    cdsListCodBarra.EmptyTable();
    cdsMovi01.Filtered(false);
    cdsMovi01.Filter("");
    cdsMovi01.EmptyTable();
    cdsMovi01Vender.EmptyTable();
}

// ==== settlement (ConsignadoVendaConfirmCds, ConsignadoConcluirSalvar, ConsignadoConcluirImprimir,
// ConsignadoConcluirFim): kept in this block.

TConsignadoAcerto TFrmVendasConsignadoDelvol::Acerto()
{
    return TConsignadoAcerto({vPedido, vPedidoVenda, cdsPedi01, cdsMovi01, cdsMovi01Vender});
}

bool TFrmVendasConsignadoDelvol::ConsignadoVendaConfirmCds(TForm*, const vendas::TCupomFiscal& pVendasItem,
                                                           bool pAcertarAsInconsistencias)
{
    Acerto().VendaConfirmar(ConsignadoAcerto_ItensDoCupom(pVendasItem), pAcertarAsInconsistencias, shell::vDataHoje);
    return true;
}

bool TFrmVendasConsignadoDelvol::ConsignadoConcluirSalvar(TIBCQuery& pQuery, const std::string& pPedidoVenda)
{
    switch (Acerto().Salvar(pQuery, pPedidoVenda, shell::vDataHoje, shell::vCodUsr)) {
    case TConsignadoSalvar::Salvo:
        return true;
    case TConsignadoSalvar::SemCabecalho:
        core::Msg_InformacaoForm(this, "Cabecalho não foi encontrado", core::cCaixaPadrao);
        return false;
    case TConsignadoSalvar::Falhou:
        break;
    }
    return false;
}

bool TFrmVendasConsignadoDelvol::ConsignadoConcluirImprimir(TForm* pChamadoPeloForm)
{
    TConsignadoAcerto acerto = Acerto();
    if (!acerto.Pendente() || acerto.QtdadeDevolvida() <= 0)
        return true;
    if (shell::vPar_FrenteDeCaixa_ConsgnadoImprimirNFe)
        return ConsignadoAcerto_NFeEmitir(pChamadoPeloForm, vPedido,
                                          cdsPedi01.IsEmpty() ? std::string() : cdsPedi01.FieldByName("CodForn").AsString());

    const std::vector<std::string> linhas = ConsignadoAcerto_ReciboLinhas(
        pChamadoPeloForm, acerto.Recibo(shell::vDataHoje, Time()), ConsignadoAcerto_ReciboLargura(pChamadoPeloForm));
    if (shell::vPar_FrenteDeCaixa_ConsgnadoDevolucaoNaoImprimir)
        return true;
    if (shell::vCfg_POSSUI_IF == "S")
        return fiscal::Ecf_RelatorioGerencialImprimir(pChamadoPeloForm, linhas, 1);
    if (shell::vCfg_POSSUI_IF == "N" && shell::vCfg_NFePrint_Drive != 0) {
        do {
            if (!fiscal::NFCePrint_Imprimir(pChamadoPeloForm, shell::vCfg_LOJA, linhas, 3, false, 1))
                return false;
        } while (!core::Msg_Confirmacao(pChamadoPeloForm, "Foi impresso comprovante?", core::cCaixaMedia));
    }
    return true;
}

bool TFrmVendasConsignadoDelvol::ConsignadoConcluirFim()
{
    if (vPedido.empty())
        return true;
    Acerto().Fim();
    ConsignadoLimpar();
    return true;
}

// ==== end of the settlement block

} // namespace fechamento
