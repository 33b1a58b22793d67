// uFrameTipoDocumento.cpp
#include "cadastros/uFrameTipoDocumento.h"
#include "core/biblioteca.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaControles.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uDMMaster.h"

namespace cadastros {

// Lists the payment-document types of TIPO_DOC with tick boxes and turns the ticks into a list of
// codes or an SQL condition. The order of calls matters: setInicializar fixes the base statement
// and, with true, resets the alias and the options, so the option and alias setters come after it.
// setPreencherDocumentos then runs the statement and fills the list, and Codigos and
// getListaTIPO_DOC read the ticks. The list box and m_codigos run in parallel, item i having code
// i.
std::string TipoDocumento_Sql(const std::string& pBase, const TTipoDocumentoOpcoes& o)
{
    // The false term seeds the "or" chain, so with neither VerVenda nor VerCompra the group stays
    // false and no row comes.
    std::string sql = pBase + "\r\nwhere (1=1) \r\n and (1<>1";
    if (o.VerVenda)
        sql += " or VER_VENDA=" + core::Sql_Texto("S");
    if (o.VerCompra)
        sql += " or VER_COMPRA=" + core::Sql_Texto("S");
    sql += ")\r\n";
    // Both flags together add no condition, so rows with another ATIVO value come too; neither
    // flag gives an empty list.
    if (o.Ativo && !o.Inativo)
        sql += " and (ATIVO='A') \r\n";
    else if (o.Inativo && !o.Ativo)
        sql += " and (ATIVO='I') \r\n";
    else if (!o.Ativo && !o.Inativo)
        sql += " and (1<>1)\r\n";
    // Codes are numeric texts; one that is not sorts last instead of failing the cast.
    return sql + " order by (case when trim(CODIGO) similar to '[0-9]+' then cast(trim(CODIGO) as integer) end) "
                 "nulls last, CODIGO, DESCRICAO ";
}

std::string TipoDocumento_Lista(const std::string& pAlias, const std::string& pCampo,
                                const std::vector<std::string>& pCodigos)
{
    const std::string prefixo = pAlias.empty() ? "" : pAlias + ".";
    std::string termos;
    for (const std::string& c : pCodigos)
        termos += (termos.empty() ? "" : " or ") + prefixo + pCampo + "=" + core::Sql_Texto(Trim(c));
    // The parentheses keep the "or" terms inside the host's "and". Without codes nothing is added,
    // so a host appending this text gets no restriction by type rather than no rows.
    return termos.empty() ? "" : " and (" + termos + ")";
}

TFrameTipoDocumento::TFrameTipoDocumento(TComponent* AOwner) : TPanel(AOwner)
{
    Name("FrameTipoDocumento1");
    Caption("");
    Color(TColor(0xFFFBF0));
    Width(220);
    Height(240);
    TIPO_DOC.Name("TIPO_DOC");
    PnlTopo = core::Controle_NaTela<TPanel>(this, 0, 0, 220, 22);
    PnlTopo->Name("PnlTopo");
    PnlTopo->Caption("");
    PnlTopo->Align(alTop);
    lblTitulo = core::Controle_NaTela<TLabel>(PnlTopo, 6, 3, 200, 16);
    lblTitulo->Caption("Tipo de documento");
    PnlRodape = core::Controle_NaTela<TPanel>(this, 0, 214, 220, 26);
    PnlRodape->Name("PnlRodape");
    PnlRodape->Caption("");
    PnlRodape->Align(alBottom);
    cbTipos = core::Controle_NaTela<TCheckBox>(PnlRodape, 6, 4, 200, 18);
    cbTipos->Name("cbTipos");
    cbTipos->Caption("Selecionar todas");
    lbxTiposDePagto = core::Controle_NaTela<TCheckListBox>(this, 0, 22, 220, 192);
    lbxTiposDePagto->Name("lbxTiposDePagto");
    lbxTiposDePagto->Align(alClient);
    // Copies the state of the box to every item, ticking or clearing the whole list.
    cbTipos->OnClick = [this](TObject*) {
        for (int i = 0; i < lbxTiposDePagto->Count(); ++i)
            lbxTiposDePagto->Checked(i, cbTipos->Checked());
    };
}

void TFrameTipoDocumento::setInicializar(bool v)
{
    // A statement the host put into the query becomes the base; otherwise the default select
    // stays.
    if (!TIPO_DOC.SQL().empty())
        vQryInicialTIPO_DOC = TIPO_DOC.SQL();
    if (v) {
        vAliasRetorno.clear();
        m_opcoes = {};
    }
    for (TPanel* p : {PnlTopo, PnlRodape})
        p->BevelOuter(bvNone);
}

void TFrameTipoDocumento::setPreencherDocumentos(bool v)
{
    lbxTiposDePagto->Clear();
    // Cleared together with the items, because Codigos pairs both by index.
    m_codigos.clear();
    cbTipos->Checked(v);
    if (!TIPO_DOC.Connection() && shell::DMMaster)
        TIPO_DOC.Connection(&shell::DMMaster->IBServer);
    if (!TIPO_DOC.Connection())
        return;
    TIPO_DOC.Close();
    const std::string sql = TipoDocumento_Sql(vQryInicialTIPO_DOC, m_opcoes);
    if (core::Sql_Abrir(TIPO_DOC, sql, true))
        for (TIPO_DOC.First(); !TIPO_DOC.Eof(); TIPO_DOC.Next()) {
            lbxTiposDePagto->Items().Add(TIPO_DOC.FieldByName("DESCRICAO").AsString());
            lbxTiposDePagto->Checked(lbxTiposDePagto->Count() - 1, v);
            m_codigos.push_back(Trim(TIPO_DOC.FieldByName("CODIGO").AsString()));
        }
    TIPO_DOC.Close();
    // Puts the base back, so that a later setInicializar does not take the filtered statement as
    // its base and pile up conditions.
    TIPO_DOC.SQL(vQryInicialTIPO_DOC);
}

std::vector<std::string> TFrameTipoDocumento::Codigos() const
{
    std::vector<std::string> r;
    for (size_t i = 0; i < m_codigos.size(); ++i)
        if (lbxTiposDePagto->Checked(int(i)))
            r.push_back(m_codigos[i]);
    return r;
}

std::string TFrameTipoDocumento::getListaTIPO_DOC() const
{
    return TipoDocumento_Lista(vAliasRetorno, vCampoRetorno, Codigos());
}

} // namespace cadastros
