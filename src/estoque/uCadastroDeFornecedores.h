// uCadastroDeFornecedores.h - the register "Cadastro de fornecedores" of suppliers, expense accounts and carriers
// (FORN01): a row brought up by its code or document or through the supplier search, then created, changed,
// deleted logically or printed. The record work is TCadastroDeFornecedoresRegras'; the form reads its controls,
// calls it and shows its answers.
#pragma once
#include "estoque/uCadastroDeFornecedoresRegras.h"
#include "estoque/ufrmPesquisaDeFornecedores.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/DBCtrls.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/StdCtrls.h"
#include <memory>
#include <string>
#include <vector>

namespace estoque {

class TfrmCadastroDeFornecedores : public TForm {
public:
    explicit TfrmCadastroDeFornecedores(TComponent* AOwner);
    ~TfrmCadastroDeFornecedores() override;

    // Carrier mode: new rows are carriers and the kind is fixed.
    bool vTransportadora = false;
    TFornDireitos vDireitos;
    std::string vDbCnpjCpfOld;
    std::string vTabelaPdf;
    TfrmPesquisaDeFornecedores* vFormPesquisa = nullptr;

    TCadastroDeFornecedoresRegras& Regras() { return *m_regras; }

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void TbNovoClick(TObject* Sender);
    void TbAlterarClick(TObject* Sender);
    void TbExcluirClick(TObject* Sender);
    void TbGravarClick(TObject* Sender);
    void TbCancelarClick(TObject* Sender);
    void TbPesquisarClick(TObject* Sender);
    void TbImprimirClick(TObject* Sender);
    void SbSairClick(TObject* Sender);
    void edCnpjCpfKeyPress(TObject* Sender, Char& Key);
    void dbCnpjCpfEnter(TObject* Sender);
    void dbCnpjCpfExit(TObject* Sender);
    void cbUFEnter(TObject* Sender);
    void cbUFExit(TObject* Sender);
    void cbCidadeEnter(TObject* Sender);
    // The PDF attachment, the company-register and postcode lookups and the chart-of-accounts field.
    void PdfUploadClick(TObject* Sender);
    void PdfDownloadClick(TObject* Sender);
    void btnPdfApagarClick(TObject* Sender);
    void HabilitaControlesPdf(bool pHabilitar);
    void edCnpjCpfExit(TObject* Sender);
    void FrameWebConsCnpjCpf1btnConsultarClick(TObject* Sender);
    void FrameWebConsCnpjCpf1edtUFKeyPress(TObject* Sender, Char& Key);
    void btnCepClick(TObject* Sender);
    void dbCepExit(TObject* Sender);
    void SpeedButton1Click(TObject* Sender);
    void DBPLANOExit(TObject* Sender);
    void DBPLANOKeyPress(TObject* Sender, Char& Key);
    TFornPdf* Pdf() { return m_pdf.get(); }
    // The supplier of the code or document (the code "-1" empties the screen).
    void CarregarFornecedor(TFornBusca pBusca, const std::string& pValor);
    void LimparTela();

    TPanel* Pnl_Menu;
    TSpeedButton *TbNovo, *TbAlterar, *TbExcluir, *TbGravar, *TbCancelar, *TbPesquisar, *TbImprimir, *SbSair;
    TLabel* lblCnpjCpf;
    TEdit* edCnpjCpf;  // "CNPJ/CPF/Código"
    TLabel* lblMensagem;
    TPanel* pnlDados;
    TEdit *dbCodForn, *dbNome, *dbFantasia, *dbCnpjCpf, *dbInscr, *dbCaixaP, *dbContato,
        *dbUltima, *dbCep, *dbBairro, *dbEnde, *dbEmail, *dbPais, *dbPrazo, *dbDesconto1, *dbDesconto2, *dbPlanoConta,
        *dbPlanoContaDescricao;
    TComboBox *cbGrupo, *cbUF, *cbCidade, *cbRegime;
    TRadioGroup *rgTipo, *rgDespesa;
    TCheckBox *cbOcultarCaixa, *cbTransportadora, *cbOcultarDre;
    TGroupBox* gbRepresentante;
    TLabel* lblEndRep;
    TEdit *dbRepres, *dbNascRep, *dbEndRep, *dbBairroRep, *dbCidRep;
    // The telephones take the profile's mask.
    TMaskEdit *dbTele, *dbTele2, *dbFax, *dbFoneRep, *dbFaxRep;
    TComboBox* cbUfRep;
    TLabel* lblConsultaCnpjCpf;  // "Consulta Cnpj/Cpf Receita Federal"
    cadastros::TFrameWebConsCnpjCpf* FrameWebConsCnpjCpf1;
    TSpeedButton *btnCep, *SpeedButton1;  // the postcode lookup, the chart-of-accounts search "..."
    TGroupBox* gbPdf;
    TButton *PdfUpload, *PdfDownload, *btnPdfApagar;

private:
    // The row into the controls, and the controls into the row in edit.
    void Mostrar();
    void Ler();
    void Navegar();  // browsing: the row shown, the buttons by rights
    void HabilitarEdicao(bool pEditando);
    // The document field left while editing: false when the action is to stop.
    bool dbCnpjCpfSair();
    // The control of a FORN01 column takes the focus.
    void Focar(const std::string& pCampo);
    void MostrarRecusa(const TFornRecusa& pRecusa);
    void CidadesPreencher();
    std::vector<std::pair<TEdit*, const char*>> Campos() const;

    std::unique_ptr<TCadastroDeFornecedoresRegras> m_regras;
    std::unique_ptr<TFornPdf> m_pdf;  // on the main data module; none without it
    // The chart-of-accounts search: the chosen entry into the row, or both fields cleared.
    void PlanoContaPesquisar();
    // "Não existe nenhum fornecedor selecionado!" / "Esse fornecedor não possui PDF!" (with pComPdf): false after it.
    bool PdfConferir(bool pComPdf);
    void PlanoContaRecusar(const TFornRecusa& pRecusa);
    // Set while the chart-of-accounts field shows its refusal or its search: the field's own leaving check must not
    // run again meanwhile.
    bool m_planoOcupado = false;
    // Set while the lookup text goes to the company-register frame, which takes the focus itself.
    bool m_entregandoCnpj = false;
    void EntregarCnpj(const std::string& pTexto);
    std::vector<std::string> m_ufs, m_cidades;
    std::vector<int> m_grupos;
    std::string m_ufAoEntrar;
    bool m_editando = false;
};

extern TfrmCadastroDeFornecedores* frmCadastroDeFornecedores;

} // namespace estoque
