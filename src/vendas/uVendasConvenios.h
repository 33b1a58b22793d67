// uVendasConvenios.h - the benefit programs of the open sale: a coupon line split into the part a program
// authorised and the rest, the authorised parts fed to the program's own sale, every part kept in the sale's table
// of parts with the programs' totals, the lines re-priced by the answer of the program queried, and a closed
// agreement's refusal of parts it did not authorise. The sales screen's routines of these names call it and show
// its answer; the program data modules only take the screen as the owner of their own messages.
#pragma once
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/Currency.h"
#include "shell/uDmPedido.h"
#include "vendas/uCupomEntrada.h"
#include "vendas/uCupomFiscal.h"
#include <string>
#include <vector>

class TForm;

namespace vendas {

// A part of a coupon line under a benefit program: the authorised quantity at the authorised price, or what is
// left at the coupon's price.
struct TConvParte {
    Currency Qtdade, Preco;
    bool Autorizado = false;
};
// Requested quantity, authorised quantity and the two prices: at most one authorised part of the requested
// quantity, and the rest not authorised.
std::vector<TConvParte> ConvItem_Dividir(Currency pQtdade, Currency pQtAutorizada, Currency pPrecoAutorizado,
                                         Currency pPrecoCupom);

// The program's figures of one part (0 for a part not authorised); an empty Ean takes the line's.
struct TConvItemValores {
    Currency Qtdade, Preco, Pmc, PrecoClienteAVista, PrecoClienteAReceber, Subsidio, Reembolso,
        PercDescontoReposicao, PercComissaoVidalinkReposicao, Desconto;
    std::string Ean, Un;
};

// A program's authorised item brought in as a coupon row: its part (the line, the program's figures) and the row the
// coupon takes at the item's price with the program's figures in its columns. The Funcional program has neither
// the amount to be paid in cash nor a discount.
struct TConvItemImportado {
    TCupomLinha Linha;
    TConvItemValores Valores;
    TCupomEntrada Entrada;
};
TConvItemImportado Convenio_ItemImportado(TDataSet& pItem, bool pFuncional, const std::string& pAmbiente);

class TVendasConvenios {
public:
    // The open sale, its table of parts (CupomTabelas_CriarTmpMovi01) and the program chosen for it.
    TVendasConvenios(TCupomFiscal& pCupom, TMemDataSet& pPartes, const shell::TFrmVenda_Convenio& pSelecionado);
    TVendasConvenios(const TVendasConvenios&) = delete;
    TVendasConvenios& operator=(const TVendasConvenios&) = delete;

    // No part yet: the table emptied, the quantities and the programs' totals of the coupon zeroed.
    void Limpar();
    // Every program's data module starts its sale.
    static void IniciarVenda();
    // One part of a line: an authorised one first goes to the chosen program's sale (false when it refused it);
    // then its row and the totals.
    bool ItemAdicionar(TForm* pDono, bool pAutorizado, const TCupomLinha& pLinha, const TConvItemValores& pValores);
    // Every line re-priced by the answer of the program queried (Vidalink first, then TRN Centre, then ePharma) and
    // split into its parts; a line the answer leaves out is one part not authorised. False when a closed
    // agreement refuses the parts not authorised (NaoAutorizadosMensagem tells them); the totals are not
    // recomputed here.
    bool AplicarAutorizacao(TForm* pDono);
    // The message of a closed Vidalink agreement ("2" or "4") that refuses the parts not authorised, listing them;
    // empty when they may stay.
    std::string NaoAutorizadosMensagem() const;

    Currency QtAutorizada, QtNaoAutorizada;

private:
    TCupomFiscal& m_cupom;
    TMemDataSet& m_partes;
    const shell::TFrmVenda_Convenio& m_selecionado;
};

} // namespace vendas
