// uDocumentoFiscal.cpp
#include "nfe/uDocumentoFiscal.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaTransacao.h"
#include "shell/uSessao.h"
#include "nfe/uNFeConversoes.h"
#include "plataforma/dfe/ServicosNFe.h"
#include "plataforma/web/Http.h"
#include <utility>

namespace nfe {

namespace {

// Turns the first document held by an NF-e component into a flat record and stores that record in
// NOTA01, Nota01_Status and Pedi01. Nota01_DoDocumento reads the component, Nota01_DocumentoGravar
// writes inside the caller's transaction and Nota01_DocumentoGravado reads the row back.
// TDocumentoFiscal strings these together for one sale: Montar, Assinar, Enviar and Guardar share
// the component and m_nota, so a call works on what the earlier ones left there. Guardar with
// tpXml stores the signed document before sending, and with tpXmlDest the answered one afterwards.
std::string DocumentoNumero6(const std::string& n) { return core::ZerosEsquerda(Trim(n), 6); }

// Drops the first eleven characters, the date and its separator, and keeps the time; a shorter
// text would make substr throw.
std::string DocumentoHora(TDateTime t) { return core::Sql_DataHoraTexto(t).substr(11); }

} // namespace

TNota01Documento Nota01_DoDocumento(dfe::TComponenteNFe& pNFe, const std::string& pXml, const std::string& pXmlDest)
{
    TNota01Documento d;
    d.Xml = pXml;
    d.XmlDest = pXmlDest;
    auto& notas = pNFe.NotasFiscais;
    // With no document loaded, the record carries just the XMLs passed in, an empty number and
    // CStat 0.
    if (notas.Count() == 0)
        return d;
    // Signed once: a document signed (or loaded signed) keeps its bytes.
    if (d.Xml.empty() && notas[0].XMLAssinado.empty())
        notas.Assinar();
    const dfe::TNotaFiscal& nota = notas[0];
    const dfe::TNFe& nfe = nota.NFe;
    d.Numero = std::to_string(nfe.ide.nNF);
    d.Chave = NFeConv_Chave(pNFe);
    d.Modelo = NFeConv_ModeloDaChave(pNFe);
    d.Data = core::Data_SoData(nfe.ide.dhEmi);
    // The issue time wins unless it is midnight and an exit time exists: an issue at 00:00 with an
    // exit at 14:30 gives 14:30, and without an exit it stays 00:00.
    d.Hora = core::Data_SoHora(nfe.ide.dhEmi) != 0 || nfe.ide.dhSaiEnt == 0 ? core::Data_SoHora(nfe.ide.dhEmi)
                                                                            : core::Data_SoHora(nfe.ide.dhSaiEnt);
    const dfe::TICMSTot& t = nfe.total.ICMSTot;
    d.BaseIcms = t.vBC;
    d.Icms = t.vICMS;
    d.BaseSt = t.vBCST;
    d.IcmsSt = t.vST;
    d.VrVenda = t.vNF;
    // A text passed in by the caller is kept; otherwise the signed text is preferred and the plain
    // one is the fallback.
    if (d.Xml.empty())
        d.Xml = nota.XMLAssinado.empty() ? nota.XML() : nota.XMLAssinado;
    // Only an XML that carries the protocol is the recipient's.
    if (d.XmlDest.empty())
        d.XmlDest = nota.XMLProcessado();

    int cStat = nota.cStat();
    std::string xMotivo = nota.xMotivo();
    const auto& consulta = pNFe.WebServices.Consulta;
    if (cStat == 101 || consulta.cStat == 101) {
        // A cancellation takes the query's answer as status; the authorised XML stays as it was signed.
        cStat = consulta.cStat;
        xMotivo = consulta.xMotivo;
    }
    // Codes 201 to 635 count as refusals and also drop a recipient XML passed in by the caller:
    // 204 clears it, 100 and 101 leave it. This comes after the cancellation test so that it
    // judges the final code.
    if (!d.XmlDest.empty() && cStat >= 201 && cStat <= 635)
        d.XmlDest.clear();
    d.CStat = cStat;
    d.XMotivo = xMotivo;
    // Code 100 with reason "Autorizado" gives "100 - Autorizado". The cut is made here, before
    // storing, because Nota01_DocumentoGravado compares this text with the column exactly.
    d.XmlStatus = xMotivo.empty() ? "" : core::TextoCopia(std::to_string(cStat) + " - " + xMotivo, 1, 120);
    return d;
}

bool Nota01_StatusGravar(TIBCQuery& q, const std::string& pPedido, const TNota01Documento& d)
{
    // The authorisation is a state of the history too: a document refused and then authorised must not show the
    // refusal as its last state.
    if (d.CStat == 0 || d.CStat == 101)
        return true;
    core::TSqlComando c;
    c.Campo("Pedido", TValor(pPedido))
        .Campo("Numero", TValor(DocumentoNumero6(d.Numero)))
        .Campo("Modelo", TValor(d.Modelo))
        .Campo("IdStatus", TValor(d.CStat))
        .Campo("Descricao", TValor(core::TextoCopia(d.XMotivo, 1, 150)))
        .Campo("DataHora", TValor::Data(Now()))
        .Campo("CodUsr", TValor(shell::vCodUsr));
    // IdStatus is part of the key: 204 followed by 100 leaves two rows, while 204 twice rewrites
    // one row with the later time.
    return c.Executar(q, core::TSqlOperacao::UpdateOrInsert, "Nota01_Status", "Pedido,Numero,Modelo,IdStatus");
}

bool Nota01_DocumentoGravar(TIBCQuery& q, const std::string& pPedido, const std::string& pCfop,
                            const TNota01Documento& d, TNFeTipoXml pXml)
{
    core::TSqlComando nota;
    nota.Campo("Pedido", TValor(pPedido))
        .Campo("Numero", TValor(DocumentoNumero6(d.Numero)))
        .Campo("Modelo", TValor(d.Modelo))
        .Campo("Chave", TValor(d.Chave))
        .Campo("Data", TValor::Data(core::Data_SoData(d.Data)))
        .Campo("Hora", TValor(DocumentoHora(d.Hora)));
    // A blank CFOP is left out of the statement, so an existing row keeps the one it has.
    if (!Trim(pCfop).empty())
        nota.Campo("Cfop", TValor(pCfop));
    nota.Campo("BaseIcms", TValor(d.BaseIcms))
        .Campo("Icms", TValor(d.Icms))
        .Campo("Base_SubTrib", TValor(d.BaseSt))
        .Campo("Icms_SubTrib", TValor(d.IcmsSt))
        .Campo("Vr_Venda", TValor(d.VrVenda));
    // The XML's bytes as they were signed.
    if (pXml == tpXml && !d.Xml.empty())
        nota.Campo("Xml", TValor::Binario(d.Xml));
    // At most one of the two XML columns is written per call, so storing the authorised XML leaves
    // the signed one untouched.
    if (pXml == tpXmlDest && !d.XmlDest.empty())
        nota.Campo("XmlDest", TValor::Binario(d.XmlDest));
    // Without an answer the column is set to null, which also clears the text of an earlier
    // answer.
    nota.Campo("XmlStatus", d.XmlStatus.empty() ? TValor::Null() : TValor(d.XmlStatus));
    if (!nota.Executar(q, core::TSqlOperacao::UpdateOrInsert, "Nota01", "Pedido, Numero"))
        return false;
    if (!Nota01_StatusGravar(q, pPedido, d))
        return false;
    // The order repeats the key and tax figures of the row. A failure here answers false after the
    // other two writes were made, so the owner of the transaction must undo them.
    core::TSqlComando pedido;
    pedido.Campo("PedidoImp", TValor(d.Modelo))
        .Campo("Nfe_Chave", TValor(d.Chave))
        .Campo("Vl_Icms", TValor(d.Icms))
        .Campo("Vl_Bc_Icms_St", TValor(d.BaseSt))
        .Campo("Vl_Icms_St", TValor(d.IcmsSt))
        .Condicao("Pedido", TValor(pPedido));
    return pedido.Executar(q, core::TSqlOperacao::Update, "Pedi01");
}

bool Nota01_DocumentoGravado(TIBCConnection& pConexao, const std::string& pPedido, const TNota01Documento& d,
                             TNFeTipoXml pXml)
{
    // Reads in a scope of its own on the connection, because the transaction whose commit is in
    // doubt cannot prove what was committed.
    core::TTransacaoEscopo leitura(pConexao);
    if (!leitura.Iniciada())
        return false;
    TIBCQuery& q = leitura.Query();
    if (!core::Sql_Abrir(q, "select CHAVE, XML, XMLDEST, XMLSTATUS from NOTA01 where PEDIDO = :PEDIDO and "
                            "NUMERO = :NUMERO",
                         {{"PEDIDO", TValor(pPedido)}, {"NUMERO", TValor(DocumentoNumero6(d.Numero))}}))
        return false;
    // Key and status text must both match; otherwise the row is an earlier state of the same
    // number and the last write did not land.
    if (q.Eof() || Trim(q.FieldByName("CHAVE").AsString()) != Trim(d.Chave) ||
        q.FieldByName("XMLSTATUS").AsString() != d.XmlStatus)
        return false;
    // An empty XML was not written by Nota01_DocumentoGravar, so it is not compared and the key
    // and status decide.
    if (pXml == tpXml && !d.Xml.empty())
        return q.FieldByName("XML").AsString() == d.Xml;
    if (pXml == tpXmlDest && !d.XmlDest.empty())
        return q.FieldByName("XMLDEST").AsString() == d.XmlDest;
    return true;
}

TDocumentoFiscal::TDocumentoFiscal(TIBCConnection& pConexao, TChaveVenda pChave, dfe::TComponenteNFe& pNFe)
    : m_conexao(pConexao), m_chave(std::move(pChave)), m_nfe(pNFe)
{
}

void TDocumentoFiscal::Montar(dfe::TNFe pNFe)
{
    // Enviar and Guardar hand m_nota.Xml back to Nota01_DoDocumento, which keeps a text it is
    // given; without this reset the previous document's XML would be stored under the new one.
    m_nota = TNota01Documento();
    m_nfe.NotasFiscais.Clear();
    m_nfe.NotasFiscais.Add().NFe = std::move(pNFe);
}

void TDocumentoFiscal::Assinar() { m_nfe.NotasFiscais.Assinar(); }

bool TDocumentoFiscal::Enviar(const std::string& pLote, bool pSincrono)
{
    // Cleared before the call so that an exception does not leave the previous send's result in
    // Processado().
    m_processado = false;
    bool processado = false;
    try {
        processado = m_nfe.Enviar(pLote, false, pSincrono, false);
    } catch (const dfe::EServicoNFe& e) {
        throw ESemComunicacao(e.what());
    } catch (const web::ESemResposta& e) {
        throw ESemComunicacao(e.what());
    }
    m_processado = processado;
    // The signed text is passed on so its bytes survive the send; XmlDest is not, so it is read
    // afresh from this answer.
    m_nota = Nota01_DoDocumento(m_nfe, m_nota.Xml);
    if (!processado && m_nota.CStat == 0) {
        // A lot refused as a whole carries the lot's answer, not a protocol.
        m_nota.CStat = m_nfe.WebServices.Enviar.cStat;
        m_nota.XMotivo = m_nfe.WebServices.Enviar.xMotivo;
        m_nota.XmlStatus = m_nota.XMotivo.empty()
                               ? ""
                               : core::TextoCopia(std::to_string(m_nota.CStat) + " - " + m_nota.XMotivo, 1, 120);
    }
    // A processed lot can still hold a refused document, so the document's own confirmation is
    // needed too.
    return processado && m_nfe.NotasFiscais.Count() > 0 && m_nfe.NotasFiscais[0].Confirmada();
}

bool TDocumentoFiscal::Guardar(TIBCTransaction& pTransacao, const std::string& pCfop, TNFeTipoXml pXml)
{
    // After Enviar the record has a number, so a tpXmlDest call keeps it, including a lot answer
    // that Nota01_DoDocumento would not find. A tpXml call rebuilds it from the component.
    if (m_nota.Numero.empty() || pXml == tpXml)
        m_nota = Nota01_DoDocumento(m_nfe, m_nota.Xml, m_nota.XmlDest);
    if (m_nfe.NotasFiscais.Count() > 0)
        m_nota.Modelo = NFeConv_ModeloDFParaTexto(m_nfe.NotasFiscais[0].NFe.ide.modelo);
    // The document's row, its status row and the order's totals end the caller's step together, with retention:
    // the signed state is saved before anything is sent.
    core::TTransacaoEscopo t(pTransacao, core::Retendo);
    if (!t.Iniciada() || !Nota01_DocumentoGravar(t.Query(), m_chave.Pedido, pCfop, m_nota, pXml))
        return false;
    try {
        return t.Confirmar();
    } catch (const EDatabaseError& erro) {
        // The answer was lost: the document's row says whether the commit (everything in it) landed.
        if (!erro.ResultadoIncerto() || !Nota01_DocumentoGravado(m_conexao, m_chave.Pedido, m_nota, pXml))
            throw;
        return true;
    }
}

} // namespace nfe
