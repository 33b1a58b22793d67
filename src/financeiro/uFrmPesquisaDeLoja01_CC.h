// uFrmPesquisaDeLoja01_CC.h - "Pesquisa de Contas da Loja": the active bank accounts and wallets of a store with
// the bank's logo, name, agency, account and balance; hands back the account picked.
#pragma once
#include "core/bibliotecaArray.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaPesquisa.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "shell/uDMMaster.h"
#include <string>

namespace financeiro {

enum TFrmPesquisaDeLoja01_CC_Tela { ccPaga01, ccRece01, ccNda };
enum TFrmPesquisaDeLoja01_CC_Operacao { opBaixa, opContaConsulta, opNda };

// The account list's select: active accounts, of the store when pLoja is not blank, the store's cash ("CL")
// left out unless pMostrarCL; pField/pValue "-"/"-1" add no filter, another field (Id) filters on it.
std::string Loja01Cc_Sql(const std::string& pLoja, bool pMostrarCL, core::TSqlParametros& pParametros);
// The list's fields, and its before-post rule (value paid positive, agency and account with their digits, the
// bank's name with the account).
void Loja01Cc_CriarLista(TVirtualTable& pLista);
void Loja01Cc_AntesDeGravar(TDataSet& pLinha);
// Loads the list on the connection; the accounts loaded, -1 when the read failed (reported).
int Loja01Cc_Carregar(TIBCConnection& pBanco, const std::string& pLoja, bool pMostrarCL, TVirtualTable& pLista);

class TFrmPesquisaDeLoja01_CC : public core::TPesquisa {
public:
    explicit TFrmPesquisaDeLoja01_CC(TComponent* AOwner);
    ~TFrmPesquisaDeLoja01_CC() override;

    TVirtualTable cdsLoja01_CC;
    core::TListaPesquisa ListaContas{*this, cdsLoja01_CC};
    TCheckBox* cbPagarUsandoMaisDeUmaConta = nullptr;
    TPanel* pnlTotal = nullptr;

    bool vFixarCaixaLojaParaBaixar = false;
    TFrmPesquisaDeLoja01_CC_Tela vTelaSel = ccNda;
    TFrmPesquisaDeLoja01_CC_Operacao vTipoOperacao = opNda;
    shell::TFinanceiroBaixaTipo vBaixaSel = shell::fOutra;
    bool vAtivo_MostrarInativos = false;
    bool vMostrarCL = true;
    std::string vLoja;
    int vId = 0;
    int vRecordCount = 0;

    void Tela(TFrmPesquisaDeLoja01_CC_Tela v) { vTelaSel = v; }
    void TipoOperacao(TFrmPesquisaDeLoja01_CC_Operacao v) { vTipoOperacao = v; }
    void BaixaSel(shell::TFinanceiroBaixaTipo v) { vBaixaSel = v; }
    void MostrarCL(bool v) { vMostrarCL = v; }
    void Loja(const std::string& v) { vLoja = v; }
    void Id(int v) { vId = v; }

    const core::TDynamicIntArray& aId() const { return m_aId; }
    const core::TDynamicStringArray& aLoja() const { return m_aLoja; }
    const core::TDynamicStringArray& aMensagem8() const { return m_aMensagem8; }
    const core::TDynamicStringArray& aBanco() const { return m_aBanco; }
    const core::TDynamicStringArray& aCarteira() const { return m_aCarteira; }
    const core::TDynamicStringArray& aAgencia() const { return m_aAgencia; }
    const core::TDynamicStringArray& aAgencia_Dig() const { return m_aAgencia_Dig; }
    const core::TDynamicStringArray& aConta() const { return m_aConta; }
    const core::TDynamicStringArray& aConta_Dig() const { return m_aConta_Dig; }
    const core::TDynamicStringArray& aConvenio() const { return m_aConvenio; }
    const core::TDynamicCurArray& aVlPago() const { return m_aVlPago; }
    const core::TDynamicBolArray& aAtivo() const { return m_aAtivo; }

    bool AbrirLoja01_CC(const std::string& pField, const std::string& pValue);

    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void btnOkClick();
    void DBGrid1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);

private:
    core::TDynamicIntArray m_aId;
    core::TDynamicStringArray m_aLoja, m_aMensagem8, m_aBanco, m_aCarteira, m_aAgencia, m_aAgencia_Dig, m_aConta,
        m_aConta_Dig, m_aConvenio;
    core::TDynamicCurArray m_aVlPago;
    core::TDynamicBolArray m_aAtivo;
    int m_colunaLogo = -1;
};

// The store-account picker for an account lookup on the store, cash accounts hidden, modal over pForm; true with
// the chosen Id.
bool Boleto_EscolherConta(TForm* pForm, const std::string& pLoja, int& pIdConta);

} // namespace financeiro
