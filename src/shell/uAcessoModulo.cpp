// uAcessoModulo.cpp
#include "shell/uAcessoModulo.h"
#include "core/bibliotecaDB.h"
#include "shell/uDMMaster.h"
#include "shell/uFrmPrincipal.h"

namespace shell {

namespace {

bool EntrarS(TIBCQuery& q, const std::string& sql, const core::TSqlParametros& parametros)
{
    const bool ok = core::Sql_Abrir(q, sql, parametros) && !q.Eof() && q.FieldByName("ENTRAR").AsString() == "S";
    q.Close();
    return ok;
}

} // namespace

bool Acesso_ModuloLoja(const std::string& pModulo, const std::string& pLoja)
{
    return DMMaster && EntrarS(DMMaster->Consulta,
                               "select entrar from LOJA01_MODULO \r\nwhere (codloja=:CODLOJA) and (modulo=:MODULO)",
                               {{"CODLOJA", TValor(pLoja)}, {"MODULO", TValor(pModulo)}});
}

bool Acesso_ModuloUsuario(int pUsuario, const std::string& pModulo)
{
    return DMMaster && EntrarS(DMMaster->MODULO, " select * from MODULO where (USUARIO=:USUARIO) and (MODULO=:MODULO)",
                               {{"USUARIO", TValor(pUsuario)}, {"MODULO", TValor(pModulo)}});
}

bool Acesso_Modulo(const std::string& pModulo)
{
    return frmPrincipal && Acesso_ModuloUsuario(static_cast<int>(frmPrincipal->V_OPERADOR), pModulo);
}

// Placeholders until the rights routines land.
bool Acesso_ModuloMsg(const std::string& pModulo)
{
    return Acesso_Modulo(pModulo);
}

bool Acesso_ModuloDireitoUsuario(int, const std::string&, const std::string&)
{
    return false;
}

bool Acesso_ModuloDireito(const std::string&, const std::string&)
{
    return false;
}

bool Acesso_Gerente(bool)
{
    return false;
}

} // namespace shell
