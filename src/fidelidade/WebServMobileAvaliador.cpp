// WebServMobileAvaliador.cpp
#include "fidelidade/WebServMobileAvaliador.h"
#include "fidelidade/WebServFidelidade.h"
#include "core/biblioteca.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaFormsDialogs.h"
#include "core/bibliotecaMensagens.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/web/Http.h"
#include "plataforma/web/Json.h"
#include "plataforma/windows/Registro.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include <cstdio>
#include <nlohmann/json.hpp>

namespace fidelidade {

namespace {

TMobileAvaliador* vAvaliador = nullptr;

} // namespace

int vMobileAvaliador_Porta = 8080;

TMobileAvaliador::TMobileAvaliador(TComponent* AOwner, core::TPerguntas* pAvisar) : TComponent(AOwner)
{
    vClient.ConexaoMs = 30000;
    vClient.TotalMs = 30000;
    vClient.LimiteBytes = 1 << 20;
    vClient.AoProgredir = [] {
        if (Application)
            Application->ProcessMessages();
        return true;
    };
    vResp.Status = ZapStClosed;
    CelularLocalizar(pAvisar);
}

bool TMobileAvaliador::CelularLocalizar(core::TPerguntas* pAvisar)
{
    vCelularIP.clear();
    vBaseURL.clear();
    vCelularExist = false;
    if (shell::DMMaster) {
        TIBCQuery& q = shell::DMMaster->Consulta;
        if (core::Sql_Abrir(q, "select IP from CELULAR where LOJA=:LOJA and CAIXA=:CAIXA",
                            {{"LOJA", shell::vCfg_LOJA}, {"CAIXA", shell::vCfg_Caixa_Num}})) {
            if (!q.Eof()) {
                vCelularIP = Trim(q.FieldByName("IP").AsString());
                vCelularExist = true;
            }
            q.Close();
        }
    }
    if (!vCelularExist) {
        if (pAvisar)
            pAvisar->Erro("Não existe dispositivo cadastrado no \r\nbanco de dados para realizar avaliação,\r\n"
                          "é necessário registrar um dispositivo!",
                          {500, 220});
        return false;
    }
    vBaseURL = "http://" + vCelularIP + ":" + std::to_string(vMobileAvaliador_Porta);
    return true;
}

bool TMobileAvaliador::Executa(core::TPerguntas& pPerguntas, TMobileAvaliador_TipoReq pTipoReq, const std::string& pPedido,
                               const std::string& pCliente, const std::string& pVendedor, Currency pValor,
                               int pQtTentativas)
{
    if (vBaseURL.empty() && !CelularLocalizar(nullptr))
        return false;
    auto registrar = [this](bool erro, const std::string& m) {
        vResp.Erro = erro;
        vResp.Mensagem = m;
        vResp.ZapEviado = false;
        vResp.Status = ZapStOutros;
    };
    const nlohmann::json corpo = {{"pedidoVenda", pPedido},
                                  {"nomeCliente", pCliente},
                                  {"nomeVendedor", pVendedor},
                                  {"valorVenda", WsConv_FloatToStr(pValor)},
                                  {"status", pTipoReq == MobAval_AvaliarVenda ? "avaliar" : "teste"}};
    web::RespostaHttp r;
    try {
        core::TCursorEspera cursor;
        r = vClient.Post(vBaseURL, corpo.dump(), "application/json");
        if (r.status == 500)
            throw web::EHttpStatus(r.status, Trim(r.linhaDeStatus));
    } catch (const std::exception& e) {
        registrar(true, pTipoReq == MobAval_AvaliarVenda ? "Mensagem não foi enviada" : "Não foi possível gerar conectar");
        pPerguntas.Erro(e.what(), {500, 220});
        return false;
    }
    if (Application)
        Application->ProcessMessages();
    if (r.status != 200) {
        registrar(true, "Erro " + std::to_string(r.status));
        return true;
    }
    nlohmann::json j = nlohmann::json::parse(r.corpo, nullptr, false);
    if (j.is_array() && j.size() == 1)
        j = j.front();
    if (j.is_object()) {
        registrar(web::Json_Texto(j, "status").value_or("") != "deu certo", "");
        return true;
    }
    registrar(true, "Erro ao ler retorno");
    if (pQtTentativas <= 0)
        return false;
    Sleep(2000);
    if (!CelularLocalizar(&pPerguntas))
        return false;
    return Executa(pPerguntas, pTipoReq, pPedido, pCliente, pVendedor, pValor, pQtTentativas - 1);
}

bool vMobileAvaliador_Ativar = false;
int vMobileAvaliador_Local = 0;

void MobileAvaliador_ConfigCarregar()
{
    const std::string ativar = Registro_EstacaoTexto("MobileAvaliador_Ativar", "0");
    vMobileAvaliador_Ativar = ativar == "1" || UpperCase(ativar) == "TRUE";
    vMobileAvaliador_Local = StrToIntDef(Registro_EstacaoTexto("MobileAvaliador_Local", "0"), 0);
}

bool MobileAvaliador_Ativado()
{
    return vMobileAvaliador_Ativar;
}

int MobileAvaliador_ModoLocal()
{
    return vMobileAvaliador_Local;
}

void MobileAvaliador_Iniciar(core::TPerguntas& pPerguntas)
{
    // Kept by the unit, not by the form: Finalizar frees it whatever became of the form.
    if (MobileAvaliador_Ativado() && !vAvaliador)
        vAvaliador = new TMobileAvaliador(nullptr, &pPerguntas);
}

void MobileAvaliador_Finalizar()
{
    delete vAvaliador;
    vAvaliador = nullptr;
}

bool MobileAvaliador_AvaliarVenda(core::TPerguntas& pPerguntas, const std::string& pPedido,
                                  const std::string& pClienteNome, Currency pValorLiquido,
                                  const std::string& pVendedorNome)
{
    if (!MobileAvaliador_Ativado())
        return true;
    if (!vAvaliador)
        return false;
    return vAvaliador->Executa(pPerguntas, MobAval_AvaliarVenda, pPedido, pClienteNome, pVendedorNome, pValorLiquido, 3);
}

bool MobileAvaliador_EnviarVenda(core::TPerguntas& pPerguntas, const std::string& pPedido,
                                 const std::string& pClienteNome, Currency pValorLiquido,
                                 const std::string& pVendedorNome)
{
    if (!MobileAvaliador_Ativado())
        return true;
    // The wait panel closed and the client freed on every way out.
    struct TFim {
        ~TFim()
        {
            core::Aguarde_Exibir(false);
            MobileAvaliador_Finalizar();
        }
    } fim;
    core::Aguarde_Mensagem("Pedido de avaliação\r\nfoi enviada.");
    MobileAvaliador_Iniciar(pPerguntas);
    if (MobileAvaliador_AvaliarVenda(pPerguntas, pPedido, pClienteNome, pValorLiquido, pVendedorNome))
        return true;
    pPerguntas.Informacao("Não foi possível comunicar com o dispositivo Mobile!", {500, 220});
    return false;
}

} // namespace fidelidade
