// uFrameArea.cpp
#include "relatorios/uFrameArea.h"
#include "cadastros/uFrameTipoDocumento.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/sistema/SysUtils.h"
#include "relatorios/BuscaMarcavel.h"
#include "shell/uDMMaster.h"

namespace relatorios {

// Fills a panel with a tick list of the rows of Area01 and turns the ticks into a filter for a
// report. The host calls setInicializar, which saves the base select, and then setPreencherAreas,
// which runs it and fills the list box together with a parallel vector of codes. Codigos pairs the
// two by index; its result feeds either the bound condition made here or the plain text of
// getListaListaArea.
std::string FrameArea_Condicao(const std::string& pCampo, const std::vector<std::string>& pCodigos,
                               core::TSqlParametros& pParametros)
{
    return Busca_Condicao(pCampo, "AREA", pCodigos, pParametros);
}

TFrameArea::TFrameArea(TComponent* AOwner) : TPanel(AOwner)
{
    Name("FrameArea1");
    Caption("");
    Color(TColor(0xFFFBF0));
    Width(220);
    Height(240);
    QryArea01.Name("QryArea01");
    QryArea01.SQL("select * \r\nfrom Area01");
    PnlTopo = core::Controle_NaTela<TPanel>(this, 0, 0, 220, 22);
    PnlTopo->Name("PnlTopo");
    PnlTopo->Caption("");
    PnlTopo->Align(alTop);
    lblTitulo = core::Controle_NaTela<TLabel>(PnlTopo, 0, 3, 220, 16);
    lblTitulo->Name("lblTitulo");
    lblTitulo->Caption("Área");
    lblTitulo->Align(alClient);
    lblTitulo->Alignment(taCenter);
    PnlRodape = core::Controle_NaTela<TPanel>(this, 0, 214, 220, 26);
    PnlRodape->Name("PnlRodape");
    PnlRodape->Caption("");
    PnlRodape->Align(alBottom);
    cbAreas = core::Controle_NaTela<TCheckBox>(PnlRodape, 6, 4, 200, 18);
    cbAreas->Name("cbAreas");
    cbAreas->Caption("Selecionar todas");
    lbxAreas = core::Controle_NaTela<TCheckListBox>(this, 0, 22, 220, 192);
    lbxAreas->Name("lbxAreas");
    lbxAreas->Align(alClient);
    cbAreas->OnClick = [this](TObject*) {
        for (int i = 0; i < lbxAreas->Count(); ++i)
            lbxAreas->Checked(i, cbAreas->Checked());
    };
}

// Passing true also clears the alias, so setAliasNoRetorno has to be called after this, not
// before; the return field is left as it is.
void TFrameArea::setInicializar(bool v)
{
    vQryInicialArea = QryArea01.SQL();
    if (v)
        vAliasRetorno.clear();
    for (TPanel* p : {PnlTopo, PnlRodape})
        p->BevelOuter(bvNone);
}

void TFrameArea::setPreencherAreas(bool v)
{
    // List and codes are cleared together and ahead of the connection check, so their indexes
    // still match when there is no connection and both stay empty.
    lbxAreas->Clear();
    m_codigos.clear();
    cbAreas->Checked(v);
    if (!QryArea01.Connection() && shell::DMMaster)
        QryArea01.Connection(&shell::DMMaster->IBServer);
    if (!QryArea01.Connection())
        return;
    // The where and order by are appended to this text, so a replaced select must end before its
    // own where clause.
    const std::string base = vQryInicialArea.empty() ? QryArea01.SQL() : vQryInicialArea;
    QryArea01.Close();
    if (core::Sql_Abrir(QryArea01, base + "\r\nwhere (1=1) \r\n order by CodArea, Local ", true))
        for (QryArea01.First(); !QryArea01.Eof(); QryArea01.Next()) {
            lbxAreas->Items().Add(core::TextoCopia(QryArea01.FieldByName("LOCAL").AsString(), 1, 50));
            lbxAreas->Checked(lbxAreas->Count() - 1, true);
            // One code is pushed for each item added, in the same order; Codigos relies on that,
            // and it keeps two areas with the same name apart.
            m_codigos.push_back(Trim(QryArea01.FieldByName("CODAREA").AsString()));
        }
    QryArea01.Close();
    // Puts the bare select back, so the next fill does not append a second where clause.
    QryArea01.SQL(base);
}

std::vector<std::string> TFrameArea::Codigos() const
{
    std::vector<std::string> r;
    for (size_t i = 0; i < m_codigos.size(); ++i)
        if (lbxAreas->Checked(int(i)))
            r.push_back(m_codigos[i]);
    return r;
}

std::string TFrameArea::getListaListaArea() const
{
    return cadastros::TipoDocumento_Lista(vAliasRetorno, vCampoRetorno, Codigos());
}

} // namespace relatorios
