// uFrameTipoDocumento.h - the frame "Tipo de documento" that a form places on itself: the payment-document types of
// TIPO_DOC with check boxes, handed back as a condition on the host's column and as the list of the ticked codes,
// from which hosts bind their own IN list. Each item keeps its own code.
#pragma once
#include "core/bibliotecaDB.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/StdCtrls.h"
#include <string>
#include <vector>

namespace cadastros {

struct TTipoDocumentoOpcoes {
    bool VerVenda = false, VerCompra = false, Ativo = false, Inativo = false;
};

// The list's statement: the base, the sales/purchase and active conditions (flags only), ordered by the code as a
// number where it is one, never failing on a code that is not.
std::string TipoDocumento_Sql(const std::string& pBase, const TTipoDocumentoOpcoes& pOpcoes);
// " and (p.tipodoc='01' or p.tipodoc='04')" for the codes (alias and column are the host's program text); empty
// without codes.
std::string TipoDocumento_Lista(const std::string& pAlias, const std::string& pCampo,
                                const std::vector<std::string>& pCodigos);

class TFrameTipoDocumento : public TPanel {
public:
    explicit TFrameTipoDocumento(TComponent* AOwner);

    void setInicializar(bool v);
    void setMostrarVER_VENDA(bool v) { m_opcoes.VerVenda = v; }
    void setMostrarVER_COMPRA(bool v) { m_opcoes.VerCompra = v; }
    void setMostrarATIVO(bool v) { m_opcoes.Ativo = v; }
    void setMostrarINATIVO(bool v) { m_opcoes.Inativo = v; }
    void setAliasNoRetorno(const std::string& v) { vAliasRetorno = v; }
    void setCampoNoRetorno(const std::string& v) { vCampoRetorno = v; }
    void setPreencherDocumentos(bool v);
    std::string getListaTIPO_DOC() const;
    // The ticked codes, in the list's order.
    std::vector<std::string> Codigos() const;

    TIBCQuery TIPO_DOC;
    TPanel* PnlTopo;
    TLabel* lblTitulo;
    TCheckListBox* lbxTiposDePagto;
    TPanel* PnlRodape;
    TCheckBox* cbTipos;

private:
    std::string vQryInicialTIPO_DOC = "select * \r\nfrom TIPO_DOC";
    std::string vAliasRetorno, vCampoRetorno;
    TTipoDocumentoOpcoes m_opcoes;
    std::vector<std::string> m_codigos;  // the code of each item
};

} // namespace cadastros
