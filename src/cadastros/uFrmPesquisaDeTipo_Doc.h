// uFrmPesquisaDeTipo_Doc.h - "Pesquisa de tipo de documento": picks an active payment document of TIPO_DOC, or
// checks a typed document code without showing the form (AbrirTipo_Doc).
#pragma once
#include "core/bibliotecaDB.h"
#include "core/bibliotecaPesquisa.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/vcl/ExtCtrls.h"
#include <string>

namespace cadastros {

// The list's statement: pSqlInicial (ending in a WHERE clause) narrowed to the documents seen in sales and/or
// purchases, to the active ones unless pVerInativo, and by one field: CODIGO compares as a number where the typed
// value and the code are both numeric ("3" finds "03"), as text otherwise; DESCRICAO contains the value. Values
// go into pParametros. Ordered by description and code.
std::string PesquisaDeTipoDoc_Sql(const std::string& pSqlInicial, bool pVerInativo, bool pVerVenda, bool pVerCompra,
                                  const std::string& pNomeCampo, const std::string& pValorCampo,
                                  core::TSqlParametros& pParametros);

class TFrmPesquisaDeTipo_Doc : public core::TPesquisa {
public:
    explicit TFrmPesquisaDeTipo_Doc(TComponent* AOwner);
    ~TFrmPesquisaDeTipo_Doc() override;

    // Flags of the next list; all false again after every close.
    void SetVerInativo(bool v) { vVerInativo = v; }
    void SetVer_Venda(bool v) { vVer_Venda = v; }
    void SetVer_Compra(bool v) { vVer_Compra = v; }

    // Opens the list filtered by one field (CODIGO or DESCRICAO; any other name filters nothing); true when it
    // has rows, the current one to read. Otherwise, with pMostrarMsg, "Tipo de documento não encontrado ou não
    // ativo". A failing statement ends the program through the core's fatal path.
    bool AbrirTipo_Doc(const std::string& pNomeCampo, const std::string& pValorCampo, bool pMostrarMsg);

    // On the main connection; the design text is kept in vQryInicial_TIPO_DOC.
    TIBCQuery TIPO_DOC;
    core::TListaPesquisa Lista{*this, TIPO_DOC};

    TImage* imgBarraPesquisa;
    TPanel*& pnlRodape = pnlBotoes;
    TImage* imgBarraRodape;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void btnPesquisarClick(TObject* Sender);

private:
    std::string vQryInicial_TIPO_DOC;
    bool vVerInativo = false, vVer_Venda = false, vVer_Compra = false;
};

extern TFrmPesquisaDeTipo_Doc* FrmPesquisaDeTipo_Doc;

} // namespace cadastros
