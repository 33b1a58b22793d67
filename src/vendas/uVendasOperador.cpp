// uVendasOperador.cpp
#include "vendas/uVendasOperador.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uAcessoModulo.h"

namespace vendas {

namespace {

// Closes the caller's query when the scope ends, so early returns and exceptions leave it closed
// too. It holds a reference, so the query must outlive it.
struct Fechar {
    TIBCQuery& q;
    ~Fechar() { q.Close(); }
};

} // namespace

bool Operador_PlacaSeparar(const std::string& pTexto, std::string& pPlaca, std::string& pOperador)
{
    if (core::TextoTamanho(pTexto) <= 6)
        return false;
    // The tag keeps the whole padded text, operator digits included: "1234567" becomes tag
    // "01234567" and operator "01".
    pPlaca = core::ZerosEsquerda(pTexto, 8);
    pOperador = core::TextoCopia(pPlaca, 1, core::TextoTamanho(pPlaca) - 6);
    return true;
}

std::string Operador_Normalizar(const std::string& pCodigo)
{
    // Leading zeros and outer blanks go, so " 007 " and "7" both give "7".
    return IntToStr(StrToIntDef(Trim(pCodigo), 0));
}

bool Pedi01Conf_PlacaEmUso(TIBCQuery& pQuery, const std::string& pPlaca)
{
    Fechar fechar{pQuery};
    // The typed text may be longer than the column: the cast keeps the comparison from truncating it.
    return core::Sql_Abrir(pQuery,
                           "select first 1 PEDIDO from PEDI01_CONF where PLACA_CONF = cast(:PLACA as varchar(20))",
                           {{"PLACA", pPlaca}}) &&
           !pQuery.IsEmpty();
}

TOperadorSituacao Operador_Situacao(TIBCQuery& pQuery, int pCodigo, int pLoja, std::string& pNome)
{
    Fechar fechar{pQuery};
    // A failed query ends as Inexistente too, just like a code without a row.
    if (!core::Sql_Abrir(pQuery, "select Codigo, nome, loja from usuario where Codigo = :CODIGO",
                         {{"CODIGO", TValor(pCodigo)}}) ||
        pQuery.IsEmpty())
        return TOperadorSituacao::Inexistente;
    // Name and store are copied out before the query closes, as they belong to its current row. A
    // store that is not a number becomes -1.
    const std::string nome = pQuery.FieldByName("nome").AsString();
    const int loja = StrToIntDef(Trim(pQuery.FieldByName("loja").AsString()), -1);
    pQuery.Close();
    // A user without this right is accepted in whatever store; pNome is filled only for Valido.
    if (shell::Acesso_ModuloDireitoUsuario(pCodigo, "ResumodoDiaPorOperador", "ENTRAR") && loja != pLoja)
        return TOperadorSituacao::OutraLoja;
    pNome = nome;
    return TOperadorSituacao::Valido;
}

} // namespace vendas
