// WebServECommerce.cpp
#include "fidelidade/WebServECommerce.h"
#include "core/biblioteca.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaFormsDialogs.h"
#include "core/bibliotecaMensagens.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/web/Json.h"
#include "shell/uDMMaster.h"
#include "shell/uParametros.h"
#include <nlohmann/json.hpp>

namespace fidelidade {

namespace {

const char* Recurso(TWSECommerceOper pOper)
{
    switch (pOper) {
    case TEcTeste: return "teste";
    case TEcInserirItemEcommerce: return "inserirItemEcommerce";
    case TEcInserirItemEcommerceNovo: return "inserirItemEcommerceNovo";
    case TEcAtualizarEstoqueEcommerce: return "atualizarEstoqueEcommerce";
    }
    return "";
}

// The wait panel from the first check to the answer, closed on every way out.
struct TAguardeEscopo {
    TAguardeEscopo() { core::Aguarde_Exibir(true, ""); }
    ~TAguardeEscopo() { core::Aguarde_Exibir(false); }
    TAguardeEscopo(const TAguardeEscopo&) = delete;
    TAguardeEscopo& operator=(const TAguardeEscopo&) = delete;
};

} // namespace

TWSECommerce::TWSECommerce(TComponent* AOwner) : TComponent(AOwner)
{
    vClient.ConexaoMs = 1200000;
    vClient.TotalMs = 1200000;
    vClient.SemProgressoMs = 0;
    vClient.LimiteBytes = 16 << 20;
    // The window keeps painting while the rules server works.
    vClient.AoProgredir = [] {
        if (Application)
            Application->ProcessMessages();
        return true;
    };
    vSmsResp = {};
}

bool TWSECommerce::Teste(const std::string& pTipo_Ecommerce)
{
    return Executa(TEcTeste, pTipo_Ecommerce, "", 0);
}

bool TWSECommerce::InserirItemEcommerce(const std::string& pTipo_Ecommerce, const std::string& pCodProd)
{
    return Executa(TEcInserirItemEcommerce, pTipo_Ecommerce, pCodProd, 0);
}

bool TWSECommerce::InserirItemEcommerceNovo(const std::string& pTipo_Ecommerce, int pProdPaiId)
{
    return Executa(TEcInserirItemEcommerceNovo, pTipo_Ecommerce, "", pProdPaiId);
}

bool TWSECommerce::AtualizarEstoqueEcommerce(const std::string& pTipo_Ecommerce, const std::string& pCodProd)
{
    return Executa(TEcAtualizarEstoqueEcommerce, pTipo_Ecommerce, pCodProd, 0);
}

bool TWSECommerce::Recusar(const std::string& pMensagem)
{
    vSmsResp.Erro = true;
    vSmsResp.Mensagem = pMensagem;
    return false;
}

bool TWSECommerce::Executa(TWSECommerceOper pOper, const std::string& pTipo, const std::string& pCodProd,
                           int pProdPaiId)
{
    TAguardeEscopo aguarde;
    const std::string base = Trim(shell::vPar_servidor_http);
    const std::string idConexao = Trim(shell::vPar_idConexao);
    if (base.empty())
        return Recusar("O parâmetro geral \"URL do site regras\" (seção E-commerce) não está preenchido!");
    if (idConexao.empty())
        return Recusar("O parâmetro geral \"Id Conexão\" (seção E-commerce) não está preenchido!");
    const bool comProduto = pOper == TEcInserirItemEcommerce || pOper == TEcAtualizarEstoqueEcommerce;
    if (comProduto && pTipo.empty())
        return Recusar("È necessario informar o tipo de E-commerce a ser enviado!");
    if (comProduto && pCodProd.empty())
        return Recusar("O código do produto não foi enviado ao servidor de regras!");

    nlohmann::json corpo = {{"idConexao", idConexao}, {"tipo_ecommerce", pTipo}};
    if (comProduto)
        corpo["codprod"] = pCodProd;
    else if (pOper == TEcInserirItemEcommerceNovo)
        corpo["idProdutoPai"] = std::to_string(pProdPaiId);
    const std::string endereco = base + (base.back() == '/' ? "" : "/") + Recurso(pOper);

    web::RespostaHttp r;
    try {
        core::TCursorEspera cursor;
        r = vClient.Post(endereco, corpo.dump(), "application/json");
        if (r.status == 500)
            throw web::EHttpStatus(r.status, Trim(r.linhaDeStatus));
    } catch (const std::exception& e) {
        return Recusar(std::string("Não foi possível comunicar com o serviço de Internet:") + e.what());
    }
    const nlohmann::json j = nlohmann::json::parse(r.corpo, nullptr, false);
    if (!j.is_object())
        return Recusar("Não foi possível recuperar a\r\nresposta do servidor de regras.");
    if (r.status != 200)
        return Recusar("Não foi possível utilizar as funções para servidor de regras,\r\nocorreu erro de código '" +
                       std::to_string(r.status) + "' ");
    const std::string erro = Trim(web::Json_Texto(j, "Error").value_or(""));
    if (!erro.empty())
        return Recusar(erro);
    if (pOper == TEcTeste) {
        vSmsResp.Erro = false;
        vSmsResp.Mensagem.clear();
        vSmsResp.IdConexao = web::Json_Texto(j, "idConexao").value_or("");
    }
    return true;
}

std::vector<std::string> ECommerce_ProdutosDoPedido(const std::string& pPedido)
{
    std::vector<std::string> produtos;
    if (!shell::DMMaster)
        return produtos;
    TIBCQuery& q = shell::DMMaster->Consulta;
    if (!core::Sql_Abrir(q,
                         "select m.CODPROD from MOVI01 m where m.PEDIDO = :PEDIDO and exists (select 1 from "
                         "ECOMMERCE_PROD01 e where e.CODPROD = m.CODPROD) group by m.CODPROD",
                         {{"PEDIDO", pPedido}}))
        return produtos;
    for (; !q.Eof(); q.Next())
        produtos.push_back(q.FieldByName("CODPROD").AsString());
    q.Close();
    return produtos;
}

bool ECommerce_AtualizarEstoqueDoPedido(core::TPerguntas& pPerguntas, const std::string& pPedido, int pRepeticoes)
{
    // Every pass reads the order again and resends all of its products.
    for (;;) {
        if (!shell::vPar_ECommerce || Trim(pPedido).empty())
            return true;
        const std::vector<std::string> produtos = ECommerce_ProdutosDoPedido(pPedido);
        if (produtos.empty())
            return true;
        TWSECommerce ws(nullptr);
        bool enviado = true;
        for (const std::string& codProd : produtos)
            if (!ws.AtualizarEstoqueEcommerce("1", codProd)) {
                enviado = false;
                break;
            }
        if (enviado)
            return true;
        if (--pRepeticoes < 0) {
            pPerguntas.Informacao(ws.vSmsResp.Mensagem, {350, 220});
            return false;
        }
    }
}

} // namespace fidelidade
