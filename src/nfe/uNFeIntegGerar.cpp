// uNFeIntegGerar.cpp
#include "nfe/uNFeIntegGerar.h"
#include "nfe/uDocumentoFiscal.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaTransacao.h"
#include "nfe/uNFeIntegTextos.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include <memory>
#include <vector>

namespace nfe {

using namespace shell;

namespace {

// Line break of the message texts built here. It is a std::string, so the conditional in Juntar
// and the concatenations below give strings without a cast.
const std::string cCrLf = "\r\n";

// The separator depends on whether text was gathered so far, so the first item gets none and no
// line break trails: {"a", "b"} gives "a\r\nb", and an empty list gives "".
std::string Juntar(const std::vector<std::string>& pItens)
{
    std::string r;
    for (const std::string& i : pItens)
        r += (r.empty() ? "" : cCrLf) + i;
    return r;
}

// The hook that hands out the main connection is tested before it is called, since it may be
// unset. Callers get a reference and need no null check; without a connection the exception ends
// the check before a query is made.
TIBCConnection& Principal()
{
    TIBCConnection* c = core::Db_ConexaoPrincipal ? core::Db_ConexaoPrincipal() : nullptr;
    if (!c)
        throw Exception("Não há conexão com o banco de dados para gerar a NF-e!");
    return *c;
}

// Trimmed, so a column holding blanks counts as empty in the checks below, which look only at
// emptiness or length.
std::string CampoGerar(TDataSet& q, const char* c) { return Trim(q.FieldByName(c).AsString()); }

// Empties the building's tables on every way out.
struct TTabelasEsvaziar {
    // Held by reference, so the state passed to NFeInteg_Emitir has to outlive this object, a
    // local of that routine.
    TNFeIntegPedido& e;
    void operator()() const
    {
        // A table that is not open is passed over. NFeInteg_Emitir calls this once by hand at its
        // start, to drop the rows of an earlier issue, and the destructor calls it again on return
        // or exception.
        for (TVirtualTable* t : {&e.Pedi01_PedidoOrigem, &e.cdsPedi01Transp})
            if (t->Active())
                t->EmptyTable();
    }
    ~TTabelasEsvaziar() { (*this)(); }
};

// The batch number of the send: the purchase's note, the order's NOTA01 number, or its own note number.
std::string Lote(const std::string& pTipo, TIBCQuery& pQuery)
{
    if (pTipo == "2")
        return CampoGerar(pQuery, "NF");
    if (pTipo == "1" || pTipo == "B")
        return CampoGerar(pQuery, "LKNOTA01_NUMERO");
    return CampoGerar(pQuery, "NUMNOTA");
}

// The registration row of the code into q; false (the message said) when the read failed or found nothing.
bool CadastroLer(TIBCQuery& q, const std::string& pSql, const std::string& pCodigo,
                 const std::function<void(const std::string& pCodigoCitado)>& pNaoAchou)
{
    // The SQL must bind its key as :CODIGO, the one parameter given here. On true the query stays
    // open on the row found; the caller reads it and closes it.
    if (!core::Sql_Abrir(q, pSql, {{"CODIGO", TValor(pCodigo)}}, true))
        return false;
    if (!q.Eof())
        return true;
    // Closed before the callback runs, so the query is not held open while the message waits for
    // the user.
    q.Close();
    pNaoAchou(core::Sql_Texto(pCodigo));
    return false;
}

// What a registration lacks, one item a line, for the user to fix.
std::string CadastroFalta(const std::string& pCadastro, const std::string& pCodigo,
                          const std::vector<std::string>& pFalta)
{
    return "O cadastro de " + pCadastro + " \"" + pCodigo + "\" falta corrigir:" + cCrLf + Juntar(pFalta) + cCrLf +
           cCrLf + "Verifique!";
}

} // namespace

// Gathers the faults of the registration in one list and shows them in a single message. A blank
// code, a failed read and an unknown customer also give false, each before the list is started.
bool NFeInteg_ClienteConferir(TForm* pForm, const std::string& pCliente)
{
    if (Trim(pCliente).empty()) {
        NFeMensagens().Informacao(pForm, "Não foi informado o cliente!", core::cCaixaPadrao);
        return false;
    }
    TIBCQuery q(Principal());
    if (!CadastroLer(q,
                     " select c.codclie, C.CGC, C.CPF, ENDE, BAIRRO, c.COD_CIDA, c.COD_UF, c.CEP \r\n"
                     " from clie01 c \r\n where c.codclie = :CODIGO",
                     pCliente, [&](const std::string& citado) {
                         NFeMensagens().Informacao(pForm, "Não foi possível localizar o Cliente " + citado + "!",
                                                   core::cCaixaEstreita);
                     }))
        return false;
    std::vector<std::string> falta;
    const std::string uf = CampoGerar(q, "COD_UF");
    if (uf != "99") {
        const std::string cpf = core::LimpaCpf(CampoGerar(q, "CPF")), cnpj = core::LimpaCnpj(CampoGerar(q, "CGC"));
        // One of the two numbers is enough, but each one that is filled must pass its own check: a
        // valid CNPJ beside an invalid CPF is still reported.
        if (cpf.empty() && cnpj.empty())
            falta.push_back("* campo \"CPF\" ou \"CNPJ\"");
        else if ((!cpf.empty() && !core::CpfValido(nullptr, cpf, false)) ||
                 (!cnpj.empty() && !core::CnpjValido(nullptr, cnpj, false)))
            falta.push_back("* campo \"CPF\" ou \"CNPJ\" com preenchimento inválido!");
    }
    // District, CEP, UF and city are looked at only once the address has two characters or more.
    // With a shorter one, the address stands in the list for the whole block.
    if (CampoGerar(q, "ENDE").size() < 2)
        falta.push_back("* campo \"Endereço\"");
    else {
        if (CampoGerar(q, "BAIRRO").size() < 2)
            falta.push_back("* campo \"BAIRRO\"");
        const size_t cep = NFeInteg_TextoNormalizar(CampoGerar(q, "CEP")).size();
        if (cep >= 1 && cep <= 7)
            falta.push_back("* campo \"CEP\"");
        if (uf.empty())
            falta.push_back("* campo \"UF\"");
        if (CampoGerar(q, "COD_CIDA").empty())
            falta.push_back("* campo \"Cidade\"");
    }
    q.Close();
    if (falta.empty())
        return true;
    NFeMensagens().Informacao(pForm, CadastroFalta("cliente", pCliente, falta), core::cCaixaEstreita);
    return false;
}

// Same course as the customer's check, but without a form: the messages get no parent window. Each
// field is tested on its own here, so the list names every one that is lacking.
bool NFeInteg_LojaConferir(const std::string& pLoja)
{
    if (Trim(pLoja).empty()) {
        NFeMensagens().Erro(nullptr, "Não foi informado a loja!", core::cCaixaPadrao);
        return false;
    }
    TIBCQuery q(Principal());
    if (!CadastroLer(q,
                     " select l.codloja, l.endereco, l.bairro, l.cod_cida, l.cod_uf, l.cep \r\n"
                     " from loja01 l \r\n where l.codloja = :CODIGO",
                     pLoja, [](const std::string& citado) {
                         NFeMensagens().Erro(nullptr, "Não foi possível localizar a Loja " + citado + "!",
                                             core::cCaixaPadrao);
                     }))
        return false;
    std::vector<std::string> falta;
    if (CampoGerar(q, "COD_UF").empty())
        falta.push_back("* campo \"UF\"");
    if (CampoGerar(q, "COD_CIDA").empty())
        falta.push_back("* campo \"Cidade\"");
    if (CampoGerar(q, "ENDERECO").empty())
        falta.push_back("* campo \"Endereço\"");
    if (CampoGerar(q, "BAIRRO").empty())
        falta.push_back("* campo \"BAIRRO\"");
    // Measured after normalizing, so the count is of the cleaned text. A blank CEP has length 0
    // and is listed too.
    if (NFeInteg_TextoNormalizar(CampoGerar(q, "CEP")).size() < 8)
        falta.push_back("* campo \"CEP\"");
    q.Close();
    if (falta.empty())
        return true;
    NFeMensagens().Erro(nullptr, CadastroFalta("Loja", pLoja, falta), core::cCaixaPadrao);
    return false;
}

bool NFeInteg_Emitir(TForm* pForm, TNFeIntegPedido& pEstado, const std::string& pLoja, const std::string& pPedido,
                     bool pPrevia, const std::string& pTextoExtra, bool pImprimir,
                     std::optional<TNFeImpressao> pImpressao)
{
    TTabelasEsvaziar esvaziar{pEstado};
    // The state object may be used for several issues, so rows left by the last one are dropped
    // before anything is loaded.
    esvaziar();
    pEstado.vLoja = pLoja;
    // Tested before the service, the wait form and the components are touched, so a store without
    // NF-e leaves with a message and nothing to undo.
    if (!vLojaMod_UtilizarNFe_Acbr) {
        NFeMensagens().Informacao(pForm, "Essa loja não foi configurada no sistema para emitir NF-e!",
                                  core::cCaixaPadrao);
        return false;
    }
    TNFeServico* host = NFeServico();
    if (!host || !DMMaster)
        throw Exception("O serviço de NF-e não foi iniciado!");
    TNFeTelaForm tela(pForm);
    // The components of this call, the mail component bound to the NF-e component.
    const auto componentes = std::make_unique<TAcbr_NFe>(nullptr);
    TAcbr_NFe& c = *componentes;
    if (!host->NF_Ini(&tela, c.fACBrNFe, c.fDANFe, c.fPrinter, c.fDanfeNFCe, c.fDanfeNFCeForte, pLoja, docNFe, true,
                      true))
        return false;
    TACBrNFe& nfe = *c.fACBrNFe;
    TIBCQuery& pedido = pEstado.QryConsulta1;
    // The loading leaves the order's query open for the batch number, the items and the totals.
    // This guard closes it on each way out, the early returns included.
    struct TFechar {
        TIBCQuery& q;
        ~TFechar() { q.Close(); }
    } fechar{pedido};
    if (!pEstado.NFeInteg_PedidoCarregar(pForm, nfe, pedido, pLoja, pPedido, pPrevia))
        return false;
    const std::string tipo = pEstado.vTipoPedido;
    // Read while the order row is open, and from the kind as it was loaded: building the items may
    // turn a "B" order into "1" in the database, but this copy keeps the loaded value.
    const std::string lote = Lote(tipo, pedido);
    if (!pEstado.NFeInteg_ItensGerar(pForm, nfe, pEstado.vPessoaJuridica, pPedido, pEstado.vLoja, pEstado.vCFOP,
                                     pEstado.vPedidoOBS, pEstado.c_bruto, pPrevia, pTextoExtra))
        return false;
    // Comes after the items because the XML is made from the finished document; the recording and
    // the sending below work on this same component.
    nfe.NotasFiscais.GravarXML();

    TIBCTransaction& venda = DMMaster->IBCTransaction_Venda;
    TIBCQuery& executa = DMMaster->executa;
    // Kinds that are letters ("B", "n", "K") have no number and become 0; "1" becomes 1.
    const int tipoNumero = StrToIntDef(tipo, 0);
    core::TTransacaoEscopo::Manter(venda);
    if (pPrevia) {
        // A preview stores nothing: only the figures the DANFE prints.
        if (!host->Xml_DbPedidoAtualizar(nfe, executa, venda, pPedido, "", tipoNumero, tpXml, true))
            return false;
    } else {
        TIBCConnection* conexao = venda.DefaultConnection();
        if (!conexao)
            return false;
        TDocumentoFiscal documento(*conexao, {pLoja, pPedido}, nfe);
        if (!documento.Guardar(venda, "", tpXml))
            return false;
        // The send records its answer on the same document.
        host->NotaDefinir(documento.Nota());
    }
    core::TTransacaoEscopo::Manter(venda);

    // One print for two cases, the preview and the document whose sending failed. A successful
    // send does not come here, as printing is passed to Enviar as an option.
    const auto imprimir = [&] {
        host->NF_Imprimir(&tela, nfe, c.fDANFe, c.fPrinter, c.fDanfeNFCe, c.fDanfeNFCeForte, pLoja, pImprimir, pPrevia,
                          NFePrintA4, 3);
    };
    if (pPrevia) {
        imprimir();
        return true;
    }
    if (!host->Enviar(&tela, nfe, c.fDANFe, c.fPrinter, c.fDanfeNFCe, c.fDanfeNFCeForte, executa, venda, pPedido,
                      pLoja, tipoNumero, lote, pImprimir, true, true, true,
                      pImpressao.value_or(vCfg_NFePrint_Drive == 0 ? NFePrintA4 : NFePrintSimplificado))) {
        {
            // The block ends the transaction scope before the printing starts, so the failure's
            // status is committed first and does not wait for the printer. The routine still
            // answers false.
            core::TTransacaoEscopo status(venda, core::Retendo);
            host->Xml_DbStatusAtualizar(nfe, executa, pPedido);
            if (status.Iniciada())
                status.Confirmar();
        }
        imprimir();
        return false;
    }
    {
        // A lost answer settled by the key's query left the protocol it found in the sale transaction: kept now,
        // as a failure's status is, not at whatever commits that transaction next.
        core::TTransacaoEscopo resolvida(venda, core::Retendo);
        if (resolvida.Iniciada())
            resolvida.Confirmar();
    }
    // A document left pending (no answer yet) is sent by the resend later; only an authorised one goes out.
    if (nfe.NotasFiscais.Count() > 0 && nfe.NotasFiscais[0].Confirmada())
        host->EnviarEmail_NFeNFCe(&tela, nfe, c.fACBrMail, pLoja, "", {}, false, false);
    return true;
}

} // namespace nfe
