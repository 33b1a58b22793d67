// uDmACBrBoleto.h - boleto and bank-file data module; one instance, made by the program block at start and kept to the end.
#pragma once
#include "plataforma/dados/dataset.h"
#include "plataforma/vcl/Forms.h"
#include <string>
#include <vector>

namespace financeiro {

class TDmACBrBoleto : public TDataModule {
public:
    explicit TDmACBrBoleto(TComponent* AOwner);
    ~TDmACBrBoleto() override;
};

extern TDmACBrBoleto* DmACBrBoleto;

// The order's open boleto instalments (unpaid, of a trade-bill or registered-boleto document): their numbers in
// the database's order and the count of each kind.
struct TBoletoPedidoResumo {
    std::vector<std::string> Parcelas;
    int QtDpl = 0;  // TP_DOC 6
    int QtBol = 0;  // TP_DOC 15
};
// On the main connection; false when the read failed (reported by the SQL routine).
bool Boleto_PedidoResumo(const std::string& pPedido, TBoletoPedidoResumo& pResumo);

// The order's boletos on the store account pIdConta (-1: the routine decides), registered online when allowed
// and the account asks for it, printed, and e-mailed to pEmail when offered and accepted. An order without an
// open boleto instalment gives "Atenção! Já foi baixado o contas a receber desse pedido, você não pode imprimir
// esse boleto!" and true. The issuing itself comes with the boleto service: until then an order with open
// boleto instalments answers false (nothing issued), which stops the caller's boleto step.
bool Boleto_GerarPedido(TForm* pChamadoPeloForm, const std::string& pPedido, int pIdConta, bool pOnlinePermitido,
                        const std::string& pEmail, bool pOferecerEmail, bool pImprimir);

// Saves a store account's bank web-service certificate (pTipo 0) or private key (1) from its blob to the
// file CedenteWs_NomeArquivo names; an earlier file of that name goes first. pArquivo gets the name only when
// the whole blob was written (empty for a null blob or a failed write).
void GravaArquivoCedenteWS(int pTipo, const std::string& pLoja, int pId, std::string& pArquivo, TField& pCampo);

} // namespace financeiro
