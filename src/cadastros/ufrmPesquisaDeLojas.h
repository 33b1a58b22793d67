// ufrmPesquisaDeLojas.h - "Pesquisa de Lojas": picks a store, or looks one up by its code without being shown and
// publishes its name, CNPJ, state and active flag.
#pragma once
#include "core/bibliotecaPesquisa.h"
#include "core/bibliotecaDB.h"
#include "plataforma/dados/ibc.h"
#include <string>

namespace cadastros {

// The stores of LOJA01 with their state: one code (pPorCodigo), or the names starting with pNome whatever their case.
std::string PesquisaDeLojas_Sql(bool pPorCodigo, const std::string& pTexto, core::TSqlParametros& pParametros);

class TfrmPesquisaDeLojas : public core::TPesquisa {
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
    core::TListaPesquisa Lista{*this, LOJA01};

    TPanel*& pnlProcura = pnlPesquisa;
    TEdit*& Procura = edPesquisa;

    void FormShow(TObject* Sender);

private:
    // Clears the published texts and opens the list; true with rows.
    bool Pesquisar(bool pPorCodigo, const std::string& pTexto);
    void Publicar();
    void Escolher();

    std::string vcodloja, vdescloja, vUf, vCnpj, vAtiva;
};

extern TfrmPesquisaDeLojas* frmPesquisaDeLojas;

} // namespace cadastros
