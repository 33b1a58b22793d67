// uNota01.cpp
#include "nfe/uNota01.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/sistema/SysUtils.h"

namespace nfe {

namespace {

bool Preenchido(const std::string& texto)
{
    return !Trim(texto).empty();
}

// The statement, on a builder of its own: the follow-up program's resend thread writes here while the
// user-interface thread may be building another statement on the global one. (PEDIDO, NUMERO) is the table's
// key: matching the model too would make a row of another or no model a second row of the same key, which the
// key refuses.
std::string Nota01_Sql(const std::string& pPedido, const std::string& pNumero, const std::string& pStatus,
                       const std::string& pXmlDest, const std::string& pXml, TDateTime pHora, TDateTime pData,
                       const std::string& pModelo)
{
    core::TSqlComando c;
    c.CampoSql("Pedido", core::Sql_Texto(pPedido));
    c.CampoSql("Numero", core::Sql_Texto(pNumero));
    c.CampoSql("Modelo", core::Sql_Texto(pModelo));
    c.CampoSql("Data", core::Sql_Data(pData));
    c.CampoSql("Hora", core::Sql_Texto(core::Sql_DataHoraTexto(pHora).substr(11)));
    if (Preenchido(pXml))
        c.CampoSql("Xml", ":Xml");
    if (Preenchido(pXmlDest))
        c.CampoSql("XmlDest", ":XmlDest");
    // The column's width: a longer answer would fail the statement and lose the XML with it.
    if (Preenchido(pStatus))
        c.CampoSql("XmlStatus", core::Sql_Texto(core::TextoCopia(pStatus, 1, 120)));
    return " update or insert into Nota01 (" + c.Campos() + ") \r\n values (" + c.Valores() +
           " )\r\n Matching (Pedido, Numero)";
}

// The XML texts go whole, as the bytes that were signed: a memo parameter, never the statement's text.
template <typename Query>
bool Nota01_Executar(Query& pQuery, const std::string& pPedido, const std::string& pNumero,
                     const std::string& pStatus, const std::string& pXmlDest, const std::string& pXml,
                     TDateTime pHora, TDateTime pData, const std::string& pModelo)
{
    const std::string sql = Nota01_Sql(pPedido, pNumero, pStatus, pXmlDest, pXml, pHora, pData, pModelo);
    pQuery.Close();
    pQuery.SQL(sql);
    if (Preenchido(pXml))
        pQuery.ParamByName("Xml").AsMemo(pXml);
    if (Preenchido(pXmlDest))
        pQuery.ParamByName("XmlDest").AsMemo(pXmlDest);
    pQuery.ExecSQL();
    return true;
}

} // namespace

bool Nota01_SalvarXml(TIBCQuery& pQuery, const std::string& pPedido, const std::string& pNumero,
                      const std::string& pStatus, const std::string& pXmlDest, const std::string& pXml,
                      TDateTime pHora, TDateTime pData, const std::string& pModelo)
{
    return Nota01_Executar(pQuery, pPedido, pNumero, pStatus, pXmlDest, pXml, pHora, pData, pModelo);
}

bool Nota01_SalvarXml(TFDQuery& pQuery, const std::string& pPedido, const std::string& pNumero,
                      const std::string& pStatus, const std::string& pXmlDest, const std::string& pXml,
                      TDateTime pHora, TDateTime pData, const std::string& pModelo)
{
    return Nota01_Executar(pQuery, pPedido, pNumero, pStatus, pXmlDest, pXml, pHora, pData, pModelo);
}

} // namespace nfe
