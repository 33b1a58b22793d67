// uFrmBuscaCFOP.h - the CFOP multi-select of one order type: one row per CFOP description with its inside- and
// outside-state codes, handed back as a quoted list, display texts and the list of the ticked codes, from which
// callers bind their own IN list.
#pragma once
#include "core/bibliotecaDB.h"
#include "core/bibliotecaPesquisa.h"
#include "plataforma/dados/memoria.h"
#include <string>
#include <vector>

namespace cadastros {

enum TFrmBuscaCFOP_DentroEstado { cParaDentro, cParaFora };

struct TCfopSelecao {
    std::string Selecao;      // "'1102', '2102'"
    std::string Tipo;         // "1102 COMPRA ..." for one code, "VÁRIOS" for more
    std::string TipoDetalhe;  // descriptions, commas made blanks, trimmed, at most 30 characters, joined by ", "
    std::vector<std::string> Codigos;
};

// Adds the CFOP rows (CodCfop, NomeCfop: code, blank, description) to the list (Checar, lk_Checar, lkCodigo,
// Codigo, Descricao): a description already listed takes the code after its own.
void BuscaCFOP_Acrescentar(TDataSet& pLista, TDataSet& pCfop);
// The list emptied and filled from the general lookups' CFOP rows of the order type, per state option in order.
void BuscaCFOP_Preencher(TDataSet& pLista, const std::vector<TFrmBuscaCFOP_DentroEstado>& pDentro,
                         const std::string& pTipo);
// The ticked rows' results; no code when nothing is ticked.
TCfopSelecao BuscaCFOP_Resultado(TDataSet& pLista);
// The bound IN list of the chosen codes on pCampo.
std::string BuscaCFOP_Condicao(const std::string& pCampo, const std::vector<std::string>& pCodigos,
                               core::TSqlParametros& pParametros);

class TFrmBuscaCFOP : public core::TPesquisa {
public:
    explicit TFrmBuscaCFOP(TComponent* AOwner);
    ~TFrmBuscaCFOP() override;

    void setPedi01Tipo(const std::string& v) { vPedi01Tipo = v; }
    const std::string& EscreveSelecao() const { return m_selecao.Selecao; }
    const std::string& Tipo() const { return m_selecao.Tipo; }
    const std::string& TipoDetalhe() const { return m_selecao.TipoDetalhe; }
    const std::vector<std::string>& Codigos() const { return m_selecao.Codigos; }
    std::vector<TFrmBuscaCFOP_DentroEstado> vDentroEstado;

    TClientDataSet cdsCfopList01;
    core::TListaPesquisa Lista{*this, cdsCfopList01};
    TPanel*& Panel2 = pnlBotoes;

    void FormShow(TObject* Sender);
    void Preencher();
    const std::string& Realce() const { return vcdsForn01_Locate; }

private:
    bool Confirmar();

    std::string vcdsForn01_Locate;
    std::string vPedi01Tipo;
    TCfopSelecao m_selecao;
};

extern TFrmBuscaCFOP* FrmBuscaCFOP;

// The picker shown over pChamador for the order type, with both state options, destroyed whatever the answer;
// true with pSelecao filled when confirmed.
bool BuscaCFOP_Escolher(TForm* pChamador, const std::string& pPedi01Tipo, TCfopSelecao& pSelecao);

} // namespace cadastros
