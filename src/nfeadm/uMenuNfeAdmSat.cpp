// uMenuNfeAdmSat.cpp
#include "nfeadm/uMenuNfeAdmSat.h"
#include "core/bibliotecaDB.h"
#include "plataforma/dfe/CFe.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/SysUtils.h"
#include <memory>

namespace nfeadm {

// Runs the SAT functions the administration screen offers and reports success or failure as a
// bool. Device functions go through MenuNfeAdm_SatFuncao, whose holder lives for one call; the
// session query first turns the typed text into a number. Print and both exports begin with
// MenuNfeAdm_SatPreparar, which loads the current row into the holder, and stop when it returns
// false. The print uses a holder of its own, while the exports load the caller's, which keeps the
// CF-e afterwards.
bool MenuNfeAdm_SatFuncao(TForm* pTela, TMenuNfeAdmSatFuncao pFuncao, const std::string& pLoja, int pNumeroSessao)
{
    fiscal::TAcbr_Sat sat(nullptr, pLoja);
    switch (pFuncao) {
    case TMenuNfeAdmSatFuncao::StatusOperacional:
        return sat.ConsultarStatusOperacional(pTela, pLoja, true);
    case TMenuNfeAdmSatFuncao::ConsultarSAT:
        return sat.ConsultarSAT(pTela, pLoja, true);
    case TMenuNfeAdmSatFuncao::NumeroSessao:
        return sat.ConsultarNumeroSessao(pTela, pLoja, pNumeroSessao, true);
    case TMenuNfeAdmSatFuncao::AtualizarSoftware:
        return sat.AtualizarSoftwareSAT(pTela, pLoja, true);
    case TMenuNfeAdmSatFuncao::InterfaceRede:
        return sat.ConfigurarInterfaceDeRede(pTela, pLoja, true);
    case TMenuNfeAdmSatFuncao::ExtrairLogs:
        return sat.ExtrairLogs(pTela, pLoja, true);
    }
    // Reached only by a value outside the enumerators, as each case above returns.
    return false;
}

int MenuNfeAdm_SatSessaoNumero(const std::string& pTexto)
{
    // Empty text and "12a" give 0, the same as a typed "0"; " 123 " gives 123.
    return StrToIntDef(Trim(pTexto), 0);
}

bool MenuNfeAdm_SatSessaoConsultar(TForm* pTela, const std::string& pTexto, const std::string& pLoja)
{
    const int numero = MenuNfeAdm_SatSessaoNumero(pTexto);
    if (numero <= 0)
        throw Exception(cMsgSatSessaoInvalida);
    return MenuNfeAdm_SatFuncao(pTela, TMenuNfeAdmSatFuncao::NumeroSessao, pLoja, numero);
}

namespace {

// The sale CF-e of a cancelled row, as NOTA01 keeps it.
std::string XmlDaVenda(TIBCConnection& pConexao, TDataSet& CdsNota01)
{
    std::unique_ptr<TIBCQuery> q;
    core::Sql_QueryCriar(pConexao, q);
    // Eof is asked only after a successful open. A failed query and a missing row both give empty
    // text, so the caller cannot tell them apart.
    if (!core::Sql_Abrir(*q,
                         "select n.Xml from Nota01 n\r\n"
                         "where (n.Pedido=:PEDIDO) and (n.Numero=:NUMERO) and (n.Modelo='59')",
                         {{"PEDIDO", TValor(CdsNota01.FieldByName("Pedido").AsString())},
                          {"NUMERO", TValor(CdsNota01.FieldByName("Numero").AsString())}}) ||
        q->Eof())
        return "";
    return q->FieldByName("Xml").AsBytes();
}

} // namespace

bool MenuNfeAdm_SatPreparar(TForm* pTela, fiscal::TAcbr_Sat& pSat, TIBCConnection& pConexao, TDataSet& CdsNota01,
                            const std::string& pLoja)
{
    // Anything but "S", an empty field included, is handled as a sale.
    const bool cancelamento = CdsNota01.FieldByName("XmlDest_Exist").AsString() == "S";
    pSat.Inicializar(pTela, cancelamento ? fiscal::OpCancel : fiscal::OpVenda, pLoja);
    pSat.SetPedido(CdsNota01.FieldByName("Pedido").AsString());
    // For a cancelled row this text is the cancellation, which is why the sale has to be fetched
    // separately.
    const std::string xmlNF = CdsNota01.FieldByName("XmlNF").AsBytes();
    // Only failures in reading the texts become false; an exception from Inicializar or SetPedido
    // above reaches the caller.
    try {
        if (!cancelamento) {
            pSat.fSat->CarregarXML(xmlNF);
            return true;
        }
        // The cancellation extract shows the sale it cancels beside the cancellation itself.
        dfe::TCFeCanc canc;
        // Read into a local first, so an unreadable cancellation fails before any CF-e is loaded
        // into the holder.
        dfe::CFeCanc_LerXml(xmlNF, canc);
        pSat.fSat->CarregarXML(XmlDaVenda(pConexao, CdsNota01));
        pSat.fSat->CFeCanc = canc;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool MenuNfeAdm_SatExtratoImprimir(TForm* pTela, TIBCConnection& pConexao, TDataSet& CdsNota01,
                                   const std::string& pLoja)
{
    fiscal::TAcbr_Sat sat(nullptr, pLoja);
    if (!MenuNfeAdm_SatPreparar(pTela, sat, pConexao, CdsNota01, pLoja))
        return false;
    return sat.ImprimirDoc(pTela, true, true);
}

bool MenuNfeAdm_SatXmlExportar(TForm* pTela, fiscal::TAcbr_Sat& pSat, TIBCConnection& pConexao, TDataSet& CdsNota01,
                               const std::string& pLoja, const std::string& pPasta, std::string& pArquivo)
{
    // Cleared before preparing, so a failed call leaves no name from an earlier export.
    pArquivo.clear();
    if (!MenuNfeAdm_SatPreparar(pTela, pSat, pConexao, CdsNota01, pLoja))
        return false;
    try {
        // The row's own text is written, so a cancelled row exports its cancellation, whereas the
        // PDF export starts from the sale.
        return pSat.ExportarXml(pTela, CdsNota01.FieldByName("XmlNF").AsBytes(), pPasta, pArquivo, false, true);
    } catch (const std::exception&) {
        // A stored text the holder cannot read as a CF-e ends the export, no file named.
        pArquivo.clear();
        return false;
    }
}

bool MenuNfeAdm_SatPdfExportar(TForm* pTela, fiscal::TAcbr_Sat& pSat, TIBCConnection& pConexao, TDataSet& CdsNota01,
                               const std::string& pLoja, const std::string& pPasta, std::string& pArquivo)
{
    pArquivo.clear();
    if (!MenuNfeAdm_SatPreparar(pTela, pSat, pConexao, CdsNota01, pLoja))
        return false;
    // The print settings have to be in place before the extract is drawn.
    pSat.ConfigImpressao(pTela);
    // The holder writes the extract of the CF-e it holds: the sale, also under a cancellation.
    return pSat.ExportarPdf(pTela, pSat.fSat->AsXMLString(), pPasta, pArquivo, false, true);
}

} // namespace nfeadm
