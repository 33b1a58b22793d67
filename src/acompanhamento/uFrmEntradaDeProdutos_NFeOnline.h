// uFrmEntradaDeProdutos_NFeOnline.h - the hidden form of the supplier-document download: it holds the list of
// the store's documents (cdsNotaCons) and hands the work to TDistribuicaoDFeLoja on the office connection, its
// log into the main form's.
#pragma once
#include "acompanhamento/uFrmEntradaDeProdutos_NFeOnlineDistribuicao.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/vcl/DBCtrls.h"
#include "plataforma/vcl/Forms.h"
#include <memory>
#include <string>

namespace acompanhamento {

class TFrmEntradaDeProdutos_NFeOnline : public TForm {
public:
    explicit TFrmEntradaDeProdutos_NFeOnline(TComponent* AOwner);
    ~TFrmEntradaDeProdutos_NFeOnline() override;

    TClientDataSet cdsNotaCons;
    TDataSource dsNotaCons;

    // The download of the station's store on the office connection (TDmEscritorio), or on pConexao when given
    // (a test, a clone). True when the run reached its end; the list then shows what it knows.
    bool NFeDistribuicaoDFe(const std::string& pChave, TFDConnection* pConexao = nullptr);
    bool Documento_Registrar(TNotaCons& pLinha, const std::string& pXmlCompleto);
    void Manifestacao_Enviar();

private:
    TDistribuicaoDFeLoja& Distribuicao(TFDConnection* pConexao);
    void Lista_Mostrar();

    std::unique_ptr<TDistribuicaoDFeLoja> m_distribuicao;
    TFDConnection* m_conexao = nullptr;
};

extern TFrmEntradaDeProdutos_NFeOnline* FrmEntradaDeProdutos_NFeOnline;

} // namespace acompanhamento
