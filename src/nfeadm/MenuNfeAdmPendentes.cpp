// MenuNfeAdmPendentes.cpp
#include "nfeadm/MenuNfeAdmPendentes.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaTransacao.h"
#include "nfe/uFBibliotecaACBrNFe.h"
#include "nfe/uNFContigencia.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uSessao.h"
#include <memory>
#include <vector>

namespace nfeadm {

void MenuNfeAdm_ContingenciaEntregar(TForm* pChamadoPeloForm)
{
    // The stop runs before the checks, so the in-process resend is halted even when the host is
    // absent or the certificate turns out unusable and the routine returns early.
    nfe::NFContigencia_Parar(pChamadoPeloForm);
    nfe::TFBibliotecaACBrNFe* host = nfe::FBibliotecaACBrNFe;
    if (!host || host->vCertVencido)
        return;
    // The certificate is checked for the same store whose documents are queued below, the
    // station's own.
    if (!host->CertificadoConferido(pChamadoPeloForm, shell::vCfg_LOJA, false))
        return;
    nfe::Thread_Nf_ContigenciaEnviar(shell::vCfg_LOJA);
}

void MenuNfeAdm_ContingenciaReiniciar(TForm* pTela)
{
    // A missing host counts as not expired here, so it does not block the restart; in
    // MenuNfeAdm_ContingenciaEntregar it ends the routine.
    const bool vencido = nfe::FBibliotecaACBrNFe && nfe::FBibliotecaACBrNFe->vCertVencido;
    if (!vencido && shell::vModoPrograma == "7Kd")
        nfe::NFContigencia_Reiniciar(pTela);
}

namespace {

// The document's stored state, read back by its own key after the answer was committed.
bool DocumentoLer(TIBCConnection& pConexao, const std::string& pPedido, const std::string& pNumero,
                  std::string& pXmlDest, std::string& pXmlStatus)
{
    std::unique_ptr<TIBCQuery> q;
    if (!core::Sql_QueryCriar(pConexao, q))
        return false;
    // Eof is tested only after a successful open, and the two output texts stay untouched unless a
    // row was found.
    const bool lido = core::Sql_Abrir(*q,
                                      "select pedido, numero, xmldest, xmlstatus, motivo from nota01\r\n"
                                      "where (pedido = :PEDIDO) and (numero = :NUMERO)",
                                      {{"PEDIDO", TValor(pPedido)}, {"NUMERO", TValor(pNumero)}}, true) &&
                      !q->Eof();
    if (lido) {
        pXmlDest = q->FieldByName("xmldest").AsString();
        pXmlStatus = q->FieldByName("xmlstatus").AsString();
    }
    q->Close();
    return lido;
}

} // namespace

TMenuNfeAdmResolucao MenuNfeAdm_Resolver(TForm* pTela, nfe::TFBibliotecaACBrNFe& pHost, TIBCConnection& pConexao,
                                         TDataSet& CdsNota01)
{
    TMenuNfeAdmResolucao r;
    // The rows to ask, marked first: a row that turns authorised may leave the filtered view.
    std::vector<int> marcas;
    CdsNota01.DisableControls();
    // Its destructor turns the controls back on at every way out: the early returns, the normal
    // end and an exception from the service.
    struct TReligar {
        TDataSet& d;
        ~TReligar() { d.EnableControls(); }
    } religar{CdsNota01};
    for (CdsNota01.First(); !CdsNota01.Eof(); CdsNota01.Next())
        if (CdsNota01.FieldByName("Checar").AsBoolean() && CdsNota01.FieldByName("XmlDest_Exist").AsString() == "N")
            marcas.push_back(CdsNota01.GetBookmark());
    if (marcas.empty())
        return r;

    // The component of this run, configured for the station's store; a configuration that failed makes the
    // first consultation fail and ends the run.
    nfe::TACBrNFe componente;
    pHost.LerConfiguracao(componente, shell::vCfg_LOJA, true, false, true, 3);
    for (int marca : marcas) {
        // A row that can no longer be reached is passed over and counts neither as asked nor as a
        // failure.
        if (!CdsNota01.GotoBookmark(marca))
            continue;
        const std::string pedido = CdsNota01.FieldByName("Pedido").AsString();
        const std::string numero = CdsNota01.FieldByName("Numero").AsString();
        const std::string xml = CdsNota01.FieldByName("XmlNF").AsString();
        bool resolvido = false;
        {
            // One transaction for each document, ended before the read-back below. If it does not
            // start, resolvido stays false and the run stops without counting the document.
            core::TTransacaoEscopo t(pConexao);
            if (t.Iniciada()) {
                ++r.Consultados;
                resolvido = pHost.NF_CancelaResolver(pTela, componente, t.Query(), pedido, numero, "", xml, false,
                                                     true);
                // The status row of a refusal is kept as well as an authorisation.
                t.Confirmar();
            }
        }
        // With three marked rows and a failure on the second, Consultados is 2, Autorizados at
        // most 1, and the third is not asked.
        if (!resolvido) {
            r.Parou = true;
            return r;
        }
        std::string xmlDest, xmlStatus;
        // Still pending: the list row is left as it was and the run goes on to the next document.
        if (!DocumentoLer(pConexao, pedido, numero, xmlDest, xmlStatus) || xmlDest.empty())
            continue;
        CdsNota01.Edit();
        CdsNota01.FieldByName("XmlNF").AsString(xmlDest);
        // With "S" the row no longer meets the marking condition above, so a second run does not
        // ask it again.
        CdsNota01.FieldByName("XmlDest_Exist").AsString("S");
        CdsNota01.FieldByName("XmlStatus").AsString(xmlStatus);
        CdsNota01.Post();
        ++r.Autorizados;
    }
    return r;
}

} // namespace nfeadm
