// uFrmPesquisaDePedi01_Tipo3ParaDevolver.h - "Pesquisa de compras não devolvidas": the transfer documents that still
// have goods not returned, found by store, period, number, destination store, note number and product, one of them
// chosen as the source order of a return transfer. The statement and the product check are plain routines here;
// the dialog reads its controls and shows their answer.
#pragma once
#include "core/bibliotecaDB.h"
#include "core/bibliotecaPesquisa.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"
#include <functional>
#include <string>

namespace estoque {

// The search kinds, in the order of cbxOpcoes.
enum TTipo3ParaDevolverChave { t3Pedido = 0, t3LojaDestino = 1, t3CupomFiscal = 2 };

struct TTipo3ParaDevolverFiltro {
    int Chave = t3LojaDestino;
    std::string Texto;
    TDateTime Data1 = 0, Data2 = 0;
    bool UmaLoja = true;  // "Selecione uma loja"
    std::string Loja;     // the store combo's text
    std::string Produto;  // product code and size, already completed; empty: any product
};

// The statement of the transfers with goods not returned; every typed value bound. "Pedido" with 10 characters
// is the number, shorter a pattern (a "%" in it stays one, and only then the period counts); "Cupom Fiscal" is the
// text read as a number in six digits (an empty text searches "000000").
std::string Tipo3ParaDevolver_Sql(const TTipo3ParaDevolverFiltro& pFiltro, core::TSqlParametros& pParametros);

// The product text completed for the statement: with the single-size parameter, up to 4 characters become a
// 5-character code with size "001", 5 characters get "001", 6 or 7 are padded to 8; without it anything shorter
// than 8 is padded to 8.
std::string Tipo3ParaDevolver_CompletarProduto(const std::string& pTexto, bool pGradeUnica);

// What leaving the product field answers.
struct TTipo3Produto {
    enum TResultado {
        Vazio,                 // nothing typed: code and description cleared
        CodBarraErro,          // a barcode not found or found twice: Mensagem in a box titled "Erro", text kept
        Recusado,              // not registered or inactive: Mensagem, the field emptied and focused
        Abandonado,            // given up without a message (a long code while EAN-13 is off): emptied, focused
        Aceito,                // Texto (code and size) and Descricao
    } Resultado = Vazio;
    std::string Texto, Descricao, Mensagem;
};
struct TTipo3ProdutoAjuste {
    std::string Empresa;  // PARAM01.EMPRESA
    bool GradeUnica = false;
    bool EAN13 = false;
};
TTipo3Produto Tipo3ParaDevolver_Produto(TIBCConnection& pConexao, const std::string& pTexto,
                                        const TTipo3ProdutoAjuste& pAjuste);
// The product field left: the code read (Tipo3ParaDevolver_Produto) and shown with its description, or cleared; a
// code refused is said (as an error with pRecusaComoErro) and the focus kept in the field (EAbort).
void Tipo3ParaDevolver_ProdutoSair(TEdit* pProduto, TEdit* pNome, bool pRecusaComoErro);

// What the searches of goods to take back share: the period, the store and the product under the key and text,
// Enter walking from one to the next and on to the search, and the chosen row closing with OK.
class TPesquisaDevolucaoPeriodo : public core::TPesquisa {
public:
    ~TPesquisaDevolucaoPeriodo() override;

    TVirtualTable cdsPedi01;
    core::TListaPesquisa Lista{*this, cdsPedi01};  // after the list: the grid lets go of it first

    TEdit*& Procura = edPesquisa;
    TBitBtn*& btnBuscar = btnPesquisar;
    TBitBtn*& btnSair = btnCancelar;
    TDateEdit* Data1;
    TDateEdit* Data2;
    TRadioGroup* RGLoja;
    TLabel* lbloja;
    TComboBox* ComboLOJA;
    TEdit* edProduto2;
    TEdit* EdtlProduto_Nome;

    void FormCreate(TObject* Sender);
    void RGLojaClick(TObject* Sender);
    void cbxOpcoesChange(TObject* Sender);
    virtual void btnBuscarClick(TObject* Sender) = 0;
    void Data1KeyPress(TObject* Sender, Char& Key);
    void Data2KeyPress(TObject* Sender, Char& Key);
    void edProduto2Exit(TObject* Sender);
    void edProduto2KeyPress(TObject* Sender, Char& Key);
    void DBGrid1DblClick(TObject* Sender);
    virtual void DBGrid1KeyPress(TObject* Sender, Char& Key) = 0;

protected:
    // pLarguraNome: the product description's width; pRecusaComoErro: a refused product is said as an error.
    TPesquisaDevolucaoPeriodo(TComponent* AOwner, const core::TPesquisaAjuste& pAjuste, int pLarguraNome,
                              bool pRecusaComoErro);
    // The showing: the last four months up to today, the station's store chosen (pLojaTravada: and fixed), the
    // texts and the list emptied.
    void PeriodoMostrar(bool pLojaTravada);
    // The period, the store and the product of the filter; the product completed in its field.
    void PeriodoLer(TDateTime& pData1, TDateTime& pData2, bool& pUmaLoja, std::string& pLoja, std::string& pProduto);
    // The statement's rows in the list, the grid focused when there are some; a date that is not one is said and
    // Data1 focused.
    void Buscar(const std::function<std::string(core::TSqlParametros&)>& pSql);

private:
    bool m_recusaComoErro;
};

class TFrmPesquisaDePedi01_Tipo3ParaDevolver : public TPesquisaDevolucaoPeriodo {
public:
    explicit TFrmPesquisaDePedi01_Tipo3ParaDevolver(TComponent* AOwner);
    ~TFrmPesquisaDePedi01_Tipo3ParaDevolver() override;

    void FormShow(TObject* Sender);
    void btnBuscarClick(TObject* Sender) override;
    void DBGrid1KeyPress(TObject* Sender, Char& Key) override;
};

extern TFrmPesquisaDePedi01_Tipo3ParaDevolver* FrmPesquisaDePedi01_Tipo3ParaDevolver;

} // namespace estoque
