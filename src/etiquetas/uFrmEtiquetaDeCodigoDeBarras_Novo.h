// uFrmEtiquetaDeCodigoDeBarras_Novo.h - the newer barcode-label screen: the label page (a customer by code,
// CPF or CNPJ, a product grade typed, scanned or searched, or every item of a document into the list of labels
// to print; the model chooser and the print buttons) and the model editor page "Cad.Etiqueta".
#pragma once
#include "etiquetas/EtiquetaLista.h"
#include "etiquetas/EtiquetaModelos.h"
#include "plataforma/dados/grade.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ComCtrls.h"
#include "plataforma/vcl/DBCtrls.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Grids.h"
#include "plataforma/vcl/StdCtrls.h"
#include <memory>
#include <string>

namespace cadastros {
class TfrmPesquisaDeClientes;
}

namespace etiquetas {

// The customer of a label as the customer tab shows it.
struct TEtiquetaCliente {
    std::string CodClie, Nome, CnpjCpf, Nasc, Cep, Cidade, Uf, Bairro, Ende;
};

// The customer query's condition by the typed text: a text of more than 6 characters by its digits, a shorter
// one padded with "0" to 6; up to 6 the code, up to 11 the CPF, up to 14 the CNPJ, longer nothing.
std::string EtiquetaCliente_Sql(const std::string& pTexto);
// The customer into pCliente; false when there is no active customer for the text.
bool EtiquetaCliente_Localizar(TIBCConnection& pBanco, const std::string& pTexto, TEtiquetaCliente& pCliente);
// The customer's labels into the list: the row of its document grows by the quantity, else a row is appended.
void EtiquetaCliente_Adicionar(TVirtualTable& pLista, const TEtiquetaCliente& pCliente, int pQuant,
                               const std::string& pPedido);

class TFrmEtiquetaDeCodigoDeBarras_Novo : public TForm {
public:
    explicit TFrmEtiquetaDeCodigoDeBarras_Novo(TComponent* AOwner);
    ~TFrmEtiquetaDeCodigoDeBarras_Novo() override;

    // The labels to print (the fields of EtiquetaLista_CriarCampos).
    TVirtualTable cdsEtiquetas;
    // Every model the screen can print and their items (lkNomeCampo numbered), and the editor's one model and
    // its items (lkNomeCampo_Apelido).
    TVirtualTable cdsModeloEtiqueta, cdsModeloEtiquetaItem, cdsCadModeloEtiqueta, cdsCadModeloEtiquetaItem;

    // Pages: the label page and the model editor "Cad.Etiqueta" (one shown at a time).
    TPanel *pnlEtiquetas, *pnlCadEtiqueta;

    TPageControl* PageControl1;  // tabs of the label page
    TTabSheet* TabSheet7;  // "Cliente"
    TEdit* edtCodClie;
    TSpeedButton* btnPesquisar;
    TLabel *lblClie01Nome, *lblClie01Cpf, *lblClie01Nasc;
    TEdit *edtClie01Cep, *edtClie01Cidade, *edtClie01UF, *edtClie01Bairro, *edtClie01Ende;
    TEdit* edtClie01Qt;
    TBitBtn* BtnClie01Adicionar;
    TEdit* edtPedido;
    TSpeedButton* SpeedButton1;  // "Excluir"

    TTabSheet* TabSheet1;  // "Produto"
    TEdit *c_codprod, *edNumero, *mquant;
    TComboBox* c_CodBarra;
    TLabel* lblCodBarra;
    TEdit *c_descr, *c_refe, *c_Grupo, *c_titulo, *c_cor, *c_Marca, *c_Fornecedor, *c_Colecao, *c_MedidasEmbalagem;
    TEdit *EdtPreco, *EdtPrecoPromocao, *EdtPrecoAtacado, *edtTabList;
    TLabel *Lbl_Promocao, *lblPrecoPromocao;
    TBitBtn *BtnAdicionarItem, *BitBtn2;

