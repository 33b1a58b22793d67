// uBuscaGenerica.h - "Seleção Simples": a check list over a two-column query of the caller (code, description)
// that hands the ticked rows back as a condition text, display texts, a "+"-joined list of per-code columns and
// the list of the ticked codes, from which callers bind their own IN list.
#pragma once
#include "core/bibliotecaDB.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ComCtrls.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/StdCtrls.h"
#include <string>
#include <vector>

namespace cadastros {

// How a caller sets the list up: program text of the caller, never typed input.
struct TBuscaGenericaAjuste {
    bool TipoCodigoString = false;  // codes are texts: quoted, never padded
    int TamanhoCodigo = 0;          // a numeric code is shown padded with "0" to this width
    std::string Tabela;             // alias with its dot put before the column, "P."
    std::string Campo;              // column compared, "LOJA"
    std::string CampoReferencia;    // prefix of the per-code columns, "LOJA"
};

struct TBuscaGenericaItem {
    std::string Codigo;     // raw, as the query gave it
    std::string Descricao;  // raw
    bool Marcado = false;
};

struct TBuscaGenericaSelecao {
    std::string Selecao;     // "P.LOJA='01' or P.LOJA='02'"
    std::string Tipo;        // the item's text for one, "VÁRIOS" for more, empty for none
    std::string Descricoes;  // trimmed upper-case descriptions joined by ", "
    std::string Referencia;  // "LOJA1+LOJA2"
    std::vector<std::string> Codigos;  // raw codes, in the list's order
};

// The visible text of an item: the (padded) code, two blanks and the description in upper case.
std::string BuscaGenerica_Texto(const TBuscaGenericaAjuste& pAjuste, const TBuscaGenericaItem& pItem);
// What the ticked items give; nothing ticked gives empty texts.
TBuscaGenericaSelecao BuscaGenerica_Resultado(const TBuscaGenericaAjuste& pAjuste,
                                              const std::vector<TBuscaGenericaItem>& pItens);
// The first item whose description starts with the typed text (read from the visible text after the code);
// -1 without one.
int BuscaGenerica_Localizar(const TBuscaGenericaAjuste& pAjuste, const std::vector<std::string>& pTextos,
                            const std::string& pTexto);
// The bound IN list of the chosen codes on pCampo: texts with TipoCodigoString, else numbers.
std::string BuscaGenerica_Condicao(const std::string& pCampo, const TBuscaGenericaAjuste& pAjuste,
                                   const std::vector<std::string>& pCodigos, core::TSqlParametros& pParametros);

class TFrmBuscaGenerica : public TForm {
public:
    explicit TFrmBuscaGenerica(TComponent* AOwner);
    ~TFrmBuscaGenerica() override;

    const std::string& EscreveSelecao() const { return m_selecao.Selecao; }
    const std::string& SelecaoCliente() const { return m_selecao.Selecao; }
    const std::string& Tipo() const { return m_selecao.Tipo; }
    const std::string& Selecao() const { return m_selecao.Descricoes; }
    const std::string& Referencia() const { return m_selecao.Referencia; }
    void Referencia(const std::string& v) { m_selecao.Referencia = v; }
    // The ticked codes, for a bound IN list (BuscaGenerica_Condicao).
    const std::vector<std::string>& Codigos() const { return m_selecao.Codigos; }

    bool TipoCodigoString() const { return m_ajuste.TipoCodigoString; }
    void TipoCodigoString(bool v) { m_ajuste.TipoCodigoString = v; }
    int TamanhoCodigo() const { return m_ajuste.TamanhoCodigo; }
    void TamanhoCodigo(int v) { m_ajuste.TamanhoCodigo = v; }
    const std::string& Tabela() const { return m_ajuste.Tabela; }
    void Tabela(const std::string& v) { m_ajuste.Tabela = v; }
    const std::string& Campo() const { return m_ajuste.Campo; }
    void Campo(const std::string& v) { m_ajuste.Campo = v; }
    const std::string& CampoReferencia() const { return m_ajuste.CampoReferencia; }
    void CampoReferencia(const std::string& v) { m_ajuste.CampoReferencia = v; }
    const TBuscaGenericaAjuste& Ajuste() const { return m_ajuste; }

    TIBCQuery ibConsulta;  // its SQL is the caller's program text
    TPanel* pnlCabecalho;
    TLabel* lblTitulo;
    TSpeedButton* btnSelecionaTodos;
    TSpeedButton* SpeedButton2;
    TEdit* EdNome;
    TPanel* pnlDaGrid;
    TCheckListBox* rxList;
    TStatusBar* StatusBar1;
    TPanel* Pnl_Rodape;
    TBitBtn* btnOk;
    TBitBtn* btnCancelar;

    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void EdNomeKeyPress(TObject* Sender, Char& Key);
    void btnSelecionaTodosClick(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);
    void btnOkClick(TObject* Sender);

private:
    std::vector<TBuscaGenericaItem> Itens() const;

    TBuscaGenericaAjuste m_ajuste;
    TBuscaGenericaSelecao m_selecao;
    std::vector<std::string> rxList_Codigo, rxList_Descricao;
};

extern TFrmBuscaGenerica* FrmBuscaGenerica;

} // namespace cadastros
