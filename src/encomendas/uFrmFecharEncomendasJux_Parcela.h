// uFrmFecharEncomendasJux_Parcela.h - "Contas a Receber": the installments editor of the order closing. The rows
// are the plain TEncomendaParcelas (uEncomendasJuxParcelas); the dialog shows them, edits the current row's panel
// and confirms only installments that add up to the order's net total.
#pragma once
#include "encomendas/uEncomendasJuxParcelas.h"
#include "encomendas/uEncomendasJuxSalvar.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ComCtrls.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"
#include <string>

namespace encomendas {

class TFrmFecharEncomendasJux_Parcela : public TForm {
public:
    explicit TFrmFecharEncomendasJux_Parcela(TComponent* AOwner);
    ~TFrmFecharEncomendasJux_Parcela() override;

    // The installments and the order they belong to.
    TEncomendaParcelas Parcelas;
    std::string& vPedi01Pedido = Parcelas.vPedi01Pedido;
    std::string& vPedi01CodClie = Parcelas.vPedi01CodClie;
    Currency &vPedi01Bruto = Parcelas.vPedi01Bruto, &vPedi01Desconto = Parcelas.vPedi01Desconto,
             &vPedi01Liquido = Parcelas.vPedi01Liquido;
    int& vPedi01_lkCond01Pagto = Parcelas.vPedi01_lkCond01Pagto;
    // The rows as the printouts read them (the fields of the editor's table), filled at each load and confirmation.
    TVirtualTable CdsRece01;
    // Confirmed once in this save: a retry of the save writes the same rows without asking again.
    bool vConfirmado = false;

    // The rows (DBCtrlGrid1) and the current row's panel: type, its search, number, amount, due date.
    TListView* DBCtrlGrid1;
    TPanel *pnlLinha, *pnlRodape;
    TLabel *lblParcela, *lblTipoDocDescricao, *lblDta_Venci;
    TEdit *DBEdit1, *DBEdit3;
    TSpeedButton* Image2;
    TCurrencyEdit* DBEdit5;
    TDateEdit* DBEdit2;
    TLabel *LblRece01SomaVl_Devi, *LblPedi01Liquido, *LblRece01VlDiferenca;
    TSpeedButton *BtnNovaConta, *BtnApagarConta;
    TBitBtn* btnSair;

    // Empties CdsRece01 and loads the installments of vPedi01Pedido into it (or makes them from the condition);
    // false when the read failed or a row was refused (a customer with a returned cheque).
    bool GravaCdsRece01(TIBCQuery& pQuery);
    // The rows written in place of the order's RECE01 rows, in the caller's transaction.
    bool GravaRece01(TIBCQuery& pSql, const std::string& pUsuario);

    // The current row (-1 without rows) and its panel shown again from it.
    int Atual() const { return m_atual; }
    void LinhaMostrar(int pLinha);
    // The panel's values into the current row, after the returned-cheque check; false when refused.
    bool LinhaGravar();
    void ProximoCampo();
    void IncluirParcela(bool pComMensagens);
    void ApagarParcela();
    void AtualizarTotais();
    void DBEdit1Exit();
    void Image2Click();
    void btnSairClick();
    void FormShow();
    void FormCloseQuery(bool& CanClose);

private:
    void LinhasMostrar();
    void CdsRece01Preencher();
    // The panel's values differ from the current row's.
    bool LinhaEditada() const;
    // The type code typed into the row (TIPO_DOC); false, with the search's message and the code kept, when it is
    // no sales document.
    bool TipoDocLer();
    // A customer blocked by a returned cheque for the document; shows its own message.
    bool ChequeDevolvido(const std::string& pTipoDoc);
    int m_atual = -1;
    bool m_lendo = false;
};

// The order's installments in the caller's transaction (pSql): loaded or proposed, shown for correction with
// pMostrar (the dialog FrmFecharEncomendasJux_Parcela when it exists), then written. False when a statement
// failed (the caller rolls back and tries again); the silent abort when the installments were given up.
bool Parcelas_Gravar(TForm* pChamador, TIBCQuery& pSql, const TEncomendaParcelasEntrada& pParcelas, bool pMostrar);

// The single instance while the editor exists (may be absent).
extern TFrmFecharEncomendasJux_Parcela* FrmFecharEncomendasJux_Parcela;

} // namespace encomendas
