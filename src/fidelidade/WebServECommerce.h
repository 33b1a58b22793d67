// WebServECommerce.h - the client of the store's e-commerce rules server, and the online shop's stock after a
// sale: the products of an order that the shop publishes (ECommerce_Prod01) are sent to that server.
#pragma once
#include "core/bibliotecaPerguntas.h"
#include "plataforma/vcl/Classes.h"
#include "plataforma/web/Http.h"
#include <string>
#include <vector>

namespace fidelidade {

enum TWSECommerceOper { TEcTeste, TEcInserirItemEcommerce, TEcInserirItemEcommerceNovo, TEcAtualizarEstoqueEcommerce };

struct TWSECommerceResposta {
    bool Erro = true;
    std::string Mensagem;
    std::string IdConexao;
};

// Requests to servidor_http + the resource with idConexao, each a JSON POST; true when the server answered 200
// with a blank "Error". The wait panel runs while a request is out (up to 20 minutes).
class TWSECommerce : public TComponent {
public:
    explicit TWSECommerce(TComponent* AOwner);

    bool Teste(const std::string& pTipo_Ecommerce);
    bool InserirItemEcommerce(const std::string& pTipo_Ecommerce, const std::string& pCodProd);
    bool InserirItemEcommerceNovo(const std::string& pTipo_Ecommerce, int pProdPaiId);
    bool AtualizarEstoqueEcommerce(const std::string& pTipo_Ecommerce, const std::string& pCodProd);

    web::ClienteHttp vClient;
    TWSECommerceResposta vSmsResp;

private:
    bool Executa(TWSECommerceOper pOper, const std::string& pTipo_Ecommerce, const std::string& pCodProd,
                 int pProdPaiId);
    bool Recusar(const std::string& pMensagem);
};

// The distinct products of the order that the online shop publishes, in code order.
std::vector<std::string> ECommerce_ProdutosDoPedido(const std::string& pPedido);

// True with e-commerce off, without an order, when none of its products is published or when every one was
// sent. A failed product runs the whole order again while repeats are left; then the server's message is told
// through pPerguntas and the answer is false.
bool ECommerce_AtualizarEstoqueDoPedido(core::TPerguntas& pPerguntas, const std::string& pPedido, int pRepeticoes);

} // namespace fidelidade
