// uFrameArea.h - the frame "Área" that a report screen places on itself: the store areas of AREA01 with check
// boxes, handed back as a condition on the host's column and as the list of the ticked codes, from which the
// report binds its own list. Each item keeps its own code, also when two areas share a name.
#pragma once
#include "core/bibliotecaDB.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/StdCtrls.h"
#include <string>
#include <vector>

namespace relatorios {

// The ticked areas on the report's own column, bound.
std::string FrameArea_Condicao(const std::string& pCampo, const std::vector<std::string>& pCodigos,
                               core::TSqlParametros& pParametros);

class TFrameArea : public TPanel {
public:
    explicit TFrameArea(TComponent* AOwner);

    void setInicializar(bool v);
    void setPreencherAreas(bool v);
    void setAliasNoRetorno(const std::string& v) { vAliasRetorno = v; }
    void setCampoNoRetorno(const std::string& v) { vCampoRetorno = v; }
    // " and (p.CodArea='001' or p.CodArea='004')"; empty when nothing is ticked.
    std::string getListaListaArea() const;
    // The ticked CODAREA codes (trimmed), in the list's order.
    std::vector<std::string> Codigos() const;

    TIBCQuery QryArea01;
    TPanel* PnlTopo;
    TLabel* lblTitulo;
    TCheckListBox* lbxAreas;
    TPanel* PnlRodape;
    TCheckBox* cbAreas;

private:
    std::string vQryInicialArea;
    std::string vAliasRetorno, vCampoRetorno;
    std::vector<std::string> m_codigos;  // the code of each item
};

} // namespace relatorios
