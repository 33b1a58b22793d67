// uFrmEtiquetaDeCodigoDeBarras.h - the older barcode-label screen "Etiquetas de código de barras.", kept for the
// company profiles that still use it: one product grade looked up, its labels written in the profile's printer
// language to the station's label port as one whole stream, or a list of products queued for the photo labels.
#pragma once
#include "etiquetas/EtiquetaAntigaDados.h"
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
#include <vector>

namespace etiquetas {

// The typed code: up to 5 characters, the code padded with "0" and no grade; longer, padded to 8, the last
// three the grade number.
struct TEtiquetaAntigaCodigo {
    std::string Codigo, Numero;
};
TEtiquetaAntigaCodigo EtiquetaAntiga_Codigo(const std::string& pTexto);

// The first stock row of a product (grade), as the lookup shows it.
struct TEtiquetaAntigaProduto {
    bool Achou = false;
    std::string CodProd, Descricao, Referencia, NomeCor, Artigo, Grupo, Numero, CodBarras;
    Currency Venda, Promocao;
    TDateTime IniProm = 0, FimProm = 0;  // 0: empty
};
// The stock rows of the code (and grade, when given); false when the query could not run (reported).
bool EtiquetaAntiga_Localizar(TIBCConnection& pBanco, const std::string& pCodigo, const std::string& pNumero,
                              TEtiquetaAntigaProduto& pProduto);

// The promotion on the business date: active or not, the text of Lbl_Promocao, the promotional price to keep
// and the price choice after the lookup.
struct TEtiquetaAntigaPromocao {
    bool Ativa = false;
    std::string Rotulo;
    Currency Promocao;
    TEtiquetaAntigaPreco Preco = TEtiquetaAntigaPreco::Venda;
};
TEtiquetaAntigaPromocao EtiquetaAntiga_Promocao(const TEtiquetaAntigaProduto& pProduto, TDateTime pDataHoje,
                                                TEtiquetaAntigaPreco pPreco);

// The quantity as a whole number; false (and 0) when the text is none.
bool EtiquetaAntiga_Quantidade(const std::string& pTexto, int& pQuantidade);

// Whether a store CNPJ is in the configured list 'A', 'B' or 'C': the installation setting
// "EtiquetaCnpjLista<letter>", CNPJs separated by ";", compared by their digits.
bool EtiquetaAntiga_CnpjNaLista(char pLista, const std::string& pCnpj);

// What a print writes: the layouts in their order and the count they print, and how the screen ends.
enum class TEtiquetaAntigaFim { CodigoCurto, Limpar, LimparFocoCodigo, FocoNumeroOuQtde };
struct TEtiquetaAntigaPlano {
    std::vector<TEtiquetaAntigaLayout> Layouts;  // empty: nothing prints (such as "KWQ" with "TLP")
    int Quantidade = 0;                          // mquant as the layouts read it
    bool CodigoEGrade = true;                    // c_codprod becomes code-and-grade first
    TEtiquetaAntigaFim Fim = TEtiquetaAntigaFim::CodigoCurto;
};
// Steps of the print for the profile, company name, CNPJ lists, printer kind and typed quantity.
TEtiquetaAntigaPlano EtiquetaAntiga_Plano(const std::string& pPerfil, const std::string& pNomeEmpresa,
                                          const std::string& pCnpj, TEtiquetaAntigaImpressora pImpressora,
                                          int pQuantidade);
// The bytes of the plan's layouts, joined; EImpressoraRecibo when the layouts are not available.
std::string EtiquetaAntiga_Bytes(const TEtiquetaAntigaPlano& pPlano, const TEtiquetaAntigaDados& pDados);
// Writes the bytes whole to the label port in one write; EImpressoraRecibo names the port and the reason.
void EtiquetaAntiga_Escrever(const std::string& pPorta, const std::string& pBytes);

// The photo-label list (vtTemp: CODIGO, DESCRICAO, REFE, NUMERO, COR, QUANT) and the report's rows.
struct TEtiquetaFotoLinha {
    std::string Codigo, Descricao, Refe, Numero, Cor;
    int Quant = 0;
};
// false when the list holds the code and grade already.
bool EtiquetaFoto_Adicionar(TVirtualTable& pLista, const TEtiquetaFotoLinha& pLinha);
// The report's rows: QUANT identical rows per list row.
void EtiquetaFoto_Reconstruir(TVirtualTable& pLista, TVirtualTable& pProdutos);
// The current list row and its report rows (same code and grade only).
void EtiquetaFoto_Excluir(TVirtualTable& pLista, TVirtualTable& pProdutos);

class TfrmEtiquetaDeCodigoDeBarras : public TForm {
public:
    explicit TfrmEtiquetaDeCodigoDeBarras(TComponent* AOwner);
    ~TfrmEtiquetaDeCodigoDeBarras() override;

    TEdit *c_codprod, *c_descr, *c_Artigo, *c_titulo, *edNumero, *c_refe, *mquant, *c_cor, *c_codBarra;
    TLabel *LblNumero, *Lbl_Promocao;
    TRadioGroup *rgImpPreco, *rgpImpressora;
    TGroupBox* GroupBox1;
    TBitBtn *BitBtn1, *BitBtn2;
    TDBGrid* DBGrid1;
    TCheckBox* cbImprimirGradeDeProdutos;
    TBitBtn *btnImprimir, *btnSair;
    TVirtualTable vtTemp;

    void FormShow(TObject* Sender);
    void c_codprodKeyPress(TObject* Sender, Char& Key);
    void edNumeroKeyPress(TObject* Sender, Char& Key);
    void edNumeroExit(TObject* Sender);
    void mquantKeyPress(TObject* Sender, Char& Key);
    void cbImprimirGradeDeProdutosClick(TObject* Sender);
    void rgpImpressoraClick(TObject* Sender);
    void BitBtn1Click(TObject* Sender);
    void BitBtn2Click(TObject* Sender);
    void btnImprimirClick(TObject* Sender);
    void btnSairClick(TObject* Sender);
    void LimparEdits();
    // The lookup of a typed code (and grade).
    void Localizar(const std::string& pCodigo, const std::string& pNumero);

    Currency vPreco, vPromocao;

private:
    TEtiquetaAntigaDados Dados(int pQuantidade, int pQuantidadeDigitada) const;
    void Focar(TWinControl* pControle);
    void FocarNumeroOuQtde();
    std::unique_ptr<TDataSetModel> m_modelo;
};

extern TfrmEtiquetaDeCodigoDeBarras* frmEtiquetaDeCodigoDeBarras;

} // namespace etiquetas
