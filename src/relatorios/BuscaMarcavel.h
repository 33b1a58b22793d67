// BuscaMarcavel.h - what the report filter pickers share: the condition text over ticked codes, and the check
// list of one master table (code and name) that the supplier and group pickers are. Their ticked codes go back
// to the report as a list, which the report binds on its own column.
#pragma once
#include "core/bibliotecaDB.h"
#include "core/bibliotecaPesquisa.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/vcl/Buttons.h"
#include <string>
#include <vector>

namespace relatorios {

// pAntes, then "<pColuna> = '<code>'" for every code, joined by " or "; empty without codes. The codes quoted.
std::string Busca_CondicaoIgual(const std::string& pAntes, const std::string& pColuna,
                                const std::vector<std::string>& pCodigos);

// "<pCampo> = :<pPrefixo>0" or "<pCampo> in (:<pPrefixo>0, …)", the codes going into pParametros; empty
// without codes. The form a report splices, on its own qualified column.
std::string Busca_Condicao(const std::string& pCampo, const std::string& pPrefixo,
                           const std::vector<std::string>& pCodigos, core::TSqlParametros& pParametros);

// What a check list's ticked rows give, in the list's order.
struct TBuscaMarcavelSelecao {
    std::string Selecao;  // " F.CodForn = '000001' or F.CodForn = '000007'"
    std::string Tipo;     // the row's text (code to its width, two blanks, name) for one, "VÁRIOS" for more
    std::vector<std::string> Codigos;  // trimmed
};

// The row's text: the code filled with blanks to pLarguraCodigo, two blanks and the name.
std::string BuscaMarcavel_Texto(const std::string& pCodigo, const std::string& pNome, int pLarguraCodigo);

// The rows of pLista (Checar, CODIGO, NOME) that are ticked: " <pColuna> = '<code>'", then " or <pColuna> = …".
TBuscaMarcavelSelecao BuscaMarcavel_Resultado(TDataSet& pLista, const std::string& pColuna, int pLarguraCodigo);

// The first row from the top whose name begins with the typed text, trimmed and upper-cased (case-sensitive);
// -1 without one.
int BuscaMarcavel_Localizar(const std::vector<std::string>& pNomes, const std::string& pTexto);

// How a check list is made: its caption, the column of its condition and its code's width.
struct TBuscaMarcavelAjuste {
    std::string Nome;
    std::string Titulo;
    std::string Coluna;       // "F.CodForn"
    int LarguraCodigo = 6;
    std::string TituloNome;   // the name column's title
};

// A check list over a two-column statement (code, name): loaded once per showing, nothing ticked; "Marca Todos"
// and "Desmarca Todos"; Enter in EdNome puts the list on the first name beginning with the text; OK gathers the
// ticks (Confirmado tells the dialog what to do next).
class TBuscaMarcavel : public core::TPesquisa {
public:
    TBuscaMarcavel(TComponent* AOwner, const TBuscaMarcavelAjuste& pAjuste);
    ~TBuscaMarcavel() override;

    const std::string& EscreveSelecao() const { return m_selecao.Selecao; }
    const std::string& SelecaoCliente() const { return m_selecao.Selecao; }
    const std::string& Tipo() const { return m_selecao.Tipo; }
    // The ticked codes, for a bound list (Busca_Condicao).
    const std::vector<std::string>& Codigos() const { return m_selecao.Codigos; }

    TClientDataSet cdsLista;  // Checar, lk_Checar, CODIGO, NOME
    core::TListaPesquisa Lista{*this, cdsLista};
    TDBGrid*& rxList = DBGrid1;
    TEdit*& EdNome = edPesquisa;
    TSpeedButton* btnMarcaTodos;
    TSpeedButton* btnDesmarcaTodos;

    void FormClose(TObject* Sender, TCloseAction& Action);
    void EdNomeEnter();
    void btnMarcaTodosClick(TObject* Sender);
    void btnDesmarcaTodosClick(TObject* Sender);

protected:
    // Fills the list from pQuery (its first column the code, its second the name), opened as it is
    // (pAbrirDireto) or through Sql_Abrir.
    void Carregar(TIBCQuery& pQuery, bool pAbrirDireto);
    // After OK gathered the ticks: the dialog's own end.
    virtual void Confirmado() = 0;

private:
    TBuscaMarcavelAjuste m_ajuste;
    TBuscaMarcavelSelecao m_selecao;
    TIBCQuery* m_query = nullptr;
};

} // namespace relatorios
