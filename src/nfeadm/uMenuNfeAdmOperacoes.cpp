// uMenuNfeAdmOperacoes.cpp
#include "nfeadm/uMenuNfeAdmOperacoes.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaTransacao.h"
#include "nfe/uFBibliotecaACBrNFe.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include <memory>
#include <pugixml.hpp>
#include <vector>

namespace nfeadm {

namespace {

// Picks the document for a correction letter, deletes records of unapproved documents and clears
// stored authority XML. The selecting operations narrow the list through TListaGuardada, which
// restores it on every exit. Changes go to the database first, and list rows are altered only once
// the outcome there is known; NotaLer reads the record again where a decision or an unconfirmed
// commit depends on it. Deletion is all or nothing for the selection, whereas an authorisation
// discovered on the way is committed per document and stays even if the deletion is then refused.
std::string CampoTexto(TDataSet& d, const char* campo)
{
    return d.FieldByName(campo).AsString();
}

// The document's record as stored: its signed XML, the authority's XML and status.
struct TNotaGravada {
    bool Existe = false;
    std::string Xml, XmlDest, XmlStatus;
};
// False means the query failed; a record that is not there returns true with Existe false. The
// deletion depends on this difference, because a failed read must never pass for a missing record.
bool NotaLer(TIBCConnection& pConexao, const std::string& pPedido, const std::string& pNumero, TNotaGravada& pNota)
{
    pNota = {};
    std::unique_ptr<TIBCQuery> q;
    if (!core::Sql_QueryCriar(pConexao, q) ||
        !core::Sql_Abrir(*q, "select xml, xmldest, xmlstatus from nota01 where (pedido = :PEDIDO) and (numero = :NUMERO)",
                         {{"PEDIDO", TValor(pPedido)}, {"NUMERO", TValor(pNumero)}}))
        return false;
    pNota.Existe = !q->Eof();
    if (pNota.Existe) {
        pNota.Xml = q->FieldByName("xml").AsString();
        pNota.XmlDest = q->FieldByName("xmldest").AsString();
        pNota.XmlStatus = q->FieldByName("xmlstatus").AsString();
    }
    q->Close();
    return true;
}

// Moves the list's cursor to the row it finds, so callers must not be relying on their current
// position.
bool LinhaLocalizar(TDataSet& d, const std::string& pPedido, const std::string& pNumero)
{
    return d.Locate("Pedido;Numero", {TValor(pPedido), TValor(pNumero)}, 0);
}

// Leaves Pedido empty, so Abrir() is false even for the silent refusal with an empty text.
TMenuNfeAdmCartaEscolha CartaRecusa(const std::string& pTexto)
{
    TMenuNfeAdmCartaEscolha r;
    r.Mensagem = pTexto;
    return r;
}

} // namespace

int MenuNfeAdm_XmlCStat(const std::string& pXml)
{
    pugi::xml_document doc;
    if (pXml.empty() || !doc.load_buffer(pXml.data(), pXml.size()))
        return 0;
    // Takes the first match in document order. pugixml compares plain element names, so the
    // default namespace of the document does not get in the way.
    const pugi::xpath_node n = doc.select_node("//protNFe/infProt/cStat");
    return n ? StrToIntDef(Trim(n.node().text().as_string()), 0) : 0;
}

bool MenuNfeAdm_XmlAutorizado(const std::string& pXml)
{
    const int c = MenuNfeAdm_XmlCStat(pXml);
    // Everything else counts as not authorised, including the 0 that stands for an empty or
    // unreadable XML.
    return c == 100 || c == 150;
}

TMenuNfeAdmCartaEscolha MenuNfeAdm_CartaCorrecaoEscolher(TDataSet& CdsNota01, const std::string& pLojaEstacao)
{
    TMenuNfeAdmCartaEscolha r;
    if (!CdsNota01.Active())
        return CartaRecusa(cMsgCartaNenhum);
    // Created before the filter changes, so the returns inside the loop restore the list as well.
    TListaGuardada guarda(CdsNota01);
    guarda.Filtrar("Checar=true");
    int quantos = 0;
    std::string loja;
    bool autorizada = false, cancelada = false;
    for (; !CdsNota01.Eof(); CdsNota01.Next()) {
        const std::string modelo = CampoTexto(CdsNota01, "Modelo");
        // The first row that is not model 55 ends the walk at once, before rows are counted: an
        // NFC-e among three ticked rows gives the NFC-e message, not the one about several rows.
        if (modelo == "65")
            return CartaRecusa(cMsgCartaNFCe);
        if (modelo != "55")
            return CartaRecusa("");
        // Each row overwrites the one before, so these values mean something only when exactly one
        // row was counted.
        r.Pedido = CampoTexto(CdsNota01, "Pedido");
        r.Numero = CampoTexto(CdsNota01, "Numero");
        loja = CampoTexto(CdsNota01, "Loja");
        autorizada = CampoTexto(CdsNota01, "XmlDest_Exist") == "S";
        cancelada = CampoTexto(CdsNota01, "Cancelado") == "S";
        ++quantos;
    }
    // From here a refusal leaves Pedido and Numero filled in; it is the non-empty Mensagem that
    // keeps Abrir() false.
    if (quantos == 0)
        r.Mensagem = cMsgCartaNenhum;
    else if (quantos > 1)
        r.Mensagem = cMsgCartaMaisDeUm;
    else if (loja != pLojaEstacao)
        r.Mensagem = cMsgCartaOutraLoja;
    else if (!autorizada)
        r.Mensagem = cMsgCartaNaoAutorizada;
    else if (cancelada)
        r.Mensagem = cMsgCartaCancelada;
    return r;
}

// Works in three stages: collect the candidates, settle each one with the authority, then delete
// the remaining ones in a single transaction. Success requires at least one record to delete and
// no doubtful document.
TMenuNfeAdmApagamento MenuNfeAdm_NaoAprovadasApagar(TForm* pTela, nfe::TFBibliotecaACBrNFe& pHost,
                                                    TIBCConnection& pConexao, TDataSet& CdsNota01)
{
    TMenuNfeAdmApagamento r;
    if (!CdsNota01.Active() || CdsNota01.IsEmpty()) {
        r.Mensagem = cMsgApagarSemNota;
        return r;
    }
    // Read before filtering, which moves the cursor away from the user's row.
    const std::string pedidoAtual = CampoTexto(CdsNota01, "Pedido");
    TListaGuardada guarda(CdsNota01);
    guarda.Filtrar("(Checar=true) and (XmlDest_Exist='N') ");
    // The fallback filters by order alone and can bring in authorised rows, which is why the
    // collecting loop tests XmlDest_Exist again.
    if (CdsNota01.Eof())
        guarda.Filtrar("(Pedido=" + core::Sql_Texto(pedidoAtual) + ") ");
    if (CdsNota01.Eof()) {
        r.Mensagem = cMsgApagarSemNota;
        return r;
    }

    struct TCandidata {
        std::string Pedido, Numero;
    };
    std::vector<TCandidata> candidatas;
    // Copied out first, because the later edits and deletes move the cursor and can drop rows from
    // the filter.
    for (; !CdsNota01.Eof(); CdsNota01.Next())
        if (CampoTexto(CdsNota01, "XmlDest_Exist") != "S")
            candidatas.push_back({CampoTexto(CdsNota01, "Pedido"), CampoTexto(CdsNota01, "Numero")});
    if (candidatas.empty()) {
        r.Mensagem = cMsgApagarFalhou;
        return r;
    }

    // First the authority, each answer kept on its own: the signed XML of a document it may hold is the only one.
    std::vector<const TCandidata*> apagar;
    bool recusada = false;
    std::unique_ptr<nfe::TACBrNFe> componente;
    for (const TCandidata& c : candidatas) {
        // The signed XML as stored, not as the list holds it (emptied when the authority's XML was removed).
        TNotaGravada nota;
        if (!NotaLer(pConexao, c.Pedido, c.Numero, nota)) {
            // One doubtful document already rules out the deletion, but the loop goes on so that
            // the remaining ones are still asked about and any authorisation is stored.
            recusada = true;
            continue;
        }
        // A record already gone is neither deleted nor counted as a refusal.
        if (!nota.Existe)
            continue;
        if (!nota.XmlDest.empty()) {
            recusada = true;  // authorised meanwhile: never deleted here
            continue;
        }
        if (Trim(nota.Xml).empty()) {
            // Keeps a pointer into candidatas, which must not grow or be reordered from here on.
            apagar.push_back(&c);
            continue;
        }
        // Built for the first document that needs asking and then reused; a selection of unsigned
        // rows never loads the configuration.
        if (!componente) {
            componente = std::make_unique<nfe::TACBrNFe>();
            pHost.LerConfiguracao(*componente, shell::vCfg_LOJA, true, false, true, 3);
        }
        // Both codes outlive a turn of the loop. Without the reset, a 217 left by the previous
        // document could get this one deleted.
        componente->WebServices.Consulta.cStat = 0;
        pHost.vXmlCStat = 0;
        bool resolvido = false, respondeu = false;
        {
            // Each document has its own transaction, closed by the inner block before the record
            // is read back.
            core::TTransacaoEscopo t(pConexao);
            if (t.Iniciada()) {
                resolvido = pHost.NF_CancelaResolver(pTela, *componente, t.Query(), c.Pedido, c.Numero, "", nota.Xml,
                                                     false, true);
                respondeu = t.Confirmar();
            }
        }
        TNotaGravada lida;
        // The answer alone is not enough: the row counts as authorised only when the record read
        // back really holds the authority's XML.
        if (respondeu && resolvido && pHost.vNF_Consulta_Autorizado && NotaLer(pConexao, c.Pedido, c.Numero, lida) &&
            !lida.XmlDest.empty()) {
            if (LinhaLocalizar(CdsNota01, c.Pedido, c.Numero)) {
                CdsNota01.Edit();
                CdsNota01.FieldByName("XmlNF").AsString(lida.XmlDest);
                CdsNota01.FieldByName("XmlDest_Exist").AsString("S");
                CdsNota01.FieldByName("XmlStatus").AsString(lida.XmlStatus);
                CdsNota01.Post();
            }
            ++r.Autorizadas;
            continue;
        }
        // Either source may report 217, but deletion also needs resolvido to be false. If both
        // codes are still 0, the document counts as refused.
        const bool naoConsta = pHost.vXmlCStat == 217 || componente->WebServices.Consulta.cStat == 217;
        if (!resolvido && naoConsta)
            apagar.push_back(&c);
        else
            recusada = true;
    }
    // With three documents and one refused, none is deleted. When all turn out authorised, apagar
    // is empty and the failure text is returned with Autorizadas at 3.
    if (recusada || apagar.empty()) {
        r.Mensagem = cMsgApagarFalhou;
        return r;
    }

    bool confirmou = false;
    {
        // A delete that fails returns without reaching Confirmar, so the batch is not committed in
        // part.
        core::TTransacaoEscopo t(pConexao);
        if (!t.Iniciada()) {
            r.Mensagem = cMsgApagarFalhou;
            return r;
        }
        for (const TCandidata* c : apagar)
            if (!core::Sql_Executar(t.Query(), "delete from Nota01 where (Pedido = :PEDIDO) and (Numero = :NUMERO)",
                                    {{"PEDIDO", TValor(c->Pedido)}, {"NUMERO", TValor(c->Numero)}}, false, true)) {
                r.Mensagem = cMsgApagarFalhou;
                return r;
            }
        confirmou = t.Confirmar();
    }
    if (!confirmou) {
        // The answer may have been lost after the commit: the records say whether it landed.
        for (const TCandidata* c : apagar) {
            TNotaGravada lida;
            // A record that cannot be read is treated like one that still exists: failure is
            // reported and the list keeps its rows.
            if (!NotaLer(pConexao, c->Pedido, c->Numero, lida) || lida.Existe) {
                r.Mensagem = cMsgApagarFalhou;
                return r;
            }
        }
    }
    // Each row is located afresh because deleting moves the cursor. One the list no longer shows
    // is passed over, yet still counts in Apagadas.
    for (const TCandidata* c : apagar)
        if (LinhaLocalizar(CdsNota01, c->Pedido, c->Numero))
            CdsNota01.Delete();
    r.Apagadas = int(apagar.size());
    r.Sucesso = true;
    r.Mensagem = cMsgApagarSucesso;
    return r;
}

// Acts on the current row, ticked or not, and does not examine its XML; that decision belongs to
// the caller.
TMenuNfeAdmRemocao MenuNfeAdm_XmlSemAssinaturaRemover(TIBCConnection& pConexao, TDataSet& CdsNota01)
{
    TMenuNfeAdmRemocao r;
    // Set in advance so that every early return carries the failure text.
    r.Mensagem = cMsgXmlRemoverFalhou;
    if (!CdsNota01.Active() || CdsNota01.IsEmpty())
        return r;
    const std::string pedido = CampoTexto(CdsNota01, "Pedido"), numero = CampoTexto(CdsNota01, "Numero");
    bool confirmou = false;
    {
        core::TTransacaoEscopo t(pConexao);
        if (!t.Iniciada() ||
            !core::Sql_Executar(t.Query(),
                                "update Nota01 set XmlDest = null, XmlStatus = null\r\n"
                                "where (Pedido = :PEDIDO) and (Numero = :NUMERO)",
                                {{"PEDIDO", TValor(pedido)}, {"NUMERO", TValor(numero)}}, false, true))
            return r;
        confirmou = t.Confirmar();
    }
    TNotaGravada lida;
    // A lost commit answer: removed when the record reads so.
    if (!confirmou && (!NotaLer(pConexao, pedido, numero, lida) || !lida.XmlDest.empty()))
        return r;
    // No search is needed, since nothing has moved the cursor from the row read at the start.
    CdsNota01.Edit();
    CdsNota01.FieldByName("XmlDest_Exist").AsString("N");
    CdsNota01.FieldByName("XmlNF").AsString("");
    CdsNota01.FieldByName("XmlStatus").AsString("");
    CdsNota01.Post();
    r.Mensagem = cMsgXmlRemoverSucesso;
    r.Sucesso = true;
    return r;
}

} // namespace nfeadm