    TTabSheet* TabSheet2;  // "Pedido"
    TPageControl* pcDocumentos;
    TTabSheet *tsCompra, *tsPedidoDeCompra, *tsTranferencia, *tsDevFabrica;
    TEdit *EdtCompra, *EdtPedidoDeCompra, *EdtTranferencia, *EdtDevFabrica;
    TSpeedButton *btnPesquisarCompra, *btnPesquisarPedidoDeCompra, *btnPesquisarTranferencia, *btnPesquisarDevFabrica;
    TBitBtn *BtnAdicionarItemCompra, *BtnAdicionarItemPedidodeCompra, *BtnAdicionarItemTranferencia,
        *BtnAdicionarItemDevFabrica;

    // Below the tabs: the list, the model chooser with the editor's button, the price choice, the buttons.
    TDBGrid* DBGrid1;
    TDBLookupComboBox* DBLookupComboBox1;
    TSpeedButton* btnCadEtiqueta;
    TRadioGroup* rgImpPreco;  // "Preço Venda", "Preço Promoção", "Não Imprime Preço"
    TBitBtn *btnImprimir, *btnImprimirA4, *btnSair;

    // The model editor: list view ("Consultar") and edit view ("Cadastro").
    TPanel *pnlCadConsultar, *pnlCadCadastro;
    TDBGrid* DBGrid4;  // the stored models
    TBitBtn *btnCadNovo, *btnAlterar, *btnCadSair;
    TEdit *edtCadId, *edtCadDescricao, *edtCadQtEtqPorLinha, *edtCadComandoQtLinha, *edtCadParcelaQt;
    TMemo *edtCadComandoConfiguracao, *edtCadLogoTexto;
    TEdit *edtCadItemOrdem, *edtCadItemNrEtiq, *edtCadItemTexto, *edtCadItemCharIni, *edtCadItemCharQt;
    TSpeedButton* spAdicionar;  // "&Adicionar"
    TComboBox* edtCadItemNomeCampo;
    TEdit* edtCadItemNomeCampoLivre;
    TSpeedButton *SpeedButton2, *btnCadItemNomeCampo_Apagar;
    TListBox *edtCadItemNomeCampoListApelido, *edtCadItemNomeCampoList;
    TEdit* edtCadItemNomeCampoListIndex;
    TDBGrid* DBGrid5;  // the items of the model being edited
    TBitBtn *btnCadSalvar, *btnCadCancelar;

    void edtCodClieKeyPress(TObject* Sender, Char& Key);
    void edtClie01QtKeyPress(TObject* Sender, Char& Key);
    void BtnClie01AdicionarClick(TObject* Sender);
    void SpeedButton1Click(TObject* Sender);
    bool LocalizarCliente(const std::string& pTexto);
    void LimparCampos();
    // The customer search: a chosen customer is loaded, cancel gives the focus back to the code.
    void btnPesquisarClick(TObject* Sender);
    void FormDestroy(TObject* Sender);

    // The label page.
    void c_codprodKeyPress(TObject* Sender, Char& Key);
    void edNumeroEnter(TObject* Sender);
    void edNumeroExit(TObject* Sender);
    void edNumeroKeyPress(TObject* Sender, Char& Key);
    void mquantKeyPress(TObject* Sender, Char& Key);
    void c_CodBarraKeyPress(TObject* Sender, Char& Key);
    void BtnAdicionarItemClick(TObject* Sender);
    void BitBtn2Click(TObject* Sender);
    void BtnAdicionarItemCompraClick(TObject* Sender);
    void BtnAdicionarItemPedidodeCompraClick(TObject* Sender);
    void BtnAdicionarItemTranferenciaClick(TObject* Sender);
    void BtnAdicionarItemDevFabricaClick(TObject* Sender);
    // The document searches: a confirmed choice goes into the number edit and is added.
    void btnPesquisarCompraClick(TObject* Sender);
    void btnPesquisarPedidoDeCompraClick(TObject* Sender);
    void btnPesquisarTranferenciaClick(TObject* Sender);
    void btnPesquisarDevFabricaClick(TObject* Sender);
    void btnSairClick(TObject* Sender);
    // The product of the typed text into the product tab; pManterCampos keeps the other edits.
    bool LocalizarProduto(bool pManterCampos, const std::string& pTexto);
    // The items of a document into the list, each through the product tab's "Adicionar".
    void AdicionarDocumento(TEtiquetaDocumento pDocumento, TEdit* pNumero);
    // The grade's name of the grade number (the profile's rule).
    std::string NomeDaGrade(const std::string& pNumero) const { return etiquetas::NomeDaGrade(pNumero); }

