// ufrmPesquisa.h - "Pesquisa": a search over any table or derived table that the caller names, with its columns,
// search keys and column titles; the caller reads the wanted column of Consulta on mrOk.
#pragma once
#include "core/bibliotecaPesquisa.h"
#include "plataforma/dados/ibc.h"
#include <string>
#include <vector>

namespace cadastros {

// The items of a list in which every item ends with ";" ("CODFORN;NOME;"); text after the last ";" is no item.
std::vector<std::string> PesquisaSQL_Lista(const std::string& pTexto);

// One search as it goes to the database.
struct TPesquisaSQLBusca {
    std::string texto;  // the typed text as searched (a supplier code padded with "0" to 6)
    std::string sql;    // the statement, with the typed text only as :chave
    std::string chave;  // the value of :chave
};

// The search of pTexto in the column pCampo of pTabela, listing pCampos. pTabela and the column names are the
// caller's program text, never typed. The value is the text itself when it fills pTamanhoMaximo or the column
// is CODFORN, else the text followed by "%".
TPesquisaSQLBusca PesquisaSQL_Montar(const std::string& pTabela, const std::vector<std::string>& pCampos,
                                     const std::string& pCampo, const std::string& pTexto, int pTamanhoMaximo);

class TfrmPesquisaSQL : public core::TPesquisa {
public:
    explicit TfrmPesquisaSQL(TComponent* AOwner);
    ~TfrmPesquisaSQL() override;

    // After FROM: a table name or a parenthesised select.
    std::string Tabela() const { return FTabela; }
    void Tabela(const std::string& s) { FTabela = s; }
    // Lists of items each ended by ";"; setting one rebuilds its list.
    std::string Campos() const { return FCampos; }
    void Campos(const std::string& s);
    std::string Indices() const { return FIndices; }
    void Indices(const std::string& s);
    std::string Titulos() const { return FTitulos; }
    void Titulos(const std::string& s);
    // The search key selected first.
    int IndiceDefault() const { return FIndiceDefault; }
    void IndiceDefault(int i) { FIndiceDefault = i; }
    // Longest search text of the first key, and of every other key.
    int TamCampo1() const { return FTamCampo1; }
    void TamCampo1(int n) { FTamCampo1 = n; }
    int TamCampo2() const { return FTamCampo2; }
    void TamCampo2(int n) { FTamCampo2 = n; }

    std::vector<std::string> ListaDeCampos, ListaDeIndices, ListaDeTitulos;

    // On the main connection.
    TIBCQuery Consulta;
    core::TListaPesquisa Lista{*this, Consulta};

    TLabel*& lblProcura = lblPesquisa;
    TEdit*& edProcura = edPesquisa;
    TPanel*& pnlGride = pnlGrid;
    TDBGrid*& Gride = DBGrid1;
    TMemo* mmSql;  // hidden: the last statement run

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);

private:
    void Pesquisar();

    std::string FTabela, FCampos, FIndices, FTitulos;
    int FIndiceDefault = 0;
    int FTamCampo1 = 0;
    int FTamCampo2 = 0;
};

extern TfrmPesquisaSQL* frmPesquisaSQL;

} // namespace cadastros
