// ufrmPesquisaDeLojas.h - "Pesquisa de Lojas": picks a store, or looks one up by its code without being shown and
// publishes its name, CNPJ, state and active flag.
#pragma once
#include "cadastros/PainelPesquisaProdutos.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaMoldura.h"
#include "plataforma/dados/grade.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Grids.h"
#include "plataforma/vcl/StdCtrls.h"
#include <memory>
#include <string>

namespace cadastros {

// The stores of LOJA01 with their state: one code (pPorCodigo), or the names starting with pNome whatever their case.
std::string PesquisaDeLojas_Sql(bool pPorCodigo, const std::string& pTexto, core::TSqlParametros& pParametros);

class TfrmPesquisaDeLojas : public TForm {
public:
    explicit TfrmPesquisaDeLojas(TComponent* AOwner);
    ~TfrmPesquisaDeLojas() override;

    // Looks the store up and publishes it (empty texts for a store that does not exist).
    void SetCodloja(const std::string& pCodLoja);
    const std::string& getCodloja() const { return vcodloja; }
    const std::string& getDescloja() const { return vdescloja; }
    const std::string& getCnpj() const { return vCnpj; }
    const std::string& getUf() const { return vUf; }
    const std::string& getAtiva() const { return vAtiva; }

    TIBCQuery LOJA01;

    core::TMoldura Moldura;
    TPanel* pnlForm;
    TPanel* pnlCaption;
    TLabel* lblPnlCaption;
    TPanel* pnlBotoes;
    TNavegador Navegador;
    TBitBtn* btnCancelar;
    TPanel* pnlProcura;
    TEdit* Procura;
    TPanel* pnlGrid;
    TDBGrid* DBGrid1;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void ProcuraKeyPress(TObject* Sender, Char& Key);
    void DBGrid1DblClick(TObject* Sender);
    void btnCancelarClick(TObject* Sender);

private:
    // Clears the published texts and opens the list; true with rows.
    bool Pesquisar(bool pPorCodigo, const std::string& pTexto);
    void Publicar();
    void Escolher();

    std::string vcodloja, vdescloja, vUf, vCnpj, vAtiva;
    std::unique_ptr<TDataSetModel> m_modelo;
};

extern TfrmPesquisaDeLojas* frmPesquisaDeLojas;

} // namespace cadastros
