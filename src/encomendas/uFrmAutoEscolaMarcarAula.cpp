// uFrmAutoEscolaMarcarAula.cpp
#include "encomendas/uFrmAutoEscolaMarcarAula.h"
#include "core/bibliotecaForms.h"
#include "plataforma/dados/grade.h"

namespace encomendas {

TFrmAutoEscolaMarcarAula* FrmAutoEscolaMarcarAula = nullptr;

TFrmAutoEscolaMarcarAula::TFrmAutoEscolaMarcarAula(TComponent* AOwner)
    : TForm(AOwner),
      m_tabelas{cdsClie01, cdsClie01Atividade, cdsClie01AtividadeDetalhado, cdsClie01AutoEscolaExameDetalhe, cdsTipoVeiculo}
{
    Name("FrmAutoEscolaMarcarAula");
    Caption("Marcar Aulas Praticas");
    Position(poScreenCenter);
}

TFrmAutoEscolaMarcarAula::~TFrmAutoEscolaMarcarAula()
{
    if (FrmAutoEscolaMarcarAula == this)
        FrmAutoEscolaMarcarAula = nullptr;
}

bool AutoEscolaMarcarAula_Abrir(TForm* pChamadoPeloForm)
{
    core::Form_MostrarModalELiberar<TFrmAutoEscolaMarcarAula>(FrmAutoEscolaMarcarAula, pChamadoPeloForm,
                                                              core::TModalComo::SobreChamador);
    return true;
}

} // namespace encomendas
