// ufrmPedidosDeVenda_NFe_Integracao.h - NF-e integration host; one instance, made by the program block at start and
// kept to the end (or made and released around one call). It holds the building state of an order's NF-e
// (TNFeIntegPedido), the import-declaration page that the header asks for on an import CFOP, and the entries of the
// calling screens: an order issued as NF-e, the customer's and the store's registration checks, the tax figures of
// a sale's items.
#pragma once
#include "nfe/uNFeIntegMovi01.h"
#include "nfe/uNFeIntegPedido.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/DBCtrls.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"
#include "shell/uPedi01TipoOpr.h"
#include <optional>
#include <vector>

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

    // The order pPedido of store pLoja issued as NF-e on the form (made for the call with pCriarForm): true when
    // built, recorded and, outside preview, sent; pImpressao the layout chosen for its print (none: the station's).
    static bool NFeInteg_Gerar(TForm* pOwner, const std::string& pLoja, const std::string& pPedido, bool pCriarForm,
                               bool pPrevia, const std::string& pTextoExtra, bool pImprimir,
                               std::optional<TNFeImpressao> pImpressao = std::nullopt);
    static bool NFeInteg_ClienteConferir(TForm* pOwner, const std::string& pCliente, bool pCriarForm);
    static bool NFeInteg_LojaConferir(const std::string& pLoja, bool pCriarForm);
    // The tax figures of the sale's items written into MOVI01 (uNFeIntegMovi01).
    bool NFeInteg_Movi01ImpostosGravar(TForm* pOwner, const std::string& pPedido, const std::string& pTipo)
    {
        return nfe::NFeInteg_Movi01ImpostosGravar(pOwner, pPedido, pTipo);
    }

    TNotebook* Notebook1 = nullptr;
    // The import-declaration page.
    TDateEdit* Edt_dDi = nullptr;
    TEdit* Edt_nDI = nullptr;
    TCurrencyEdit* EdtVl_Bc_II = nullptr;
    TDateEdit* Edt_dDesemb = nullptr;
    TDBLookupComboBox* Edt_UFDesemb = nullptr;    // CAD_UF: UF_COD_IBGE, shown UF
    TDBLookupComboBox* Edt_xLocDesemb = nullptr;  // CAD_CIDADE: MUNICIPIO_COD_IBGE, shown NOME_MUNICIPIO
    TEdit* Edt_cExportador = nullptr;
    TCheckBox* cbInformarDI = nullptr;  // hidden: the declaration is to be written
    TBitBtn* Btn_Ok = nullptr;

    // The lists of the two lookups, read when the page is asked for.
    TVirtualTable cdsUF, cdsCidade;
    std::string vUF_old;

    TNFeIntegDeclImportacao NFeInteg_DeclImportacaoLer() const override;

    void Edt_UFDesembEnter(TObject* Sender);
    void Edt_UFDesembExit(TObject* Sender);
    void Edt_xLocDesembEnter(TObject* Sender);
    void Edt_xLocDesembExit(TObject* Sender);
    void Btn_OkClick(TObject* Sender);

protected:
    void NFeInteg_DeclImportacaoPedir(bool pInformar) override;

private:
    void FormCreate();
    // The lookup's items from its list as it stands (filtered or not), keeping the chosen key when still there.
    void ListaMostrar(TDBLookupComboBox* pCombo, TDataSet& pLista, const std::string& pChave);
    // The chosen row's field of the lookup's list; empty when none.
    std::string Escolhido(const TDBLookupComboBox* pCombo, TDataSet& pLista, const std::string& pCampo);
    std::vector<TWinControl*> m_ordem;  // Enter moves along it
};

extern TfrmPedidosDeVenda_NFe_Integracao* frmPedidosDeVenda_NFe_Integracao;

} // namespace nfe