    // Printing (the printing unit's handlers).
    void btnImprimirClick(TObject* Sender);
    void btnImprimirA4Click(TObject* Sender);

    // The models.
    void CarregarModelos();
    void FiltrarItensDoModelo(int pId);
    // The model chosen in DBLookupComboBox1 (its Id), 0 when none.
    int ModeloEscolhido();

    // The model editor.
    void btnCadEtiquetaClick(TObject* Sender);
    void btnCadNovoClick(TObject* Sender);
    void btnAlterarClick(TObject* Sender);
    void btnCadSairClick(TObject* Sender);
    void btnCadSalvarClick(TObject* Sender);
    void btnCadCancelarClick(TObject* Sender);
    void spAdicionarClick(TObject* Sender);
    void DBGrid5DblClick(TObject* Sender);
    void DBGrid5CellClick(TColumn* Column);
    void SpeedButton2Click(TObject* Sender);
    void btnCadItemNomeCampo_ApagarClick(TObject* Sender);
    void edtCadItemNomeCampoListApelidoDblClick(TObject* Sender);
    void edtCadItemNomeCampoChange(TObject* Sender);
    void edtCadItemNomeCampoKeyPress(TObject* Sender, Char& Key);
    void edtCadItemNomeCampoLivreKeyPress(TObject* Sender, Char& Key);
    void FormCloseQuery(TObject* Sender, bool& CanClose);

private:
    void CriarPaginaEtiquetas();
    void CriarPaginaCadastro();
    void MostrarModelosNoEscolhedor();
    void ItemEditorLimpar();
    void EntradaEditorLimpar();
    void CadastroParaModelo(TEtiquetaModelo& pModelo);
    void ModeloParaCadastro(const TEtiquetaModelo& pModelo);
    void CadastroFechar();
    void PaginaEtiquetasMostrar();
    void Dimensionar(int pLargura, int pAltura);
    void EntradasMostrar();
    bool CadastroNoEditor() const;
    void ItemApagar();
    // Enter with an empty product code: the product search; a choice is looked up as typed.
    void ProdutoPesquisar();
    // A customer found (typed or chosen) into the customer tab; false, with its message, without a document.
    bool ClienteMostrar(const TEtiquetaCliente& pCliente);
    // The document number a search handed back into its edit, then its "Adicionar"; empty: the edit gets the focus.
    void DocumentoEscolhido(TEtiquetaDocumento pDocumento, TEdit* pNumero, const std::string& pPedido);
    // The print buttons' checks (a model, a list); the chosen model with its items.
    bool ImpressaoVerificar(TEtiquetaModelo& pModelo);
    // After a print, also a failed one: the focus back, the error, and "Impressão ok?".
    void ImpressaoConcluir(const std::string& pErro);

    TEtiquetaCliente m_cliente;
    std::vector<TEtiquetaEntrada> m_entradas;  // the composer's entries
    std::unique_ptr<TDataSetModel> m_modeloLista, m_modeloModelos, m_modeloItens;
    bool m_enterDoCodigo = false;
    bool m_porCodBarra = false;  // vAbrirQLocalizaProduto_CodBarra
    std::string m_numeroOld;     // vNumeroOld
    TEtiquetaProduto m_produto;
    bool m_produtoAchado = false;
    // The customer search lives as long as the screen.
    cadastros::TfrmPesquisaDeClientes* m_pesquisaClientes = nullptr;
};

extern TFrmEtiquetaDeCodigoDeBarras_Novo* FrmEtiquetaDeCodigoDeBarras_Novo;

} // namespace etiquetas
