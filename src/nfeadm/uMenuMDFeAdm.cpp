/*
 * Keeps one store's MDF-e history rows in an in-memory list and runs events, prints and deletion
 * from it. The search loads the rows, and a hook before each post derives the display fields.
 * Events and prints collect the bookmarks of the ticked rows first, then visit them one by one,
 * checking each for refusal before the component is touched. Row data reaches the MDF-e routines
 * through the component and the shared vMDFe_ variables, so MDFe_Ini runs before they are filled
 * and an event's answer is copied out before they are cleared. Deletion works on the current row
 * alone and asks the authority first.
 */
#include "nfeadm/uMenuMDFeAdm.h"
#include "nfeadm/uFrmMenuNfeAdm.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBMemoria.h"
#include "core/bibliotecaTransacao.h"
#include "plataforma/dfe/ComponenteMDFe.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include <cmath>
#include <vector>

namespace nfeadm {

namespace {

// The list's current row put back however the operation ends.
class TLinhaGuardada {
public:
    // A mark of -1 records that there was no current row to return to.
    explicit TLinhaGuardada(TDataSet& d) : m_d(d), m_marca(d.Active() && !d.IsEmpty() ? d.GetBookmark() : -1) {}
    ~TLinhaGuardada()
    {
        // Without a mark, or when the marked row can no longer be reached, the list goes to its
        // first row rather than staying where the loop stopped.
        if (m_d.Active() && (m_marca < 0 || !m_d.GotoBookmark(m_marca)))
            m_d.First();
    }

private:
    // Held by reference, so the dataset must outlive the guard.
    TDataSet& m_d;
    int m_marca;
};

std::string Texto(TDataSet& d, const char* campo) { return d.FieldByName(campo).AsString(); }

// The ticked rows by bookmark, in list order: the loop's own appends never join it.
std::vector<int> Marcadas(TDataSet& d)
{
    std::vector<int> r;
    // This walk leaves the cursor at the end of the list; the callers create a TLinhaGuardada
    // beforehand to bring it back.
    for (d.First(); !d.Eof(); d.Next())
        if (d.FieldByName("Checar").AsBoolean())
            r.push_back(d.GetBookmark());
    return r;
}

// The history row's text after its "Id=<id>;" reference (the cancellation's justification).
std::string SemReferencia(const std::string& pJustificativa)
{
    // Only a reference at the very start counts: "Id=12;Erro de digitação" gives "Erro de
    // digitação", while a text without that prefix comes back whole.
    if (pJustificativa.rfind("Id=", 0) != 0)
        return pJustificativa;
    const size_t p = pJustificativa.find(';');
    // A reference with no ";" has no justification behind it, so the result is empty.
    return p == std::string::npos ? "" : pJustificativa.substr(p + 1);
}

dfe::TTipoEventoMDFe TipoDoCodigo(int pCodigo)
{
    // The reverse of TipoEventoMDFe_Codigo, found by trying the three kinds this page sends;
    // another code becomes teNaoMapeado, for which Imprimir fills in no closing or cancellation
    // details.
    for (dfe::TTipoEventoMDFe t : {dfe::teCancelamento, dfe::teEncerramento, dfe::teInclusaoCondutor})
        if (dfe::TipoEventoMDFe_Codigo(t) == pCodigo)
            return t;
    return dfe::teNaoMapeado;
}

} // namespace

// ---------------------------------------------------------------- the rules

TColor MDFeAdm_CorDoTexto(int pNSeq)
{
    switch (pNSeq) {
    // TColor keeps blue in the high byte and red in the low one, so 0x0000FF is red and 0xFF0000
    // is blue.
    case cMDFeEnviado: return TColor(0x0000FF);
    case cMDFeInclusaoCondutor: return TColor(0xFF0000);
    case cMDFeEncerrado: return TColor(0x008000);
    default: return clBlack;
    }
}

TColor MDFeAdm_CorDeFundo(bool pTemXml, bool pTemXmlDest)
{
    return pTemXml && !pTemXmlDest ? TColor(0xE1FFFF) : clWhite;
}

std::string MDFeAdm_Numero(const std::string& pNumero)
{
    const std::string n = Trim(pNumero);
    // The length test must come first: 6 - n.size() is unsigned and would wrap for a longer
    // number. "123" becomes "000123", an empty text "000000", and seven digits stay untouched.
    return n.size() >= 6 ? n : std::string(6 - n.size(), '0') + n;
}

TMDFeAdmLinha TMDFeAdmLinha::Ler(TDataSet& pLista)
{
    // With no current row the defaults are returned; Id 0 is what EventoExecutar takes as "no
    // row".
    TMDFeAdmLinha l;
    if (!pLista.Active() || pLista.IsEmpty())
        return l;
    l.Id = pLista.FieldByName("Id").AsInteger();
    l.NSeq = pLista.FieldByName("NSeq").AsInteger();
    l.Numero = MDFeAdm_Numero(Texto(pLista, "Numero"));
    // A field holding only blanks counts as having no XML.
    l.TemXml = !Trim(Texto(pLista, "Xml")).empty();
    l.TemXmlDest = !Trim(Texto(pLista, "XmlDest")).empty();
    return l;
}

std::string MDFeAdm_EventoRecusa(dfe::TTipoEventoMDFe pTipo, const TMDFeAdmLinha& pLinha)
{
    const std::string inicio = pTipo == dfe::teEncerramento  ? "Não é possível realizar o Encerramento,\r\n"
                               : pTipo == dfe::teCancelamento ? "Não é possível Cancelar,\r\n"
                                                              : "Não é possível Incluir condutor,\r\n";
    const std::string numero = "o MDFe '" + pLinha.Numero + "'";
    // The status is judged before the XML, so the user hears the more specific reason. A sent
    // manifest reaches the default branch and passes only with the authority's answer, which
    // EventoExecutar loads into the component.
    switch (pLinha.NSeq) {
    case cMDFeSalvo: return inicio + numero + " não foi enviado!";
    case cMDFeCancelado: return inicio + numero + " já foi cancelado!";
    case cMDFeInclusaoCondutor: return inicio + "Esse é um evento, marque o MDFe correspondente!";
    case cMDFeEncerrado: return inicio + numero + " já foi encerrado!";
    default: return pLinha.TemXmlDest ? "" : inicio + "não foi encontrado o XML de confimação!";
    }
}

std::string MDFeAdm_ImpressaoRecusa(const TMDFeAdmLinha& pLinha)
{
    const int s = pLinha.NSeq;
    if (s != cMDFeEnviado && s != cMDFeCancelado && s != cMDFeInclusaoCondutor && s != cMDFeEncerrado)
        return "Não é possível imprimpir,\r\no MDFe '" + pLinha.Numero + "' não foi enviado!";
    // A sent manifest prints from its own Xml, so a missing answer does not stop it. The event
    // statuses need XmlDest, because Imprimir reads the event's key, type and sequence from there.
    if ((s == cMDFeEnviado && !pLinha.TemXml) ||
        ((s == cMDFeCancelado || s == cMDFeEncerrado || s == cMDFeInclusaoCondutor) && !pLinha.TemXmlDest))
        return "Não é possível imprimpir,\r\nnão foi encontrado o XML!";
    return "";
}

// ---------------------------------------------------------------- the list

TMenuMDFeAdm::TMenuMDFeAdm(TIBCConnection& pConexao) : m_conexao(pConexao)
{
    cdsNota01Hist.Name("cdsNota01Hist");
    // lk_Checar and lkNSeq_Descricao have no column in the search query; AntesDeGravar derives
    // them from Checar and NSeq.
    cdsNota01Hist.CriarComCampos({{"lk_Checar", ftString, 1},       {"Checar", ftBoolean},
                                  {"Id", ftInteger},                {"Tipo", ftString, 15},
                                  {"Data", ftDateTime},             {"Loja", ftString, 2},
                                  {"NSeq", ftInteger},              {"lkNSeq_Descricao", ftString, 60},
                                  {"Numero", ftString, 6},          {"Modelo", ftString, 2},
                                  {"Serie", ftString, 3},           {"QtPedido", ftInteger},
                                  {"Justificativa", ftString, 500}, {"Xml", ftBlob},
                                  {"XmlDest", ftBlob},              {"XmlStatus", ftString, 120},
                                  {"DataFim", ftDateTime}});
    cdsNota01Hist.FieldByName("lk_Checar").DisplayLabel(" ");
    cdsNota01Hist.FieldByName("lkNSeq_Descricao").DisplayLabel("Status");
    cdsNota01Hist.FieldByName("Serie").DisplayLabel("Série");
    cdsNota01Hist.FieldByName("QtPedido").DisplayLabel("Qt. Pedidos");
    // The hook captures this object, which therefore must neither be copied nor destroyed with the
    // hook still set.
    cdsNota01Hist.BeforePost = [this](TDataSet& d) { AntesDeGravar(d); };
    core::Vt_Abrir(cdsNota01Hist, true);
}

TMenuMDFeAdm::~TMenuMDFeAdm()
{
    // Members are destroyed after this body, so the hook is dropped first and cannot call into an
    // object being torn down.
    cdsNota01Hist.BeforePost = nullptr;
}

void TMenuMDFeAdm::AntesDeGravar(TDataSet& d)
{
    // Runs inside the post, so code that changes NSeq, Numero or Checar need not touch the derived
    // fields itself.
    d.FieldByName("lkNSeq_Descricao").AsString(MDFe_NSeqDescricao(d.FieldByName("NSeq").AsInteger()));
    TField& numero = d.FieldByName("Numero");
    // A manifest without a number stays blank; padding it would show "000000".
    if (!Trim(numero.AsString()).empty())
        numero.AsString(MDFeAdm_Numero(numero.AsString()));
    d.FieldByName("lk_Checar").AsString(d.FieldByName("Checar").AsBoolean() ? "X" : "");
}

bool TMenuMDFeAdm::Pesquisar(TDateTime pDataIni, TDateTime pDataFim, const std::string& pLoja)
{
    // Emptied before the query, so a failed search does not leave the previous period's rows on
    // view.
    core::Vt_Abrir(cdsNota01Hist, true);
    TIBCQuery q(m_conexao);
    // The lines are counted per manifest in a subquery, which keeps one row per manifest; the left
    // join and coalesce keep a manifest without lines, with 0. The floor drops any time of day
    // carried by the dates given, so both end days are covered in full.
    const bool aberto = core::Sql_Abrir(
        q,
        "select nh.Id, nh.Tipo, nh.Data, nh.Loja, nh.NSeq, nh.Numero, nh.Modelo, nh.Serie, "
        "coalesce(ln.QtPedido, 0) as QtPedido, nh.Justificativa, nh.Xml, nh.XmlDest, nh.XmlStatus, nh.DataFim "
        "from Nota01_Hist nh "
        "left join (select IdHist, count(*) as QtPedido from Nota01_Hist_Ln group by IdHist) ln on ln.IdHist = nh.Id "
        "where nh.Tipo = 'MDFe' and nh.Loja = :LOJA and nh.Data between :INI and :FIM "
        "order by nh.Data, nh.NSeq, nh.Loja, nh.Numero, nh.Id",
        {{"LOJA", TValor(pLoja)},
         {"INI", TValor::Data(std::floor(pDataIni))},
         {"FIM", TValor::Data(std::floor(pDataFim) + EncodeTime(23, 59, 59))}});
    // A failed query and an empty period both return false.
    if (!aberto)
        return false;
    core::Vt_Carregar(q, cdsNota01Hist, false);
    cdsNota01Hist.First();
    return !cdsNota01Hist.IsEmpty();
}

bool TMenuMDFeAdm::AlternarChecar()
{
    return MenuNfeAdm_AlternarChecar(cdsNota01Hist);
}

// ---------------------------------------------------------------- events

bool TMenuMDFeAdm::EventoExecutar(TForm* pForm, TACBrMDFe& pMDFe, TACBrMDFeDAMDFeRL* pDamdfe,
                                  dfe::TTipoEventoMDFe pTipo, const std::string& pJustificativa,
                                  const TMDFeAdmAviso& pAvisar)
{
    TDataSet& d = cdsNota01Hist;
    // A snapshot of the row as it was before the event; the messages and the id below use it.
    const TMDFeAdmLinha linha = TMDFeAdmLinha::Ler(d);
    if (linha.Id == 0)
        return false;
    if (const std::string recusa = MDFeAdm_EventoRecusa(pTipo, linha); !recusa.empty()) {
        pAvisar(recusa);
        return false;
    }
    // The work state's driver survives MDFe_Ini; the justification is set after it.
    MDFe_Ini(pForm, pMDFe, pDamdfe, 0, shell::vCfg_LOJA);
    // The event is built on the manifest as authorised, so it must be loaded after MDFe_Ini and
    // before MDFe_EventoMontar.
    pMDFe.Manifestos.LoadFromString(Texto(d, "XmlDest"));
    // Emptied for the other kinds, so a justification from an earlier cancellation cannot travel
    // with them.
    vMDFe_Justificativa = pTipo == dfe::teCancelamento ? pJustificativa : "";
    MDFe_EventoMontar(pMDFe, pTipo, shell::vCfg_LOJA);
    // Goes into the send as the manifest's id; after a driver inclusion it holds the id of the
    // event's own history row, used for the appended row below.
    int id = linha.Id;
    // Clears the shared texts on every way out from here, an exception included, but only after
    // the row has copied them.
    struct TLimpa {
        ~TLimpa()
        {
            vMDFe_Justificativa.clear();
            vMDFe_XmlDest.clear();
        }
    } limpa;
    const bool aceito = MDFe_EventoEnviar(pForm, pMDFe, id);
    if (!aceito) {
        // Not accepted: the row keeps its status; the answer is on it, as in the history.
        if (!vMDFe_XmlStatus.empty()) {
            // Only the status text changes; the tick stays, so the row is still marked for another
            // attempt.
            d.Edit();
            d.FieldByName("XmlStatus").AsString(vMDFe_XmlStatus);
            d.Post();
            pAvisar("O evento do MDFe '" + linha.Numero + "' não foi aceito:\r\n" + vMDFe_XmlStatus);
        }
        return false;
    }
    // The row as the history now holds it: the event's answer, reference and moment.
    const auto resposta = [&](int pNSeq) {
        // Expects the row already in edit or append and posts it. The tick goes off so that a
        // second run does not send the same event again.
        d.FieldByName("Checar").AsBoolean(false);
        d.FieldByName("NSeq").AsInteger(pNSeq);
        d.FieldByName("XmlDest").AsString(vMDFe_XmlDest);
        d.FieldByName("Justificativa").AsString(vMDFe_Justificativa);
        d.FieldByName("DataFim").AsDateTime(vMDFe_DataFim);
        // An answer without status text leaves the text the row already had.
        if (!vMDFe_XmlStatus.empty())
            d.FieldByName("XmlStatus").AsString(vMDFe_XmlStatus);
        d.Post();
    };
    if (pTipo != dfe::teInclusaoCondutor) {
        d.Edit();
        // Closing and cancellation change the manifest's own row, whose new status makes
        // MDFeAdm_EventoRecusa turn down further events.
        resposta(MDFe_EventoNSeq(pTipo));
        return true;
    }
    // The manifest stays at its sent status with its authorised XML, so it can still take another
    // driver or be closed later.
    d.Edit();
    d.FieldByName("Checar").AsBoolean(false);
    d.Post();
    // The inclusion is a row of its own: a copy of the manifest's with the event's id, status and answer.
    std::vector<std::pair<std::string, std::string>> copia;
    // Read before Append, which moves the cursor to a new blank row. XmlDest and NSeq are left out
    // because resposta sets them from the event.
    for (const char* campo : {"Tipo", "Loja", "Numero", "Modelo", "Serie", "Xml"})
        copia.emplace_back(campo, Texto(d, campo));
    const TDateTime data = d.FieldByName("Data").AsDateTime();
    const int qt = d.FieldByName("QtPedido").AsInteger();
    d.Append();
    for (const auto& [campo, valor] : copia)
        d.FieldByName(campo).AsString(valor);
    d.FieldByName("Data").AsDateTime(data);
    d.FieldByName("QtPedido").AsInteger(qt);
    d.FieldByName("Id").AsInteger(id);
    resposta(cMDFeInclusaoCondutor);
    return true;
}

void TMenuMDFeAdm::EventosExecutar(TForm* pForm, TACBrMDFe& pMDFe, TACBrMDFeDAMDFeRL* pDamdfe,
                                   dfe::TTipoEventoMDFe pTipo, const std::string& pJustificativa,
                                   const std::string& pCondutorNome, const std::string& pCondutorCpf,
                                   const TMDFeAdmAviso& pAvisar)
{
    if (!cdsNota01Hist.Active() || cdsNota01Hist.IsEmpty())
        return;
    // Must come before Marcadas, which moves the cursor; being a local object it also restores the
    // row when the component raises an error.
    TLinhaGuardada guarda(cdsNota01Hist);
    // Set once for the whole run: each ticked manifest receives the same driver.
    if (pTipo == dfe::teInclusaoCondutor) {
        vMDFe_CondutorNome = pCondutorNome;
        vMDFe_CondutorCpf = pCondutorCpf;
    }
    // The result of each row is not looked at, so a refused or rejected one does not stop those
    // after it.
    for (int marca : Marcadas(cdsNota01Hist))
        if (cdsNota01Hist.GotoBookmark(marca))
            EventoExecutar(pForm, pMDFe, pDamdfe, pTipo, pJustificativa, pAvisar);
}

// ---------------------------------------------------------------- prints

void TMenuMDFeAdm::Imprimir(TACBrMDFe& pMDFe, TACBrMDFeDAMDFeRL& pDamdfe, const TMDFeAdmAviso& pAvisar,
                            const TMDFeAdmDocumento& pDocumento)
{
    TDataSet& d = cdsNota01Hist;
    if (!d.Active() || d.IsEmpty())
        return;
    TLinhaGuardada guarda(d);
    for (int marca : Marcadas(d)) {
        if (!d.GotoBookmark(marca))
            continue;
        const TMDFeAdmLinha linha = TMDFeAdmLinha::Ler(d);
        if (const std::string recusa = MDFeAdm_ImpressaoRecusa(linha); !recusa.empty()) {
            pAvisar(recusa);
            continue;
        }
        // Repeated for each row, so that a print does not start from the component state left by
        // the one before.
        MDFe_Ini(nullptr, pMDFe, &pDamdfe, 0, shell::vCfg_LOJA);
        vMDFe_Xml = Texto(d, "Xml");
        vMDFe_XmlDest = Texto(d, "XmlDest");
        pMDFe.Manifestos.Clear();
        pMDFe.Manifestos.LoadFromString(vMDFe_Xml);
        // A reference into the component's list, valid only while Manifestos is not cleared or
        // reloaded; the next pass takes a new one.
        const dfe::TMDFe& m = pMDFe.Manifestos[0].MDFe;
        if (linha.NSeq == cMDFeEnviado) {
            pDocumento(pDamdfe.Documento(m), dfe::MDFe_Chave(m) + "-mdfe.pdf");
            continue;
        }
        // The event as its answer and the row keep it.
        pMDFe.EventoMDFe.Clear();
        const dfe::TRetEventoMDFe r = dfe::RetEventoMDFe_Ler(vMDFe_XmlDest);
        dfe::TEventoMDFe& e = pMDFe.EventoMDFe.Add();
        e.chMDFe = r.chMDFe;
        e.tpEvento = TipoDoCodigo(r.tpEvento);
        e.nSeqEvento = r.nSeqEvento;
        e.dhEvento = d.FieldByName("DataFim").AsDateTime();
        // The protocol comes from the manifest's own XML, not from the event's answer.
        e.detEvento.nProt = m.procMDFe.nProt;
        if (e.tpEvento == dfe::teCancelamento) {
            e.detEvento.xJust = Trim(SemReferencia(Texto(d, "Justificativa")));
        } else if (e.tpEvento == dfe::teEncerramento) {
            // The closing date is the day of the event, without its time.
            e.detEvento.dtEnc = std::floor(e.dhEvento);
            // The first unloading municipality stands for the closing place, or 0 when there is
            // none. The state is the first two digits of the seven-digit code: 3550308 / 100000
            // gives 35.
            e.detEvento.cMun = m.infMunDescarga.empty() ? 0 : m.infMunDescarga[0].cMunDescarga;
            e.detEvento.cUF = e.detEvento.cMun / 100000;
        }
        pMDFe.EventoMDFe.Retorno.push_back(r);
        // Type and sequence in the name keep the PDFs of one manifest's different events apart.
        pDocumento(pDamdfe.DocumentoEvento(m, e, r),
                   dfe::MDFe_Chave(m) + "-evento-" + std::to_string(r.tpEvento) + "-" +
                       std::to_string(r.nSeqEvento) + ".pdf");
    }
}

// ---------------------------------------------------------------- deletion

bool TMenuMDFeAdm::ApagarDisponivel()
{
    return cdsNota01Hist.Active() && !cdsNota01Hist.IsEmpty() && !TMDFeAdmLinha::Ler(cdsNota01Hist).TemXmlDest;
}

TMDFeAdmApagamento TMenuMDFeAdm::Apagar(TACBrMDFe& pMDFe, TACBrMDFeDAMDFeRL* pDamdfe, const TMDFeAdmAviso& pAvisar)
{
    TMDFeAdmApagamento r;
    // An outcome with Apagado false and no message tells the caller that nothing was done.
    if (!ApagarDisponivel())
        return r;
    TDataSet& d = cdsNota01Hist;
    const TMDFeAdmLinha linha = TMDFeAdmLinha::Ler(d);

    // A send without an answer may have been authorised: the authority is asked before anything is deleted.
    MDFe_Ini(nullptr, pMDFe, pDamdfe, 0, shell::vCfg_LOJA);
    // Any other result goes on to the deletion; an error raised here leaves before anything is
    // deleted.
    if (MDFe_ConsultarGravar(pMDFe, linha.Id) == TMDFeConsultaResultado::Autorizado) {
        TIBCQuery q(m_conexao);
        // The consultation stored the protocol in the database, so the list row is refreshed from
        // there. With XmlDest filled, ApagarDisponivel no longer offers the deletion.
        if (core::Sql_Abrir(q, "select Xml, XmlDest, XmlStatus from Nota01_Hist where Id = :ID",
                            {{"ID", TValor(linha.Id)}}) &&
            !q.Eof()) {
            d.Edit();
            d.FieldByName("Xml").AsString(q.FieldByName("Xml").AsString());
            d.FieldByName("XmlDest").AsString(q.FieldByName("XmlDest").AsString());
            d.FieldByName("XmlStatus").AsString(q.FieldByName("XmlStatus").AsString());
            d.Post();
        }
        pAvisar("O MDFe '" + linha.Numero + "' foi autorizado pela SEFAZ,\r\nseu protocolo foi gravado e ele não "
                "pode ser removido!");
        return r;
    }

    // Only a row still without the authority's answer goes: another station may have stored it meanwhile.
    const auto apagar = [&](TIBCQuery& q) {
        // The lines go before the header they refer to. RowsAffected speaks of the header: if an
        // answer was stored meanwhile it is 0, the lambda returns false and the transaction is not
        // confirmed, so the lines are not lost alone.
        return core::Sql_Executar(q, "delete from Nota01_Hist_Ln nhl where nhl.IdHist = :ID",
                                  {{"ID", TValor(linha.Id)}}, false, false) &&
               core::Sql_Executar(q,
                                  "delete from Nota01_Hist nh where nh.Tipo = 'MDFe' and nh.Id = :ID and "
                                  "(nh.XmlDest is null or char_length(nh.XmlDest) = 0)",
                                  {{"ID", TValor(linha.Id)}}, false, false) &&
               q.RowsAffected() == 1;
    };
    const auto ainda = [&] {
        TIBCQuery q(m_conexao);
        // A failed query counts as "still there", so a deletion is reported only when the row's
        // absence was really seen.
        return !core::Sql_Abrir(q, "select Id from Nota01_Hist where Id = :ID", {{"ID", TValor(linha.Id)}}) ||
               !q.Eof();
    };
    bool feito = false;
    {
        core::TTransacaoEscopo t(m_conexao);
        // A commit can land although its reply is lost. After a failed Confirmar the row is looked
        // up again, and its absence counts as success.
        if (t.Iniciada() && apagar(t.Query()))
            feito = t.Confirmar() || !ainda();
    }
    if (!feito) {
        r.Mensagem = cMDFeAdmApagarFalhou;
        return r;
    }
    // The list row goes only once the database deletion is established, so a failure leaves it on
    // view.
    d.Delete();
    r.Apagado = true;
    r.Estreita = true;
    r.Mensagem = cMDFeAdmApagado;
    return r;
}

} // namespace nfeadm
