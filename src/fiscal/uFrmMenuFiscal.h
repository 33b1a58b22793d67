// uFrmMenuFiscal.h - the PAF-ECF fiscal menu ("Menu Fiscal"), shown modally by the main form and by the sales,
// closing and order screens. Its reports and files come with the fiscal printer's own work.
#pragma once
#include "plataforma/vcl/Forms.h"
#include <string>

namespace fiscal {

class TFrmMenuFiscal : public TForm {
public:
    explicit TFrmMenuFiscal(TComponent* AOwner);
    ~TFrmMenuFiscal() override;

    // The PAF-ECF stock date of the day's first fiscal movement; needs no open menu. For now it stamps nothing
    // and answers true, as on a station outside the PAF-ECF homologation.
    static bool PafEcfAtualizaEstoque(TForm* pChamadoPeloForm);
    // The management report of that name printed under the COO, for the register of the PAF-ECF files. The
    // register comes with the fiscal menu's work: for now it records nothing and answers true.
    bool GravarQryPedi01_R06RelatorioGerencial(const std::string& pNomeRelatorio, const std::string& pCoo);
};

extern TFrmMenuFiscal* FrmMenuFiscal;

} // namespace fiscal
