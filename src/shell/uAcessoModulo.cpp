// uAcessoModulo.cpp
#include "shell/uAcessoModulo.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaMensagens.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uDMMaster.h"
#include "shell/uSessao.h"

namespace shell {

// Answers access questions from the database through the queries owned by DMMaster, with false
// whenever DMMaster is missing. The checks for the logged-in operator build on each other: the one
// with a denial box calls the plain one, which passes V_OPERADOR to the per-user check. Rights are
// compared with "S" only after a row was found. The queries are shared, so a result left open by
// other code in Consulta or Consulta3 does not survive a call here.
bool Acesso_ModuloLoja(const std::string& pModulo, const std::string& pLoja)
{
    if (!DMMaster)
        return false;
    TIBCQuery& q = DMMaster->Consulta;
    const bool ok = core::Sql_Abrir(q, "select entrar from LOJA01_MODULO \r\nwhere (codloja=:CODLOJA) and (modulo=:MODULO)",
                                    {{"CODLOJA", TValor(pLoja)}, {"MODULO", TValor(pModulo)}}) &&
                    !q.Eof() && q.FieldByName("ENTRAR").AsString() == "S";
    q.Close();
    return ok;
}

bool Acesso_ModuloUsuario(int pUsuario, const std::string& pModulo)
{
    if (!DMMaster)
        return false;
    // The field is read only when the lookup succeeded; a user without a row for the module is
    // refused.
    const bool ok = DMMaster->LocalizaUsuarioModuloPorModulo(pUsuario, pModulo) &&
                    DMMaster->MODULO.FieldByName("ENTRAR").AsString() == "S";
    // Closed on both outcomes, unlike Acesso_ModuloDireitoUsuario, which leaves MODULO open for
    // its caller.
    DMMaster->MODULO.Close();
    return ok;
}

bool Acesso_Modulo(const std::string& pModulo)
{
    return Acesso_ModuloUsuario(static_cast<int>(estado::sessao.V_OPERADOR), pModulo);
}

bool Acesso_ModuloMsg(const std::string& pModulo)
{
    if (Acesso_Modulo(pModulo))
        return true;
    core::Msg_Informacao("Desculpe. Você não está autorizado a entrar neste módulo do sistema.\r\rAcesso Negado !!!",
                         core::cCaixaPadrao);
    return false;
}

std::string Acesso_ColunaDireito(const std::string& pDireito)
{
    // Answers the list's own spelling, so the caller's text never becomes a field name: "incluir"
    // gives "INCLUIR", "APAGAR" gives an empty string.
    for (const char* coluna : {"ENTRAR", "INCLUIR", "ALTERAR", "EXCLUIR", "PESQUISAR"})
        if (SameText(pDireito, coluna))
            return coluna;
    return {};
}

bool Acesso_ModuloDireitoUsuario(int pUsuario, const std::string& pModulo, const std::string& pDireito)
{
    const std::string coluna = Acesso_ColunaDireito(pDireito);
    // An unknown right is refused before the database is asked.
    if (coluna.empty() || !DMMaster)
        return false;
    // The row stays open on MODULO: callers may read its other rights.
    return DMMaster->LocalizaUsuarioModuloPorModulo(pUsuario, pModulo) &&
           DMMaster->MODULO.FieldByName(coluna).AsString() == "S";
}

bool Acesso_ModuloDireito(const std::string& pModulo, const std::string& pDireito)
{
    return Acesso_ModuloDireitoUsuario(static_cast<int>(estado::sessao.V_OPERADOR), pModulo, pDireito);
}

bool Acesso_Gerente(bool pMostrarMsg)
{
    bool gerente = false;
    if (DMMaster) {
        // Opened directly: a database error here goes to the program's exception handler.
        TIBCQuery& q = DMMaster->Consulta3;
        q.Close();
        q.SQL("select u.GERENTE from usuario u where u.codigo = :CODIGO");
        q.ParamByName("CODIGO").AsInteger(vCodUsr);
        q.Open();
        // No row for vCodUsr means not a manager.
        gerente = !q.Eof() && q.Fields(0).AsString() == "S";
    }
    if (!gerente && pMostrarMsg)
        core::Msg_Erro("Você necessita de acesso de \"Gerente\" para esse módulo!", core::cCaixaPadrao);
    return gerente;
}

} // namespace shell
