// uFrmBuscaSimples.h - simple search dialog; one instance, made by the program block at start and kept to the end.
// The caller gives a statement that answers a code and a name; the user searches, checks rows, and the code and
// name of the first checked row come back.
#pragma once
#include "plataforma/dados/ibc.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/StdCtrls.h"
#include <string>
#include <vector>

namespace core {

// One row of the list: the code, two blanks, the name.
struct TBuscaSimplesLinha {
    std::string codigo, nome;
    std::string Texto() const { return codigo + "  " + nome; }
};

// Runs pSql on pQuery (its first parameter bound to pTexto unless pSemClausula) and gives the rows from its
// first two columns. The query's errors reach the caller; a statement without a parameter to receive the text
// raises EDatabaseError.
std::vector<TBuscaSimplesLinha> BuscaSimples_Pesquisar(TIBCQuery& pQuery, const std::string& pSql, bool pSemClausula,
                                                       const std::string& pTexto);
// The results of a row: the first 4 characters of its text, and 30 characters of the name after the code and its
// two blanks.
void BuscaSimples_Retornos(const TBuscaSimplesLinha& pLinha, std::string& pRetorno, std::string& pRetorno2);

class TFrmBuscaSimples : public TForm {
public:
    explicit TFrmBuscaSimples(TComponent* AOwner);
    ~TFrmBuscaSimples() override;

    std::string SqlPadrao() const { return v_sql; }
    void SqlPadrao(const std::string& s) { v_sql = s; }
    bool SemClausula() const { return v_clausula; }
    void SemClausula(bool v) { v_clausula = v; }
    std::string Retorno() const { return v_retorno; }
    std::string Retorno2() const { return v_retorno2; }

    TLabel* Label1;
    TSpeedButton* SpeedButton1;
    TSpeedButton* SpeedButton2;
    TEdit* EdNome;
    TCheckListBox* rxList;
    TBitBtn* btnOk;
    TBitBtn* btnCancelar;
    // On the main connection unless the caller sets one.
    TIBCQuery ibqGenerico;

    void SpeedButton1Click(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);
    void EdNomeKeyPress(TObject* Sender, Char& Key);
    void btnOkClick(TObject* Sender);
    void rxListDblClick(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

private:
    void MarcarTodos(bool marcado);

    std::string v_sql;
    bool v_clausula = false;
    std::string v_retorno, v_retorno2;
    std::vector<TBuscaSimplesLinha> m_linhas;  // parallel to rxList's items
};

extern TFrmBuscaSimples* FrmBuscaSimples;

} // namespace core
