// uVendasBotoes.h - what the sales screen shows by its state and the settings: the tool-bar buttons, bevels and
// pop-up entries, the benefit-program panel, the store's closing message and the pending-documents text. No
// widget here: the screen asks and shows the answer.
#pragma once
#include <string>

namespace vendas {

// The station's kind of screen and modules the rules read.
bool Vendas_TelaSimples();      // the simplified sales screen
bool Vendas_PreVendaLigada();   // the store works with pre-sale orders
bool Vendas_EstacaoEcf();       // the station has a fiscal printer
// The store number of a store code ("02" is 2); 1 for a code that is not a number.
int Vendas_LojaNumero(const std::string& pLoja);

// Which tool-bar buttons, bevels and popup entries the screen shows, by its state and the settings.
struct TVendasBotoes {
    bool TbNovo, TbFecharDevolucao, BtnEncomenda, TbExcluir, btnTabelaPreco, TbDevolucao, btnValePresenteVirtual,
        btnBrinde, btnDescProd, TbCancelar, TbFidelidade, BtnConferir, BtnLocacaoContrato, BtnLocacaoTermoVistoria,
        TbCadClie, TbAutenticar, BtnVales, BtnDespesaLoja, BtnCrediario, BtnImportaCompra, btnDevolverConsignado,
        btnPreVendaImprimir, btnNFeReimprimir, btnSair, btnCupomPresente;
    bool Bevel1, Bevel2, Bevel3, Bevel4, Bevel5;
    bool PainelEncomendas;       // the grouped-orders panel
    bool Reserva;                // "Reserva-F3" in place of "Agrupar-F3"
    bool EcfMenus, TefMenu;      // "Estorna cupom vinculado" / "Cancela o último cupom fiscal"; "TEF - Administrativo"
};
// pItens: the coupon has lines; pFarmacia: the benefit-program panel is visible.
TVendasBotoes Vendas_Botoes(bool pItens, const std::string& pTipoTela, bool pFarmacia);
// Returns may be taken on this screen (F5, "Troca-F5", "Fecha&r dev").
bool DevolucaoPermitida();
// The benefit-program panel: pharmacy store with a fiscal device, on the till without pre-sale.
bool Vendas_PainelFarmaciaVisivel(const std::string& pTipoTela);
// The store's closing message for the screen kind; empty when none is to be shown.
std::string Vendas_MensagemDaTela(const std::string& pTipoTela, const std::string& pLoja);
// The screen's title by its kind (empty for another kind); the till also names its list "Cupom Fiscal" in
// pGrid, which the other kinds leave as it was.
std::string Vendas_Titulo(const std::string& pTipoTela, std::string& pGrid);
// The pending-documents text of an NFC-e station from the pending NF-e and NFC-e counts.
std::string Vendas_MsgNFCeTexto(int pNFe, int pNFCe, bool pSoNFe);

} // namespace vendas
