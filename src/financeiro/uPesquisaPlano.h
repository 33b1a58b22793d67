// uPesquisaPlano.h - the search of the chart of accounts ("Resultados"): one entry picked by its description,
// its reduced code and description read by the caller from cdsPlanoContas after OK.
#pragma once
#include "core/bibliotecaPesquisa.h"
#include "financeiro/Biblioteca.Classes.PlanoConta.Variaveis.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include <string>
#include <vector>

namespace financeiro {

struct TPlanoContaFiltro {
    std::string Texto;  // the description: whole at 40 characters, else anywhere inside it
    bool Despesa = true, Receita = true;
    bool MostrarExcluido = false;
};

struct TPlanoContaLinha {
    int Reduzida = 0;
    std::string Codigo, Descricao;
};

// The entries of the filter by description, code and reduced code.
bool PlanoConta_Pesquisar(TIBCConnection& pBanco, const TPlanoContaFiltro& pFiltro,
                          std::vector<TPlanoContaLinha>& pLinhas);

class TFrmConsultaPlano : public core::TPesquisa {
public:
    explicit TFrmConsultaPlano(TComponent* AOwner);
    ~TFrmConsultaPlano() override;

    TForm* vChamadoPeloForm = nullptr;
    bool vTipoDespesa = true, vTipoReceita = true;
    bool vMostrarExcluido = false;
    int vHeightMax = 0, vWidthMax = 0;

    void setTipo(const TDynamicPanoContaTipo& pTipos);
    void setChamadoPeloForm(TForm* pForm) { vChamadoPeloForm = pForm; }
    void setMostrarExcluido(bool pMostrar) { vMostrarExcluido = pMostrar; }

    TClientDataSet cdsPlanoContas;
    core::TListaPesquisa Lista{*this, cdsPlanoContas};
    TEdit*& Procura = edPesquisa;

    void FormShow(TObject* Sender);
    void Pesquisar();
    // The grid on the first row whose description starts with the typed text.
    void ProcuraKeyUp();
};

extern TFrmConsultaPlano* FrmConsultaPlano;

} // namespace financeiro
