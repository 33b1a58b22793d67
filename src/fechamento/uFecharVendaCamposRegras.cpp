// uFecharVendaCamposRegras.cpp
#include "fechamento/uFecharVendaCamposRegras.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaTransacao.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Controls.h"
#include <algorithm>

namespace fechamento {

// Reads and changes the stored data behind some of the closing's fields: it finds an active
// technician, turns the typed customer text into a lookup argument or a refusal, and moves an
// order to another payment document. RespTecnico_Ler borrows the caller's query and closes it
// before the final return, while TipoDoc_Trocar opens its own transaction and reports through a
// result that starts as Falhou. When the commit is not confirmed, TipoDoc_Gravado reads both
// tables over the same connection to settle the outcome.
bool RespTecnico_Ler(TIBCQuery& q, const std::string& pCodigo, std::string& pNome)
{
    const std::string codigo = core::ZerosEsquerda(Trim(pCodigo), 4);
    // A code still longer than four characters after the padding, such as "12345", is answered as
    // not found without a query, and pNome keeps its value.
    if (core::TextoTamanho(codigo) > 4)
        return false;
    q.Close();
    q.SQL("select VENDEDOR, NOMEVEND, COMISSAOVE from VEND01 \r\nwhere (SITUACAO='A') \r\n"
          "  and (TipoVend is not null) and (TipoVend='RT')\r\n  and (VENDEDOR = :VENDEDOR) \r\norder by NOMEVEND ");
    q.ParamByName("VENDEDOR").AsString(codigo);
    q.Open();
    const bool achou = !q.Eof();
    if (achou)
        pNome = Trim(q.FieldByName("NOMEVEND").AsString());
    q.Close();
    return achou;
}

TFecharVendaRapidoCadastroArgumento Cliente_ConsultaArgumento(const std::string& pDigitado,
                                                             const std::string& pMensagem)
{
    TFecharVendaRapidoCadastroArgumento a = RapidoCliente_CadastroArgumento(pDigitado);
    if (!a.Abrir || a.Campo == "CODCLIE")
        return a;
    const std::string t = Trim(pDigitado);
    // The first test demands a digit, so "(11) 98765-4321" counts as a number while "()-" does
    // not, though its characters are in the permitted set.
    const bool numero = std::any_of(t.begin(), t.end(), [](unsigned char c) { return std::isdigit(c); }) &&
                        std::all_of(t.begin(), t.end(), [](unsigned char c) {
                            return std::isdigit(c) || std::string_view(" ()-./+").find(char(c)) != std::string_view::npos;
                        });
    if (numero)
        return a;
    // Drops the argument already filled in, so that the refusal carries the notice and no leftover
    // field to search.
    a = {};
    a.Aviso = Aviso(pMensagem.empty() ? "Cliente não encontrado!" : pMensagem, {350, 220}, fcCliente);
    return a;
}

bool TipoDoc_SenhaDispensada(const TFecharVendaTipoDocSenha& p)
{
    return p.Balanca || p.PerfilZKX || p.NaoMostraFormaPgto;
}

bool TipoDoc_SenhaAutoriza(int pModalResult) { return pModalResult == mrOk; }

namespace {

// Both rows of the order carry the code.
bool TipoDoc_Gravado(TIBCConnection& pBanco, const std::string& pPedido, const std::string& pCodigo)
{
    TIBCQuery q(pBanco);
    if (!core::Sql_Abrir(q,
                         "select (select count(*) from RECE01 where PEDIDO = :P1 and coalesce(TIPODOC, '') <> :C1) as RECE, "
                         "(select count(*) from PEDI01 where PEDIDO = :P2 and TPG = :C2) as PEDI from RDB$DATABASE",
                         {{"P1", pPedido}, {"C1", pCodigo}, {"P2", pPedido}, {"C2", pCodigo}}))
        return false;
    // No receivable may hold another code, and a null one counts as another through the coalesce.
    // An order without receivables passes this half, so the header must also be found with the
    // code.
    const bool gravado = q.FieldByName("RECE").AsInteger() == 0 && q.FieldByName("PEDI").AsInteger() > 0;
    q.Close();
    return gravado;
}

} // namespace

TFecharVendaTipoDocTroca TipoDoc_Trocar(TIBCConnection& pBanco, const std::string& pPedido,
                                        const std::string& pDescricao)
{
    TFecharVendaTipoDocTroca r;
    {
        // The inner block destroys this scope before the read-back below, which therefore runs
        // after the doubtful transaction has been left.
        core::TTransacaoEscopo t(pBanco);
        if (!t.Iniciada())
            return r;
        TIBCQuery& q = t.Query();
        try {
            q.Close();
            q.SQL("select CODIGO from TIPO_DOC where DESCRICAO = :DESCRICAO");
            q.ParamByName("DESCRICAO").AsString(pDescricao);
            q.Open();
            if (q.Eof()) {
                q.Close();
                r.Resultado = TFecharVendaTipoDocTroca::NaoEncontrado;
                return r;
            }
            r.Codigo = Trim(q.FieldByName("CODIGO").AsString());
            q.Close();
            q.SQL(" update rece01 set tipodoc=:CODIGO where pedido = :PEDIDO");
            q.ParamByName("CODIGO").AsString(r.Codigo);
            q.ParamByName("PEDIDO").AsString(pPedido);
            q.ExecSQL();
            q.SQL(" update pedi01 set tpg=:CODIGO where pedido = :PEDIDO");
            q.ParamByName("CODIGO").AsString(r.Codigo);
            q.ParamByName("PEDIDO").AsString(pPedido);
            q.ExecSQL();
        } catch (const EDatabaseError& e) {
            q.Close();
            // Resultado is still Falhou here, and the return leaves without Confirmar, so a failed
            // second update does not leave the first one standing alone.
            r.Erro = std::string("Falha gravar os dados:\r\n") + e.what();
            return r;
        }
        if (t.Confirmar()) {
            r.Resultado = TFecharVendaTipoDocTroca::Gravado;
            return r;
        }
    }
    // The commit did not answer yes (its failure is already told): the rows say whether it landed.
    if (TipoDoc_Gravado(pBanco, pPedido, r.Codigo))
        r.Resultado = TFecharVendaTipoDocTroca::Gravado;
    return r;
}

} // namespace fechamento
