// uFrmVendasConsignadoDelvol.cpp
#include "fechamento/uFrmVendasConsignadoDelvol.h"
#include "core/bibliotecaDB.h"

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

bool TFrmVendasConsignadoDelvol::ConsignadoConcluirFim()
{
    if (vPedido.empty())
        return true;
    if (!cdsPedi01.IsEmpty() && cdsPedi01.FieldByName("Pedido").AsString() == vPedido)
        cdsPedi01.Delete();
    ConsignadoLimpar();
    return true;
}

bool TFrmVendasConsignadoDelvol::ConsignadoConcluirSalvar(TIBCQuery& pQuery, const std::string& pPedidoVenda)
{
    (void)pPedidoVenda;
    if (vPedido.empty())
        return true;
    // Settled by this sale: no longer an open consignment of the customer.
    return core::Sql_Executar(pQuery, "update PEDI01 set CODACES='F' where PEDIDO=:PEDIDO",
                              {{"PEDIDO", vPedido}}, true, true);
}

bool TFrmVendasConsignadoDelvol::ConsignadoConcluirImprimir(TForm* pChamadoPeloForm)
{
    (void)pChamadoPeloForm;
    return true;
}

// ==== end of the settlement block

} // namespace fechamento
