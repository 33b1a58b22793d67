/*
 * Shows the progress of the start-up and finds out whether the server answers and the database has
 * the tables the program needs. The window and the database routines meet in frmSplash:
 * Db_ServidorTestar writes its steps on the splash when it is showing and works silently
 * otherwise. The table routines share the cached list vDbTabelas, filled from the Firebird
 * catalogue at the first question and reused by later ones. Db_TabelasObrigatorias renews that
 * list, sets the photo flag from it and then checks the schema version, so it belongs before code
 * that relies on either.
 */
#include "programa/uFrmSplash.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaLayout.h"
#include "core/bibliotecaMensagens.h"
#include "esquema/Esquema.h"
#include "estado/Sessao.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/windows/Pastas.h"
#include "shell/bibliotecaDBConnection.h"
#include "shell/uConfiguracaoEstacao.h"
#include <filesystem>
#include <memory>

namespace shell {

TfrmSplash* frmSplash = nullptr;
core::TDynamicStringArray vDbTabelas;
bool vDbTemCad_Foto = false;

namespace {

// The splash shows the step text only while it is on the screen.
bool SplashVisivel()
{
    return frmSplash && frmSplash->Showing();
}


} // namespace

TfrmSplash::TfrmSplash(TComponent* AOwner) : TForm(AOwner)
{
    // The window has no border or caption, so the picture panel is all the user sees. FormCreate
    // settles the final size.
    BorderStyle(bsNone);
    Position(poScreenCenter);
    Panel2 = core::Controle_NaTela<TPanel>(this, 0, 0, 520, 330);
    Panel2->Color(clOlive);
    Image4 = core::Controle_NaTela<TImage>(Panel2, 0, 0, 520, 260);
    Image3 = core::Controle_NaTela<TImage>(Panel2, 16, 16, 120, 60);
    img_pnl_logotipo = core::Controle_NaTela<TImage>(Panel2, 384, 16, 120, 60);
    lblAguarde = core::Controle_NaTela<TLabel>(Panel2, 16, 200, 200, 20);
    lblAguarde->Caption("Aguarde, carregando...");
    Label9 = core::Controle_NaTela<TLabel>(Panel2, 16, 90, 120, 24);
    Label9->Caption("Vendas");
    LblCarregarObjeto = core::Controle_NaTela<TLabel>(Panel2, 16, 120, 488, 70);
    LblCarregarObjeto->AutoSize(false);
    LblCarregarObjeto->Alignment(taCenter);
    MemoInformacao = core::Controle_NaTela<TMemo>(Panel2, 0, 260, 520, 70);
    OnCreate = [this](TObject* s) { FormCreate(s); };
}

void TfrmSplash::FormCreate(TObject*)
{
    core::Panel_BevelOuter({Panel2}, bvNone);
    LblCarregarObjeto->Caption("");
    Panel2->Width(Image4->Width());
    MemoInformacao->Visible(false);
    // The memo's strip is cut from the panel once the memo is hidden: 330 - 70 leaves 260, the
    // height of Image4. The form's client area is taken from the panel afterwards, so these steps
    // must stay in this order.
    Panel2->Height(Panel2->Height() - MemoInformacao->Height());
    ClientWidth(Panel2->Width());
    ClientHeight(Panel2->Height());
    LblCarregarObjeto->Layout(tlCenter);
    LblCarregarObjeto->WordWrap(true);
}

// Static, so start-up code can report a step without holding the form; it works on the global
// frmSplash.
void TfrmSplash::CarregarObjeto(const std::string& pNomeObj)
{
    if (!frmSplash)
        return;
    if (!frmSplash->Showing())
        frmSplash->Show();
    frmSplash->LblCarregarObjeto->Caption(pNomeObj);
    // Repaint draws at once, without waiting for the message loop, which does not run while a long
    // start-up step is working.
    frmSplash->Repaint();
}

bool Db_ServidorTestar(const std::string& servidor)
{
    // Remembered before the test because CarregarObjeto would bring up a hidden splash. The step
    // text is saved and put back only if the splash was showing at this point.
    const bool mostrar = SplashVisivel();
    std::string anterior;
    const std::string texto = "Testando servidor\r\n[" + servidor + "]";
    if (mostrar) {
        anterior = frmSplash->LblCarregarObjeto->Caption();
        TfrmSplash::CarregarObjeto(texto);
    }
    const bool conectou = Config_ServidorConecta(servidor);
    // The server's text may name the account: only the failure is shown.
    if (!conectou && SplashVisivel()) {
        TfrmSplash::CarregarObjeto(texto + "\r\n" + "Falha ...");
        // Holds the failure text for a second, blocking the caller, before the earlier step text
        // replaces it. The splash is asked for again after the connection attempt instead of
        // relying on the first answer.
        Sleep(1000);
    }
    if (SplashVisivel() && mostrar)
        TfrmSplash::CarregarObjeto(anterior);
    return conectou;
}

void Db_TabelasSql(std::string& sql)
{
    // Views keep their compiled query in Rdb$View_Blr, so asking for null there leaves them out.
    // The alias Tabela is the field name Db_TabelasDoSistema reads.
    sql = "select Rdb$Relation_Name as Tabela\r\n"
          "from   Rdb$Relations\r\n"
          "where (Rdb$Flags = 1) and (Rdb$View_Blr is null) ";
}

bool Db_TabelasDoSistema(TIBCQuery& consulta, bool atualizar)
{
    // Clearing comes before the query, so a failed refresh leaves an empty list and not an old
    // one. An empty list also counts as not loaded, and the next call queries again.
    if (atualizar)
        vDbTabelas.clear();
    if (!vDbTabelas.empty())
        return true;
    std::string sql;
    Db_TabelasSql(sql);
    if (!core::Sql_Abrir(consulta, sql) || consulta.IsEmpty())
        return false;
    for (consulta.First(); !consulta.Eof(); consulta.Next())
        // Catalogue names come in CHAR columns, padded with blanks.
        vDbTabelas.push_back(TrimRight(consulta.FieldByName("Tabela").AsString()));
    return true;
}

bool Db_TabelaExiste(TIBCQuery& consulta, const std::string& tabela)
{
    // False covers two cases: the table is not in the list, or the list could not be read.
    if (!Db_TabelasDoSistema(consulta, false))
        return false;
    // Firebird stores unquoted names in upper case, so a search for "Cad_Foto" has to match
    // "CAD_FOTO".
    for (const auto& t : vDbTabelas)
        if (SameText(t, tabela))
            return true;
    return false;
}

bool Db_VerificaTabela(TForm* form, TIBCConnection& conexao, const std::string& tabela, bool mostrarMensagem)
{
    std::unique_ptr<TIBCQuery> consulta;
    core::Sql_QueryCriar(conexao, consulta);
    // Uses the cached list: a table created after the listing is not found until a call with
    // atualizar renews it.
    if (Db_TabelaExiste(*consulta, UpperCase(tabela)))
        return true;
    if (mostrarMensagem)
        core::Msg_InformacaoForm(form,
                                 "A tabela \"" + Db_TabelaDescricao(tabela) + "\" não existe," + "\r\n" +
                                     "informar equipe de suporte!",
                                 core::cCaixaPadrao);
    return false;
}

bool Db_TabelasObrigatorias(TIBCQuery& consulta)
{
    // The list is always renewed here, so the check reflects the database now connected and not
    // one listed earlier.
    if (!Db_TabelasDoSistema(consulta, true))
        return false;
    vDbTemCad_Foto = Db_TabelaExiste(consulta, "Cad_Foto");
    // The core's picture routines read the session's flag.
    estado::sessao.vDbTemCad_Foto = vDbTemCad_Foto;
    // A database whose creation stopped part way lacks tables the program needs: it is never opened as whole.
    TIBCConnection* conexao = consulta.Connection();
    // A query without a connection has no version to check, and the table list alone decides.
    if (!conexao)
        return true;
    switch (esquema::Versao_Situacao(*conexao)) {
    case esquema::TSituacaoVersao::Completa:
        return true;
    case esquema::TSituacaoVersao::SemTabela:
        core::Msg_Erro("O banco de dados \"" + conexao->Database() + "\" não tem o registro da versão do esquema,\r\n"
                       "ele não foi criado pelo mervan-db. Informar equipe de suporte!", core::cCaixaPadrao);
        return false;
    // Leaves the switch for the message below, which also refuses any situation without a case of
    // its own.
    case esquema::TSituacaoVersao::Incompleta:
        break;
    }
    core::Msg_Erro("O banco de dados \"" + conexao->Database() + "\" está incompleto: a criação dele não terminou.\r\n"
                   "Crie o banco novamente (mervan-db criar) ou informe a equipe de suporte!", core::cCaixaPadrao);
    return false;
}

std::string Db_TabelaNome(int indice)
{
    static const char* const nomes[] = {"Forn01",        "Pedi01",     "Prod01",         "Qtda01",     "Prod01_Artigo",
                                        "Prod01_Marca",  "Grup01",     "Prod01_Colecao", "Prod01_Cor", "Prod01_Genero"};
    // The limit 10 is the number of names above; both must change together. Index 9 gives
    // "Prod01_Genero", while 10 and -1 give "".
    return indice >= 0 && indice < 10 ? nomes[indice] : std::string();
}

std::string Db_TabelaDescricao(const std::string& tabela)
{
    static const std::pair<const char*, const char*> descricoes[] = {
        {"PEDI01", "Pedido"},
        {"PEDI01TRANSP", "Transporte do pedido"},
        {"MOVI01", "Itens do pedido"},
        {"MOVI01_CONF", "Conf. de itens do pedido"},
        {"RECE01", "Contas a Receber"},
        {"PAGA01", "Contas a Pagar"},
        {"NOTA01", "Nota fiscal"},
    };
    // The keys above are in upper case, so the name is raised before comparing: "Pedi01" becomes
    // "PEDI01" and gives "Pedido", while "Forn01" has no entry and comes back as "FORN01". A new
    // key must be in upper case or it will never match.
    const std::string nome = UpperCase(tabela);
    for (const auto& [t, d] : descricoes)
        if (nome == t)
            return d;
    return nome;
}

} // namespace shell
