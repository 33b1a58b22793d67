// ufrmPedidosDeVenda_NFe_Integracao.h - NF-e integration host; one instance, made by the program block at start and
// kept to the end. It holds the building state of an order's NF-e (TNFeIntegPedido) and the import-declaration
// page that the header asks for on an import CFOP.
#pragma once
#include "nfe/uNFeIntegPedido.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"
#include "shell/uPedi01TipoOpr.h"

namespace nfe {

// Operation kinds of the NF-e (TTipo1: sales), kept by the services.
using shell::TPedi01TipoOpr;
using enum shell::TPedi01TipoOpr;

class TfrmPedidosDeVenda_NFe_Integracao : public TForm, public TNFeIntegPedido {
public:
    explicit TfrmPedidosDeVenda_NFe_Integracao(TComponent* AOwner);
    ~TfrmPedidosDeVenda_NFe_Integracao() override;

    static constexpr const char* cPaginaPadrao = "Padrao";
    static constexpr const char* cPaginaDI = "TagDaDeclaracaoDeImportacao";

    TNotebook* Notebook1 = nullptr;
    // The import-declaration page.
    TDateEdit* Edt_dDi = nullptr;
    TEdit* Edt_nDI = nullptr;
    TDateEdit* Edt_dDesemb = nullptr;
    TEdit* Edt_cExportador = nullptr;
    TCheckBox* cbInformarDI = nullptr;  // hidden: the declaration is to be written
    TBitBtn* Btn_Ok = nullptr;

protected:
    void NFeInteg_DeclImportacaoPedir(bool pInformar) override;
};

extern TfrmPedidosDeVenda_NFe_Integracao* frmPedidosDeVenda_NFe_Integracao;

} // namespace nfe
