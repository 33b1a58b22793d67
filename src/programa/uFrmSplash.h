// uFrmSplash.h - the start-up progress window, and the database-presence services of the start-up:
// the client library, the server test and the list of user tables.
#pragma once
#include "core/bibliotecaArray.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/StdCtrls.h"
#include <string>

class TIBCConnection;
class TIBCQuery;

namespace shell {

class TfrmSplash : public TForm {
public:
    explicit TfrmSplash(TComponent* AOwner);

    TPanel* Panel2;
    TImage* Image4;
    TImage* Image3;
    TImage* img_pnl_logotipo;
    TLabel* lblAguarde;
    TLabel* Label9;
    TLabel* LblCarregarObjeto;
    TMemo* MemoInformacao;

    // Shows the splash when hidden, puts the step text on it and repaints at once; "" clears the text.
    // Does nothing when there is no splash (frmSplash is null after the start-up).
    static void CarregarObjeto(const std::string& pNomeObj);

private:
    void FormCreate(TObject* Sender);
};

// The splash of the start-up; null once the start-up released it.
extern TfrmSplash* frmSplash;

// User table names of the database, read once and refilled on request.
extern core::TDynamicStringArray vDbTabelas;
// The table Cad_Foto exists: store-logo and photo routines do nothing while false.
extern bool vDbTemCad_Foto;

// Whether a connection to servidor and the station's database (vCfg_USER, vCfg_CNH, vCfg_DbPorta,
// vCfg_ServidorC) opens. Never raises; a failure shows on the splash for a second.
bool Db_ServidorTestar(const std::string& servidor);

// The listing query of the user tables.
void Db_TabelasSql(std::string& sql);
// Fills vDbTabelas through consulta (emptied first with atualizar); false when the listing has no row.
bool Db_TabelasDoSistema(TIBCQuery& consulta, bool atualizar);
// A user table of that name exists (case does not matter).
bool Db_TabelaExiste(TIBCQuery& consulta, const std::string& tabela);
// The same on a query of its own; with mostrarMensagem a missing table is told on form.
bool Db_VerificaTabela(TForm* form, TIBCConnection& conexao, const std::string& tabela, bool mostrarMensagem);
// The start-up's table check: refreshes the list and sets vDbTemCad_Foto; false when the list is empty, and
// false with an error box when the database's version record is missing or incomplete (a creation that did not
// finish).
bool Db_TabelasObrigatorias(TIBCQuery& consulta);

// Tables walked by the column update, by index 0..9; "" for any other index.
std::string Db_TabelaNome(int indice);
// The description of a table for messages; any other table is named by its upper-cased name.
std::string Db_TabelaDescricao(const std::string& tabela);

} // namespace shell
