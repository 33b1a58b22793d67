// uFrmBaixaDeContasAreceber.h - the receivables settlement screen "Baixa de contas a receber": one instalment of
// RECE01, chosen by its order and instalment (typed, scanned from a carnet or picked in the receivables search),
// settled through the settlement confirmation, reversed with a supervisor's "Nivel2" and its receipt printed. The
// screen writes nothing itself: the confirmation and the receivables engine do.
#pragma once
#include "core/bibliotecaMoldura.h"
#include "financeiro/uFrmPesquisaDeContasAreceber.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"
#include <string>
#include <vector>

namespace financeiro {

enum TfrmBaixaDeContasAreceber_AcaoExecultada { BcrAeBaixa, BcrAeEstorno, BcrAeConsulta, BcrAeNda };

// The instalment as the screen shows it.
struct TBaixaCRParcela {
    std::string Pedido, Parcela, Retorno20, Documento, Loja, Obs, TipoDoc, CodClie, Cliente, Descricao;
    TDateTime DtaVenci = 0, DtaPagto = 0, Data = 0;  // 0: none
    Currency VlDevi, VlDesc, VlAcresc, VlDeviLig, VlPago;
};

// The instalment of order and number, with its customer and document type (both required); false when there is
// none or the read failed (reported).
bool BaixaCR_Ler(TIBCQuery& pQuery, const std::string& pPedido, const std::string& pParcela, TBaixaCRParcela& pLida);
// "Não foi encontrado nenhum pedido com o número '…' e parcela '…'".
std::string BaixaCR_NaoEncontrado(const std::string& pPedido, const std::string& pParcela);

// Which menu buttons show.
struct TBaixaCRBotoes {
    bool Baixa = false, Estornar = false, Recibo = false;
};
TBaixaCRBotoes BaixaCR_Botoes(bool pPedidoMostrado, Currency pVlPago, bool pBotaoEstornar);

// A carnet code (more than 10 characters): its first 10 the order, characters 11 to 13 the instalment.
struct TBaixaCRCodigo {
    std::string Pedido, Parcela;
};
TBaixaCRCodigo BaixaCR_DividirCodigo(const std::string& pTexto);
// The typed instalment trimmed and left-padded with "0" to 3 characters.
std::string BaixaCR_Parcela(const std::string& pTexto);

// The left edge of each control of a bar laid out from pInicio: a visible one right after the previous visible one
// (pEspaco apart), a separator (pSeparador) only when a button since the previous separator is visible; -1 for a
// hidden control. pLargura the widths, pVisivel whether each would show.
std::vector<int> BaixaCR_Dispor(const std::vector<int>& pLargura, const std::vector<bool>& pVisivel,
                                const std::vector<bool>& pSeparador, int pInicio, int pEspaco);

class TfrmBaixaDeContasAreceber : public TForm {
public:
    explicit TfrmBaixaDeContasAreceber(TComponent* AOwner);
    ~TfrmBaixaDeContasAreceber() override;

    TfrmPesquisaDeContasAreceber* vFormPesquisa = nullptr;

    void setFixarCaixaLojaParaBaixar(bool v) { vFixarCaixaLojaParaBaixar = v; }
    void setBotaoEstornar(bool v) { vBotaoEstornar = v; }
    TfrmBaixaDeContasAreceber_AcaoExecultada getAcaoExecultada() const { return vAcaoExecultada; }
    void setPedidoParcela(const std::string& pPedido, const std::string& pParcela);

    core::TMoldura Moldura;
    TPanel *pnlForm, *pnlCaption, *pnlBotoes, *pnlConteudo;
    TLabel* lblPnlCaption;
    TSpeedButton* btnClose;
    TPanel* Pnl_Menu;
    TSpeedButton* TbBaixa;
    TSpeedButton* TbEstornar;
    TBevel* Sep1;
    TSpeedButton* TbPesquisar;
    TSpeedButton* btnImprimir;
    TBevel* Sep2;
    TSpeedButton* SbSair;
    TBevel* Sep3;
    TLabel* lblPedido;
    TEdit* edPedido;
    TLabel* lblParcela;
    TEdit* edParcela;

    TPanel* pnlCadastro;
    TEdit *ePedido, *eParcela, *eTipoDoc, *eTipoDocId, *eDocumento, *eLoja, *ePedido_Autoriza, *eCliente, *eObs,
        *eCodClie;
    TDateEdit *eDtaVenci, *eDtaPagto, *eData;
    TCurrencyEdit *eVlDevi, *edtVl_Desc, *editVl_Acresc, *eVlPago;

    TIBCQuery QRece01;

    void FormShow(TObject* Sender);
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    // Loads the instalment into the detail; false (after the error box) when there is none.
    bool CarregarParcela(const std::string& pPedido, const std::string& pParcela);
    void AtualizarBotoes();
    void edPedidoKeyPress(TObject* Sender, Char& Key);
    void edPedidoExit(TObject* Sender);
    void edParcelaKeyPress(TObject* Sender, Char& Key);
    void TbPesquisarClick(TObject* Sender);
    void TbBaixaClick(TObject* Sender);
    void TbEstornarClick(TObject* Sender);
    void btnImprimirClick(TObject* Sender);
    void SbSairClick(TObject* Sender);

private:
    void LimparEdicoes();
    void Mostrar(const TBaixaCRParcela& p);
    void DisporMenu();
    void FocarPedido();
    void FocarParcela();
    bool vFixarCaixaLojaParaBaixar = false;
    bool vBotaoEstornar = true;
    TfrmBaixaDeContasAreceber_AcaoExecultada vAcaoExecultada = BcrAeNda;
    std::string paramPedido, paramParcela;
    bool vModCad = false;
};

extern TfrmBaixaDeContasAreceber* frmBaixaDeContasAreceber;

} // namespace financeiro
