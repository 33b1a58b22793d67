// ufrmFecharVenda.h - the sale-closing screen "Fechamento de venda"; the sales screen fills its fields and shows
// it. Its OK road and saving come with the closing work; until then it closes with Cancel.
#pragma once
#include "plataforma/sistema/Currency.h"
#include "pagamentos/TefDedicado.h"
#include "plataforma/dispositivos/ImpressoraMatricial.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/StdCtrls.h"
#include <string>
#include <vector>

namespace fechamento {

class TfrmFecharVenda : public TForm {
public:
    explicit TfrmFecharVenda(TComponent* AOwner);
    ~TfrmFecharVenda() override;

    std::string pForm_TipoTela, vNF, FPedido;
    int vOperador_Tmp = 0;
    Currency TotalCupomTmp;
    // Set by the sales screen with the sale: who authorised the item discounts, the price table, the tab, the
    // benefit-program totals and the campaign discount.
    std::string vCodUsuario_Desconto, vNumNota;
    int vPedi01IdTab = 0;
    Currency vConv_TDesconto, vConv_TPrecoClienteAVista, vConv_TPrecoClienteAReceber, vConv_TSubsidio,
        vConv_TReenbolso;
    Currency vFrenteDeCaixaDescCampEmProm_Tipo_Desconto;
    // Seller, customer, condition and payment form: read back when the closing is left unfinished.
    TEdit *CodVendedor, *edCodClie, *CodCondicao;
    TComboBox* cbxFormaDePagto;
    // The total handed over, shown while the screen has no payments of its own.
    TLabel* lblTotal = nullptr;

    // The exchanged items of a reprinted sale, shown with it: a title line, then one line per item.
    struct TTrocaItem {
        std::string Codigo, Descr;
        Currency Total, Preco;
        double Qtdade = 0;
    };
    void TrocaLista_Ini();
    void TrocaLista_AddTitulo(TForm* pChamadoPeloForm);
    void TrocaLista_AddItem(TForm* pChamadoPeloForm, const std::string& pCodigo, Currency pTotal, Currency pPreco,
                            double pQtdade, const std::string& pDescr);
    bool vTrocaListaTitulo = false;
    std::vector<TTrocaItem> vTrocaLista;

    // The matrix printer's writer: by line and column, never moving back.
    TImpressoraMatricial Matricial;
    void escreve(int pLinha, int pColuna, const std::string& pModo, const std::string& pTexto)
    {
        Matricial.escreve(pLinha, pColuna, pModo, pTexto);
    }

    // TEF
    // The message panel: shown with its text, hidden when the text is empty.
    TPanel* pnlFormMSG = nullptr;
    TPanel* pnlFormMSGLabel = nullptr;
    TLabel* lblMSG2 = nullptr;
    void pnlFormMsgShow(const std::string& pTexto);
    // The screen's file-exchange client (working folder "C:\Mervan") and its folders by the station's TEF kind;
    // the first sets the client's Tag to that kind. Empty for a kind without folder; the last always "RespT".
    pagamentos::TTefDedicado* TefDedicado = nullptr;
    std::string TefDedicadoSelecionaPasta();
    std::string TefDedicadoSelecionaPastaResp();
    std::string TefDedicadoSelecionaPastaRespBackup();
    std::string TefDedicadoSelecionaPastaRespMervan();

private:
    void TefCriar();
};

extern TfrmFecharVenda* frmFecharVenda;

} // namespace fechamento
