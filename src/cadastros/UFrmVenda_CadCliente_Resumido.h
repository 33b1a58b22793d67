// UFrmVenda_CadCliente_Resumido.h - "Dados do Cliente": the quick customer registration that the sale, order,
// closing and return screens open to find a customer by code, CPF, CNPJ or phone, complete its reduced record
// and register a new one. Made on demand by the caller into FrmVenda_CadCliente_Resumido, used once by
// ConsultaCliente and destroyed. The record work is TVenda_CadCliente_ResumidoRegras'.
#pragma once
#include "cadastros/UFrmVenda_CadCliente_ResumidoRegras.h"
#include "cadastros/uFrameWebConsCnpjCpf.h"
#include "core/bibliotecaFormsDialogs.h"
#include "core/bibliotecaMoldura.h"
#include "plataforma/dados/grade.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/DBCtrls.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Grids.h"
#include "plataforma/vcl/StdCtrls.h"
#include <functional>
#include <memory>
#include <string>

namespace cadastros {

// The customer label: the labels subsystem sets it at start. pCodClie is the saved customer's code, empty when
// the dialog's name was blank (the label screen then only opens on its first page).
using TCadClienteEtiqueta = std::function<void(TForm* pDono, const std::string& pCodClie)>;
extern TCadClienteEtiqueta CadCliente_Etiqueta;

// The SINTEGRA query address of the setting, when it is an http or https address; empty otherwise.
std::string CadCliente_SintegraEndereco(const std::string& pEndereco);

class TFrmVenda_CadCliente_Resumido : public TForm {
public:
    explicit TFrmVenda_CadCliente_Resumido(TComponent* AOwner);
    ~TFrmVenda_CadCliente_Resumido() override;

    bool ConsultaCliente(TForm* pChamadoPeloForm, const std::string& pFieldLocate, const std::string& pArgumento,
                         bool pPesquisarCliente);
    void setMsgInf(const std::string& v) { vMsgInf = v; }
    void setWebConsCpfHab(bool v) { vWebConsCpfHab = v; }
    const std::string& getCodclie() const { return vCodClie; }
    const std::string& getNome() const { return vNome; }
    const std::string& getTele() const { return vTele; }
    const std::string& getTele2() const { return vTele2; }
    const std::string& getTele3() const { return vTele3; }
    const std::string& getObs8Vuzel() const { return vObs8Vuzel; }
    bool getNovoCliente() const { return m_regras->vNovoCliente; }

    TVenda_CadCliente_ResumidoRegras& Regras() { return *m_regras; }
    TVirtualTable& CLIE01() { return m_regras->CLIE01; }

