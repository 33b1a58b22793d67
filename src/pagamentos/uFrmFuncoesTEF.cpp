// uFrmFuncoesTEF.cpp
#include "pagamentos/uFrmFuncoesTEF.h"
#include "shell/uLojaParametros.h"

namespace pagamentos {

bool Cappta_Iniciar()
{
    return !shell::Loja_TefApiCappta();
}

std::unique_ptr<TTefResp> FuncoesTEF_Executar(TForm*, TFrmFuncoesTEF_Tela pOperacao, int pIContCartao,
                                              Currency pValor, const std::string& pTipoDocDescricao,
                                              const std::string&, const std::string& pParcela,
                                              const std::string& pPedido)
{
    auto r = std::make_unique<TTefResp>();
    r->setOperacao(pOperacao);
    r->setIContCartao(pIContCartao);
    r->setPedido(pPedido);
    r->setParcela(pParcela);
    r->setTipoDocDescricao(pTipoDocDescricao);
    r->setValor(pValor);
    r->setErro(true);
    return r;
}

// Without the client there is nothing to confirm or undo.
bool Cappta_Confirmar(TForm*, TTefResp&) { return false; }
bool Cappta_Desfazer(TForm*, TTefResp&) { return false; }

} // namespace pagamentos
