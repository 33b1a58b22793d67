// ufrmPesquisaDeFornecedores.h - "Pesquisa de fornecedores": suppliers, expense accounts and carriers (FORN01) by
// code, name, fantasy name, document or group, filtered by kind, handed back to the caller or written to a CSV
// file. The statement, the kind texts and the fill are plain routines here; the dialog reads its controls.
#pragma once
#include "core/bibliotecaDB.h"
#include "core/bibliotecaPesquisa.h"
#include "plataforma/dados/fd.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/StdCtrls.h"
#include <string>

namespace estoque {

enum TFor01Tipo { fornFornecedor, fornDespesa, fornTodos };

// The search keys, in the order of cbxOpcoes.
enum TFornChave { fcCodigo = 0, fcRazaoSocial, fcFantasia, fcCnpj, fcGrupo };

struct TFornFiltro {
    TFor01Tipo Tipo = fornTodos;
    bool Transportadora = false;
    bool Fornecedor = true, Despesa = true;  // the kind boxes, read with fornTodos
    int Chave = fcRazaoSocial;
    std::string Texto;
};

// The text searched under the key: a code not six characters long padded with "0" to six (shown so in the field).
std::string PesquisaDeFornecedores_Texto(int pChave, const std::string& pTexto);
// The statement; the typed text bound. A code is the text read as a number in six digits (0 when it is not one);
// the other keys match the beginning, and a text as long as the column exactly (typed "%" and "_" match themselves).
// Deleted rows ("E") are never listed.
std::string PesquisaDeFornecedores_Sql(const TFornFiltro& pFiltro, core::TSqlParametros& pParametros);
// The kind text: "Fornecedor"; "Despesa " with "[   Fixa   ]" (L06 1) or "[ Variável ]" (L06 0); otherwise "?".
std::string PesquisaDeFornecedores_SiglaDescricao(const std::string& pSigla, const TValor& pL06);
// The result list's fields, labels and calculated texts.
void PesquisaDeFornecedores_CriarLista(TVirtualTable& pLista);
// The rows of the filter into the list (emptied first); false when the read failed (reported).
bool PesquisaDeFornecedores_Consultar(TFDConnection& pConexao, const TFornFiltro& pFiltro, TVirtualTable& pLista);
// The list as a CSV file: the header of the visible fields' labels, CGC and L06 left out. False when no file was
// chosen or it could not be created.
bool PesquisaDeFornecedores_ExportarCsv(TForm* pForm, TVirtualTable& pLista, std::string& pArquivoNome);

class TfrmPesquisaDeFornecedores : public core::TPesquisa {
public:
    explicit TfrmPesquisaDeFornecedores(TComponent* AOwner);
    ~TfrmPesquisaDeFornecedores() override;

    TFor01Tipo vTipoFornecedor = fornTodos;
    bool vTransportadora = false;
    int vHeightMax = 0, vWidthMax = 0;

    TVirtualTable cdsPesquisa;
    core::TListaPesquisa Lista{*this, cdsPesquisa};  // after the list: the grid lets go of it first

    TPanel* pnlFiltroTipo;
    TCheckBox* cbFiltroFornecedor;
    TCheckBox* cbFiltroDespesa;
    TPanel* pnlFiltroOutros;
    TCheckBox* cbFiltroOutros;
    TBitBtn* Btn_CadForn;
    TBitBtn*& btnExportarExcel = btnExportar;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void btnPesquisarClick(TObject* Sender);
    void edPesquisaKeyUp(TObject* Sender, Word& Key, TShiftState Shift);
    void GeralKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void cbFiltroOutrosClick(TObject* Sender);
    void DBGrid1DrawColumnCell(TObject* Sender, const TRect& Rect, int DataCol, TColumn* Column,
                               TGridDrawState State);
    void btnExportarExcelClick(TObject* Sender);
    void Btn_CadFornClick(TObject* Sender);
};

extern TfrmPesquisaDeFornecedores* frmPesquisaDeFornecedores;

} // namespace estoque