    core::TMoldura Moldura;
    TPanel *pnlForm, *pnlCaption, *pnlBotoes;
    TLabel* lblPnlCaption;
    TSpeedButton* btnClose;
    TPanel* pnlConsultaCnpjCpf;
    TPanel* pnlConsultaCnpjCpfInterno;
    TPanel* pnlConsultaCnpjCpfTitulo;
    TLabel* lblConsultaCnpjCpf;
    TLabel* lblCnpjCpf;
    TEdit* EditCNPJ;
    TFrameWebConsCnpjCpf* FrameWebConsCnpjCpf1;
    TPanel* Panel3;
    TDBEdit *dbCodClie, *NomeCliente;
    TCheckBox* cbPessoaFisica;
    TNotebook* NotebookCpfCnpj;
    TDBEdit *dbCpf, *dbRG, *dbIdentOrgaoExpedidor, *dbCnpj, *dbIE;
    TSpeedButton* btnConsCpf;
    TImage* imgSintegra;
    TDBRadioGroup* dbSexo;
    TLabel *lblTele, *lblTele2, *lblTele3, *lblIdentOrgaoExpedidor;
    TDBEdit *dbTele, *dbTele2, *dbTele3;
    TDBLookupComboBox *dbCodUF, *dbCodCida;
    TDBEdit *dbCep, *dbBairro, *dbEnde, *dbEmail;
    TSpeedButton* btnCep;
    TDBDateEdit* DbEdtNasc;
    TDBEdit* dbData_Cad;
    TLabel *LblCartaoFidelidade, *LblLimite;
    TDBEdit *EDTCartFidel, *EdtLimCredito, *edtVlConcedido, *dbObs1;
    TDBCheckBox* dbNotifica;
    TDBText* DBTxtLoja;
    TPanel* PnlGrid2;
    TDBGrid* DBGrid7;
    TDBLookupComboBox* DBLookupComboBox1;
    TDBDateEdit* DBDateEdit1;
    TPanel *PnlAxContasReceber, *PnlClie01DepSalvar;
    TSpeedButton *BtnClie01Dep_Novo, *BtnClie01Dep_Alterar, *BtnClie01Dep_Apagar, *BtnClie01Dep_Salvar,
        *BtnClie01Dep_Cancelar;
    TPanel* pnlVendasItem;
    TLabel* lblVendasItem;
    TDBGrid* DBGrid1;
    TBitBtn *btnPesquisar, *btnEtiquetas, *btnOK, *btnCancelar;
    TLabel* LblMenuFiscal;
    core::TMsgScreenDialogs* vMsgScreenDialogs = nullptr;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void FormKeyPress(TObject* Sender, Char& Key);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void btnCancelarClick(TObject* Sender);
    void btnOKClick(TObject* Sender);
    void btnPesquisarClick(TObject* Sender);
    void btnEtiquetasClick(TObject* Sender);
    void btnCepClick(TObject* Sender);
    void dbCepExit(TObject* Sender);
    void dbCpfExit(TObject* Sender);
    void dbCnpjExit(TObject* Sender);
    void dbTeleEnter(TObject* Sender);
    void dbTeleExit(TObject* Sender);
    void dbBairroExit(TObject* Sender);
    void dbEndeExit(TObject* Sender);
    void dbCodUFEnter(TObject* Sender);
    void dbCodUFExit(TObject* Sender);
    void dbCodCidaEnter(TObject* Sender);
    void dbCodCidaExit(TObject* Sender);
    void cbPessoaFisicaClick(TObject* Sender);
    void EditCNPJEnter(TObject* Sender);
    void EditCNPJExit(TObject* Sender);
    void EditCNPJKeyPress(TObject* Sender, Char& Key);
    void FrameWebConsCnpjCpf1btnConsultarClick(TObject* Sender);
    void imgSintegraClick(TObject* Sender);
    void BtnClie01Dep_NovoClick(TObject* Sender);
    void BtnClie01Dep_AlterarClick(TObject* Sender);
    void BtnClie01Dep_ApagarClick(TObject* Sender);
    void BtnClie01Dep_SalvarClick(TObject* Sender);
    void BtnClie01Dep_CancelarClick(TObject* Sender);
    void DBGrid7ColEnter(TObject* Sender);
    void DBGrid7Enter(TObject* Sender);
    void DBGrid7Exit(TObject* Sender);
    void DBGrid7KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void DBGrid7KeyPress(TObject* Sender, Char& Key);
    void DbGrid7ObjNaColuna(const std::string& pCampo);
    void DBLookupComboBox1Exit();
    void DBLookupComboBox1KeyPress(TObject* Sender, Char& Key);
    void DBDateEdit1Exit();
    void DBDateEdit1KeyPress(TObject* Sender, Char& Key);

    // The record into the controls and the controls into the record.
    void TelaMostrar();
    void TelaLer();
    bool ValidaCampos();
    bool Salvar();
    void Clie01DepBotoes(bool pEditando);

private:
    bool LocalizaCliente(const std::string& pFieldLocate, const std::string& pArgumento);
    void PessoaFisica(bool pFisica);
    void CamposObrigatorios();
    void FormatarTela();
    bool FoneRepetidoVerifica(TDBEdit* pEdit);
    bool DocumentoVerificar(TDBEdit* pEdit, bool pCpf);
    bool CpfVerificar();
    bool CnpjVerificar();
    TWinControl* ControleDoCampo(const std::string& pCampo);
    // The upper-cased field of the dependants grid's selected column, empty when none.
    std::string DbGrid7Campo() const;
    void Focar(TWinControl* c);

    std::unique_ptr<TVenda_CadCliente_ResumidoRegras> m_regras;
    std::unique_ptr<TDataSetModel> m_modeloDep, m_modeloVendas;
    TDataSource *dsUF, *dsCidade;
    std::string vMsgInf;
    bool vBtnOKClick = false;
    bool vWebConsCpfHab = true;
    bool vMostrando = false;
    std::string vUF_old;
    std::string vCodClie, vNome, vTele, vTele2, vTele3, vObs8Vuzel;
};

extern TFrmVenda_CadCliente_Resumido* FrmVenda_CadCliente_Resumido;

} // namespace cadastros
