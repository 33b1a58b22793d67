// uFrmVendas_Crediario.h - "Crediário": a customer's store-credit sales with instalments still to pay, searched by
// the customer's CPF; the start of their payment and of the reprint of their documents.
#pragma once
#include "core/bibliotecaFormsDialogs.h"
#include "plataforma/dados/grade.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Grids.h"
#include "plataforma/vcl/StdCtrls.h"
#include <memory>
#include <string>

namespace financeiro {

// The statement of the credit sales with unpaid store-credit instalments, filtered by pCampo ("Cpf", "Pedido",
// compared without regard to case; any other field finds nothing), the value bound as :VALOR.
std::string Crediario_SqlVendas(const std::string& pCampo);
// The strip's error for an empty search value; empty when the value can be searched.
std::string Crediario_MsgSemFiltro(const std::string& pCampo);

class TfrmVendas_Crediario : public TForm {
public:
    explicit TfrmVendas_Crediario(TComponent* AOwner);
    ~TfrmVendas_Crediario() override;

    TPanel *pnlTopo, *pnlBotoes;
    TLabel* lblCPF;
    TEdit* edtCPF;
    TSpeedButton *btnPesquisar, *btnSair;
    TDBGrid* DBGrid1;
    core::TMsgScreenDialogs* vMsgScreenDialogs;
    // One row per credit sale found.
    TClientDataSet cdsPedi01;

    // Fills the list for a search by pCampo with pValorPesq; false with the strip's error or (pMostrarMensagem)
    // its warning when nothing was found.
    bool Pedi01Pesquisa(TForm* pChamadoPeloForm, const std::string& pCampo, const std::string& pValorPesq,
                        bool pMostrarMensagem);

    // The documents of the current credit sale: the contract (in pCopias copies), the carnet (no preview, no
    // messages) and the credit receipt. They come with the store-credit printouts: until then nothing is printed
    // and each answers false.
    bool ImprimeContratoCrediario(int pCopias);
    bool ImprimeCarneCrediario(bool pPreview, bool pMensagens);
    bool ImprimeCupom();

    void FormShow(TObject* Sender);
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void btnPesquisarClick(TObject* Sender);

private:
    std::unique_ptr<TDataSetModel> m_modelo;
};

extern TfrmVendas_Crediario* frmVendas_Crediario;

// Opens the screen modally with the shade over the calling form, for a search; true only when it closed with mrOk.
bool Crediario_Abrir(TForm* pChamadoPeloForm);
// The documents of a new credit sale, through the screen made hidden and freed in every case: with an empty
// order, "Informe o numero de pedido para ser possível imprimir o Carnê/Contrato!" and false; an order that is
// not a credit sale with unpaid instalments prints nothing and answers true; otherwise the contract (2 copies),
// then the carnet, then the receipt, each only after the one before, true when all three were printed.
bool Crediario_ImprimirDocumentos(TForm* pChamadoPeloForm, const std::string& pPedido);

} // namespace financeiro
