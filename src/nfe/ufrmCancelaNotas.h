// ufrmCancelaNotas.h - the note cancellation screen "Cancelamento de notas": the documents in force of the
// station's store for a period, one of which is cancelled (an NF-e or NFC-e first at the tax authority), then
// its order and NOTA01 row are marked. The transfer and the return screens open it with their movement type.
//
// The authority's cancellation is committed before the marking: a marking that fails leaves the document
// cancelled there (its event stored), and cancelling it again only marks it.
#pragma once
#include "core/bibliotecaDBComandos.h"
#include "plataforma/dados/grade.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Grids.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"
#include <memory>
#include <string>

namespace nfe {

// The justification sent to the tax authority with every cancellation; the typed reason goes to MOTIVO.
inline constexpr const char* cCancelaNotas_Justificativa = "CLIENTE DESISTIU DA COMPRA";

// The list's query with the marker "/*Filtro*/" where the filter goes.
extern const char* const cCancelaNotas_Sql;

// What the selection page asks for.
struct TCancelaNotasFiltro {
    bool Vendas = true, Compras = true, Transferencias = true, DevCliente = true, DevFabrica = true;
    TDateTime DataIni = 0, DataFim = 0;
    std::string Loja;
    bool SomenteNFe = false;
};
// The filter text with its values bound into pParametros; no type ticked lists nothing.
std::string CancelaNotas_Filtro(const TCancelaNotasFiltro& pFiltro, core::TSqlParametros& pParametros);
// The order type a cancelled order takes ("1" "Z", "2" "P", "3" "R", "5" "Y", "6" "Q", "7" "O"); empty for a type
// that cannot be cancelled here.
std::string CancelaNotas_TipoCancelado(const std::string& pTipo);
// The electronic documents (model 55, 65) may be cancelled only up to the day before the business date, on that
// day until the note's time of day; any other model at any date.
bool CancelaNotas_NoPrazo(const std::string& pCodMod, TDateTime pDataNota, const std::string& pHoraNota,
                          TDateTime pDataHoje, TDateTime pAgora);

// The row to cancel.
struct TNotaACancelar {
    std::string Pedido, Tipo, Numero, NF, CodMod, Hora;
    TDateTime Data = 0;
};

class TCancelaNotasRegras {
public:
    // The refusal of the reason or of the time limit, as its box says it; empty when the row may be cancelled.
    std::string Validar(const TNotaACancelar& pNota, const std::string& pMotivo) const;
    // Cancels the row (the caller asked the user): at the authority when electronic in a store that issues them
    // here, then the marking of the order and the note, in the sale transaction; the outcome's box. True when
    // marked.
    bool Cancelar(TForm* pForm, const TNotaACancelar& pNota, const std::string& pMotivo);
};

class TfrmCancelaNotas : public TForm {
public:
    explicit TfrmCancelaNotas(TComponent* AOwner);
    ~TfrmCancelaNotas() override;

    std::string vSelTipo;   // movement type to preselect; empty for all
    bool vSelSoNFe = false;  // "Somente NF-e" cannot be changed
    std::string vQryInicial_Nota01;

    TIBCQuery NOTA01;
    TNotebook* Notebook1;
    TCheckBox *cbSoNFe, *cbVendas, *cbCompras, *cbTransferencias, *cbDevCliente, *cbDevFabrica;
    TDateEdit *edDataIni, *edDataFim;
    TComboBox* cbLoja;
    TButton *btnOk, *btnCancelaNota, *btnVoltar, *btnCancelar;
    TDBGrid* DBGrid1;
    TLabel* lblChave;
    TEdit* edMotivo;

    void FormShow(TObject* Sender);
    void btnOkClick(TObject* Sender);
    void btnCancelaNotaClick(TObject* Sender);
    void btnVoltarClick(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    // The page of the list's state and the window's size.
    void PaginaEscolher();
    TNotaACancelar NotaAtual() const;

private:
    bool AbrirLista();
    TCancelaNotasRegras m_regras;
    std::unique_ptr<TDataSetModel> m_modelo;
    TPanel *pnSelecao, *pnCancelamento;
};

extern TfrmCancelaNotas* frmCancelaNotas;

// Checks the store's certificate (the outcome does not stop the screen) and, with the user's right
// "frmCancelaNotas", shows the screen with the type preselected.
void CancelaNotas_Abrir(TForm* pOwner, const std::string& pTipo, bool pSoNFe);

} // namespace nfe
