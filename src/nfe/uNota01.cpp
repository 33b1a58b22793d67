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

// The statement of the global builder. (PEDIDO, NUMERO) is the table's key: matching the model too would
// make a row of another or no model a second row of the same key, which the key refuses.
std::string Nota01_Sql(const std::string& pPedido, const std::string& pNumero, const std::string& pStatus,
                       const std::string& pXmlDest, const std::string& pXml, TDateTime pHora, TDateTime pData,
                       const std::string& pModelo)
{
    core::Sql_CamposLimpar();
    core::Sql_CampoAdd("Pedido", core::Sql_Texto(pPedido));
    core::Sql_CampoAdd("Numero", core::Sql_Texto(pNumero));
    core::Sql_CampoAdd("Modelo", core::Sql_Texto(pModelo));
    core::Sql_CampoAdd("Data", core::Sql_Data(pData));
    core::Sql_CampoAdd("Hora", core::Sql_Texto(core::Sql_DataHoraTexto(pHora).substr(11)));
    if (Preenchido(pXml))
        core::Sql_CampoAdd("Xml", ":Xml");
    if (Preenchido(pXmlDest))
        core::Sql_CampoAdd("XmlDest", ":XmlDest");
    // The column's width: a longer answer would fail the statement and lose the XML with it.
    if (Preenchido(pStatus))
        core::Sql_CampoAdd("XmlStatus", core::Sql_Texto(core::TextoCopia(pStatus, 1, 120)));
    return " update or insert into Nota01 (" + core::Sql_Campos + ") \r\n values (" + core::Sql_Valores +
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
